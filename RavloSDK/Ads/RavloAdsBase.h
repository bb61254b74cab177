#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Tasks/CompletionSource.h"
#include "RavloSDK/Ads/AdName.h"
#include "RavloSDK/Modules/IRavloAds.h"

#include <optional>

namespace Ravlo {

/// What every ad network's component shares: it makes the network's shows awaitable, and has the back-end confirm
/// each reward before it counts. A subclass shows the ads and raises the callbacks of each format.
class RavloAdsBase : public Component, public IRavloAds {
public:
    void Init() override {}
    bool IsRewardedVideoAvailable() const override { return false; }
    void ShowOpenAppAD() override {}
    void ShowBanner(RavloBannerPosition, const std::string&, AdBannerSize, IVec2) override {}
    void HideBanner() override {}

    /// A second show while one is pending fails at once, and leaves the first alone.
    Task<bool> ShowInterstitialAdAsync(std::string placement) override;
    Task<RavloResutlAds> ShowVideoRewardAsync(RewardAdsPosition position, std::string rewardAdCDType,
                                              std::string placement) override;
    Task<RavloResutlAds> ShowRewardInterstitialAsync(RewardAdsPosition position) final;

    virtual void ShowInterstitialAd(const std::string& /*placement*/) {}
    virtual void ShowRewardAds(const std::string& /*placement*/) {}
    virtual void ShowRewardIntersitialAds() {}

    /// Reports to the back-end, unless there is no account yet. A report that the back-end asks to close the app for
    /// quits it.
    void RequestTrackingAdTypeClick(std::string adName);
    void RequestTrackingAdShowSuccess(std::string adName);

    // Set by each flow before its show; the subclass raises one of the pair when the show ends.
    Callback<> InterstitialOnAdSuccess;
    Callback<> InterstitialOnAdFailed;
    Callback<> RewardedOnAdSuccess;
    Callback<> RewardedOnAdFailed;
    Callback<> RewardedIntersitialOnAdSuccess;
    Callback<> RewardedIntersitialOnAdFailed;

    /// The waits, in seconds of real time, before each request that asks the back-end whether a reward is recorded.
    static constexpr std::array<double, 5> RewardChecks{2, 5, 5, 5, 5};

protected:
    void OnFocus(bool hasFocus) override;

    Task<bool> ShowInterstitialAdAync(std::string placement);
    Task<RavloResutlAds> ShowRewardAdsAsync(RewardAdsPosition position, std::string rewardAdCDType,
                                            std::string placement);

private:
    enum class Confirmation { Rewarded, RewardedInterstitial };

    static Task<> ConfirmReward(CompletionSource<RavloResutlAds> source, RewardAdsPosition position, Confirmation kind);
    /// The envelope of an answer that confirms the reward, or none.
    static Task<std::optional<JsonNode>> FetchReward();
    static void TakeCooldowns(const JsonNode& envelope);
    static Task<> SendTracking(std::string path, std::string adName, bool readsAnswer);

    std::optional<CompletionSource<bool>> interstitial;
    std::optional<CompletionSource<RavloResutlAds>> rewarded;
    std::optional<CompletionSource<RavloResutlAds>> rewardedInterstitial;
    /// Game seconds since start-up.
    double lastLoadTime = 0;
};

} // namespace Ravlo
