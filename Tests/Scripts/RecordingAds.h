/*
 * Stands in for the ad SDK: results come from a flag or are fixed, nothing is awaited, and calls
 * leave traces to read afterwards. A test sets pays before it triggers an ad, then checks
 * rewardedShown or takes the banner list.
 */
#pragma once

#include "RavloSDK/Modules/IRavloAds.h"

#include <fmt/core.h>

namespace Borvane {

/// Ads that show nothing, but write down each banner call, and pay each rewarded ad when told to.
class RecordingAds final : public Tracked, public Ravlo::IRavloAds {
public:
    void Init() override {}
    Task<Ravlo::RavloResutlAds> ShowVideoRewardAsync(Ravlo::RewardAdsPosition /*position*/, std::string /*cooldown*/,
                                                     std::string /*placement*/) override {
        // Counted before the outcome is chosen, so an ad that does not pay counts too.
        ++rewardedShown;
        co_return pays ? Ravlo::RavloResutlAds::CreateResultSuccess() : Ravlo::RavloResutlAds::CreateResultFail();
    }
    void ShowBanner(Ravlo::RavloBannerPosition /*position*/, const std::string& placement, Ravlo::AdBannerSize size,
                    IVec2 customSize) override {
        // A custom size becomes part of the entry, as in "show menu 320x50"; another size leaves
        // just "show menu".
        banners.push_back(size == Ravlo::AdBannerSize::Custom
                              ? fmt::format("show {} {}x{}", placement, customSize.x, customSize.y)
                              : fmt::format("show {}", placement));
    }
    void HideBanner() override { banners.emplace_back("hide"); }
    Task<bool> ShowInterstitialAdAsync(std::string /*placement*/) override { co_return false; }
    // Fails whatever pays says.
    Task<Ravlo::RavloResutlAds> ShowRewardInterstitialAsync(Ravlo::RewardAdsPosition /*position*/) override {
        co_return Ravlo::RavloResutlAds::CreateResultFail();
    }
    bool IsRewardedVideoAvailable() const override { return true; }
    void ShowOpenAppAD() override {}

    /// Empties the record.
    std::vector<std::string> TakeBanners() { return std::exchange(banners, {}); }

    bool pays = false;
    int rewardedShown = 0;

private:
    std::vector<std::string> banners;
};

} // namespace Borvane
