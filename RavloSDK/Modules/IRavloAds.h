#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Core/Signal.h"
#include "RavloSDK/Modules/RavloResutlAds.h"

namespace Ravlo {

/// Where a rewarded ad is asked for. The back-end gets the number.
enum class RewardAdsPosition { Normal = 0, Shop = 1, Intersitial = 2, FirstIntersitial = 3 };

enum class RavloBannerPosition { TOP = 1, BOTTOM, TOP_LEFT, TOP_RIGHT, BOTTOM_LEFT, BOTTOM_RIGHT, CENTER };

enum class AdBannerSize { Default, Leaderboard, MediumRectangle, IABBanner, Custom, AnchoredAdaptive };

/// Every format of advertising, whatever network serves it.
class IRavloAds {
public:
    virtual ~IRavloAds() = default;

    /// Called after each successful login, with the account in place.
    virtual void Init() = 0;

    /// `rewardAdCDType` is the type of cooldown that the ad starts.
    virtual Task<RavloResutlAds> ShowVideoRewardAsync(RewardAdsPosition position, std::string rewardAdCDType,
                                                      std::string placement) = 0;
    /// `customSize` counts only for AdBannerSize::Custom.
    virtual void ShowBanner(RavloBannerPosition position, const std::string& placement, AdBannerSize bannerSize,
                            IVec2 customSize) = 0;
    virtual void HideBanner() = 0;
    /// True when an ad was shown and has been closed.
    virtual Task<bool> ShowInterstitialAdAsync(std::string placement) = 0;
    virtual Task<RavloResutlAds> ShowRewardInterstitialAsync(RewardAdsPosition position) = 0;
    virtual bool IsRewardedVideoAvailable() const = 0;
    /// Shows the app-open ad, if one is ready.
    virtual void ShowOpenAppAD() = 0;

    bool IsLoadBanner = false;
    bool IsBannerDisplay = false;

    /// The idle count-down popup has opened.
    Signal<> OnShowPopUpReadyToShowAd;
    Signal<> OnCloseFirstRewardPopUp;
    Signal<> OnClosePopUpReadyToShowAd;
    /// One of the two popups starts a rewarded interstitial.
    Signal<> OnStartShowingRewardInterstitial;
    /// Whether that ad earned its reward.
    Signal<bool> OnReceiveInterstitialRewardAdStatus;
    Callback<> OnOpenAdClosed;
};

} // namespace Ravlo
