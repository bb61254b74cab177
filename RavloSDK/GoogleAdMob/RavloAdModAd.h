#pragma once

#include "Engine/Core/Clock.h"
#include "Engine/UI/RawImage.h"
#include "RavloSDK/Ads/RavloAdsBase.h"
#include "Services/IAdNetwork.h"

namespace Ravlo {

/// Ads from the AdMob network: four full-screen formats that it keeps loaded, a banner, the app-open ad on return to
/// the app, and the rewarded interstitial that it offers to a player who has been idle for a while.
class RavloAdModAd final : public RavloAdsBase {
public:
    static Ref<RavloAdModAd> instance();
    static bool IsInstall();

    /// Creates the component on its own object, and installs it as the SDK's ads.
    static void LoadHook();

    /// Takes the account's ad settings; without an AdMob record the account gets no ads, and no error.
    void Init() override;
    bool IsRewardedVideoAvailable() const override;
    bool IsAppOpenAdAvailable() const { return appOpenAd && appOpenAd->CanShowAd(); }
    bool CanShowOpenAppAds() const { return IsAppOpenAdAvailable(); }
    /// None of the full-screen formats is on screen.
    bool AllAdIsClosed() const;

    void ShowOpenAppAD() override;
    void ShowBanner(RavloBannerPosition position, const std::string& placement, AdBannerSize bannerSize,
                    IVec2 customSize) override;
    void HideBanner() override;

    /// Loads a native ad for its icon alone, which the image shows; touching the image counts as a click on the ad.
    void RequestNativeAd(Ref<RawImage> image);

    void ShowInterstitialAd(const std::string& placement) override;
    void ShowRewardAds(const std::string& placement) override;
    void ShowRewardIntersitialAds() override;

    /// The idle time left before the rewarded interstitial is offered.
    float RemainingIdleTime() const { return currentRemainingIdleTimeUnitlAdOpen; }
    bool IsInit() const { return isInit; }

    // Raised when set; nothing in the SDK sets them.
    Callback<> InterstitialOnAdImpressionRecorded;
    Callback<> InterstitialOnAdClicked;
    Callback<> InterstitialOnAdFullScreenContentOpened;
    Callback<> InterstitialOnAdFullScreenContentClosed;
    Callback<> RewardedAdOnAdImpressionRecorded;
    Callback<> RewardedAdOnAdClicked;
    Callback<> RewardedAdOnAdFullScreenContentOpened;
    Callback<> RewardedAdOnAdFullScreenContentClosed;

private:
    using FullScreenAd = std::shared_ptr<Services::FullScreenAd>;

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void OnUpdate() override;

    Task<> StartAds();
    Routine IdleLoop();
    /// Counts the player's idle time down by a frame's; true once the count-down popup may be offered.
    bool IdleStep();
    Task<> CheckPopup();
    void AddPopupHandlers();
    Task<> ShowOfferedAd(RewardAdsPosition position);

    void ReloadSweep();
    void LoadInterstitial();
    void LoadRewarded();
    void LoadAppOpen();
    void LoadRewardedInterstitial();
    void Subscribe(Services::FullScreenAd& ad, Services::AdFormat format);

    void OnAppStateChanged(Services::AppState state);
    void ResetIdleTime() { currentRemainingIdleTimeUnitlAdOpen = maxIdleTime; }
    void RestoreTimeScale() const;

    // The pieces of each format's events.
    void Opened(Services::AdFormat format);
    void Closed(Services::AdFormat format);
    void FailedToShow(Services::AdFormat format, const std::string& error);
    void Clicked(Services::AdFormat format);
    void Paid(Services::AdFormat format, const Services::AdValue& value);
    void Impression(Services::AdFormat format);

    std::string appId = "local/app";
    std::string bannerId = "local/banner";
    std::string interId = "local/interstitial";
    std::string rewardedId = "local/rewarded";
    std::string nativeId = "local/native";
    /// The image of the icon-only native ad, and that ad.
    Ref<RawImage> img;
    std::shared_ptr<Services::NativeAd> nativeAd;
    std::string openAppId = "local/app-open";
    std::string instertialRewardAd = "local/rewarded-interstitial";

    bool isInit = false;
    bool hasPopupHandlers = false;
    int minimumAppOpenCountDown = 5;
    float currentRemainingIdleTimeUnitlAdOpen = 30;
    float maxIdleTime = 30;
    int countDownThreshold = 0;
    bool canShowRewardInstertial = false;
    bool isPopupRewardInterstitialOpen = false;
    bool isCheckingInternetConnection = false;

    static constexpr float ReloadPeriod = 5;
    float _timeCur = ReloadPeriod;
    float _timeReloadAds = ReloadPeriod;

    FullScreenAd interstitialAd;
    FullScreenAd rewardedAd;
    FullScreenAd appOpenAd;
    FullScreenAd _rewardedInterstitialAd;
    bool closingInstertialAd = false;
    bool closingRewardAd = false;
    bool closingOpenAppAd = false;
    bool closingInstertialRewardAd = false;
    bool onInstertialAdOpened = false;
    bool onRewardAdOpened = false;
    bool onAppOpenAdOpened = false;
    bool onInstertialRewardAdOpened = false;
    bool isGotRewardCallBack = false;
    bool isGotRewardInterstitialCallBack = false;
    float cachedTimeScale = 0;

    std::shared_ptr<Services::BannerView> bannerView;
    /// None until the first banner.
    RavloBannerPosition bannerPosition = static_cast<RavloBannerPosition>(0);
    AdBannerSize currentBannerSize = AdBannerSize::Default;
    IVec2 previousCustomSize{0};

    Services::AppState currentAppState = Services::AppState::Foreground;
    DateTime minimizedAppTime;
};

} // namespace Ravlo
