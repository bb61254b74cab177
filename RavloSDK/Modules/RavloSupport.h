#pragma once

#include "RavloSDK/Analytics/RavloAnalytics.h"
#include "RavloSDK/Fyber/FyberOfferWall.h"
#include "RavloSDK/IAP/InAppPurchase.h"
#include "RavloSDK/Modules/IRavloAds.h"
#include "RavloSDK/Modules/RavloLoginSupport.h"

namespace Engine {
class RawImage;
}

namespace Ravlo {

/// The SDK's entry point: what a game calls.
class RavloSupport {
public:
    static RavloAnalytics& Analytics();
    static FyberOfferWall& fyberOfferWall();
    static InAppPurchase& IAP();

    // Login and account

    static Task<RavloResultRequest> LoginAsync() { return RavloLoginSupport::LoginAsync(); }
    static Task<RavloResultRequest> RefreshUserAsync() { return RavloLoginSupport::LoadUser(); }
    /// For a game that finds itself logged out: no more often than a back-end that refuses can bear.
    static Task<bool> LogInAgainAsync() { return RavloLoginSupport::LogInAgain(); }
    /// Empty before the first login's outcome, and after a first login that the back-end refused.
    static Ref<RavloUser> GetUser() { return RavloLoginSupport::User(); }
    static bool IsLoggeds() { return RavloLoginSupport::IsLoggeds(); }

    /// The seconds left of a type of cooldown: -1 when the account has no such type, and 0 without an account.
    static int GetAdCountDownInfo(std::string_view type);

    static bool IsHasAds();
    static bool IsHasTapJoy();
    static bool IsHasFyber() { return fyberOfferWall().isHas(); }

    // Offerwalls

    /// True once the wall has been shown and closed.
    static Task<bool> ShowTapJoyAsync();
    /// Nothing calls it.
    static void InitTapJoy();

    // Internet. These need the plug-in object.

    /// The SDK only holds these two: the game watches the connection, and raises them. A screen adds and removes its
    /// own handlers; a setter replaces them all with one, or with none when the handler is empty.
    static Signal<>& onInternetConnected();
    static Signal<>& onInternetDisconnected();
    static void SetOnInternetConnected(Callback<> handler);
    static void SetOnInternetDisconnected(Callback<> handler);
    static bool IsInternetConnected();
    /// The page to request in order to tell whether there is a connection.
    static std::string ProbeAddress();

    // Ads

    /// The installed ads object, or else one that shows nothing.
    static IRavloAds& ravloAds();

    /// It stays installed for as long as it lives.
    template <std::derived_from<IRavloAds> Ads>
    static void SetRavloAds(Ads& ads) {
        InstallAds(ads);
    }

    static void Init() { ravloAds().Init(); }

    static bool IsRewardedVideoAvailable() { return ravloAds().IsRewardedVideoAvailable(); }
    static Task<RavloResutlAds> ShowVideoRewardAsync(RewardAdsPosition position, std::string rewardAdCDType,
                                                     std::string placement = {});
    static Task<RavloResutlAds> ShowRewardIntersitialAsync(RewardAdsPosition adsPosition);
    static Task<bool> ShowInterstitialAdAsync(std::string placement = {});

    static void ShowBanner(RavloBannerPosition position, const std::string& placement,
                           AdBannerSize bannerSize = AdBannerSize::Default, IVec2 customSize = {});
    static void HideBanner() { ravloAds().HideBanner(); }
    static bool IsLoadBanner() { return ravloAds().IsLoadBanner; }
    static bool IsBannerDisplay() { return ravloAds().IsBannerDisplay; }

    /// The callback replaces that of any earlier call.
    static void ShowOpenAppAd(Callback<> onActionClosed);
    /// False without the AdMob component.
    static bool IsAppOpenAdAvailable();
    /// Reports for the native-ad view, sent by the AdMob component when there is one.
    static void RequestTrackingAdTypeClick(std::string name);
    static void RequestTrackingAdTypeShow(std::string name);
    /// Has the AdMob component, when there is one, load a native ad whose icon the image shows. Nothing calls it.
    static void RequestNativeAd(Ref<RawImage> image);
    static void ShowPopUpFirstReward();

    static void RegisterORewardInterstitialAdEvent(Callback<> showingAd, Callback<bool> watchAdCompleteStatus);
    static void UnRegisterORewardInterstitialAdEvent(const Callback<>& showingAd,
                                                     const Callback<bool>& watchAdCompleteStatus);
    static void RegisterCountDownPopUpInterstitialAdEvent(Callback<> showPopUp, Callback<> closePopup);
    static void UnRegisterCountDownPopUpInterstitialAdEvent(const Callback<>& showPopUp, const Callback<>& closePopup);
    static void RegisterFirstRewardPopUpInterstitialAdEvent(Callback<> closePopup);
    static void UnRegisterFirstRewardPopUpInterstitialAdEvent(const Callback<>& closePopup);

private:
    static void InstallAds(Ref<Tracked> ads);
};

} // namespace Ravlo
