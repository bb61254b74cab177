/*
 * Implements the ads interface without any network, so that callers need no null check. The tasks
 * finish without waiting and report success, banner calls do nothing, and only the app-open ad
 * throws.
 */
#pragma once

#include "RavloSDK/Modules/IRavloAds.h"

namespace Ravlo {

/// Stands in until an ad network installs itself. It answers at once and shows nothing.
class RavloAdsNull : public IRavloAds {
public:
    void Init() override {}

    // Success comes with a null reward here, so code that goes on to read the reward must test the
    // pointer first.
    Task<RavloResutlAds> ShowVideoRewardAsync(RewardAdsPosition, std::string, std::string) override {
        co_return RavloResutlAds::CreateResultSuccess();
    }
    void ShowBanner(RavloBannerPosition, const std::string&, AdBannerSize, IVec2) override {}
    void HideBanner() override {}
    Task<bool> ShowInterstitialAdAsync(std::string) override { co_return true; }
    Task<RavloResutlAds> ShowRewardInterstitialAsync(RewardAdsPosition) override {
        co_return RavloResutlAds::CreateResultSuccess();
    }
    bool IsRewardedVideoAvailable() const override { return false; }
    // Not a task: the exception reaches the caller directly, out of RavloSupport::ShowOpenAppAd.
    void ShowOpenAppAD() override {
        throw std::logic_error("The app-open ad is not implemented without an ad network");
    }
};

} // namespace Ravlo
