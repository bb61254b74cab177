/*
 * Forwards a game's calls to the part of the SDK that handles them. Analytics, the Fyber wall and
 * purchases live in one static State, account questions go to the current user, and connection
 * questions to RavloHttpSupport. Ad calls pass through ravloAds, which picks the installed object
 * or the null one anew each time, while a few go straight to the AdMob component.
 */
#include "RavloSDK/Modules/RavloSupport.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Statics.h"
#include "RavloSDK/Ads/AdsFirstRewardPopup.h"
#include "RavloSDK/GoogleAdMob/RavloAdModAd.h"
#include "RavloSDK/Modules/RavloAdsNull.h"
#include "RavloSDK/Networld/RavloHttpSupport.h"
#include "RavloSDK/Tapjoy/RavloSupportTapjoy.h"

namespace Ravlo {
namespace {

struct State {
    RavloAnalytics analytics;
    FyberOfferWall fyberOfferWall;
    InAppPurchase iap;
    // Held by value, so ravloAds has something to return before any network installs itself and
    // after an installed one is gone.
    RavloAdsNull nullAds;
    // Kept as the tracked base, which is why ravloAds has to cast it back to the interface.
    Ref<Tracked> installedAds;
};

// Clearing first also drops the handlers that screens added themselves, not just the one from an
// earlier setter call.
void Replace(Signal<>& callback, Callback<> handler) {
    callback.Clear();
    callback += std::move(handler);
}

} // namespace

RavloAnalytics& RavloSupport::Analytics() {
    return Static<State>().analytics;
}

FyberOfferWall& RavloSupport::fyberOfferWall() {
    return Static<State>().fyberOfferWall;
}

InAppPurchase& RavloSupport::IAP() {
    return Static<State>().iap;
}

int RavloSupport::GetAdCountDownInfo(std::string_view type) {
    const Ref<RavloUser> user = GetUser();
    return user ? user->adCooldownHelper.GetCooldown(AdCooldownHelper::KeyOf(type)) : 0;
}

// Looks at the records that the account carries, not at the installed ads object. It can be true
// while ravloAds still gives the null one.
bool RavloSupport::IsHasAds() {
    const Ref<RavloUser> user = GetUser();
    return user && (user->ironSource || user->adMob);
}

bool RavloSupport::IsHasTapJoy() {
    const Ref<RavloUser> user = GetUser();
    return user && user->tapJoy;
}

// Without the Tapjoy component the task ends at once with false, and no wall is shown.
Task<bool> RavloSupport::ShowTapJoyAsync() {
    const Ref<RavloSupportTapjoy> tapjoy = RavloSupportTapjoy::Instance();
    if (!tapjoy) {
        Log::Warning("Tapjoy is not prepared, require login again");
        co_return false;
    }
    co_return co_await tapjoy->TapjoyShowOfferWallAsync();
}

void RavloSupport::InitTapJoy() {
    // The task is let go, so a caller does not learn here when or whether the set-up finished.
    if (const Ref<RavloSupportTapjoy> tapjoy = RavloSupportTapjoy::Instance()) tapjoy->Init().Forget();
}

Signal<>& RavloSupport::onInternetConnected() {
    return RavloHttpSupport::Instance()->onInternetConnected;
}

Signal<>& RavloSupport::onInternetDisconnected() {
    return RavloHttpSupport::Instance()->onInternetDisconnected;
}

void RavloSupport::SetOnInternetConnected(Callback<> handler) {
    Replace(onInternetConnected(), std::move(handler));
}

void RavloSupport::SetOnInternetDisconnected(Callback<> handler) {
    Replace(onInternetDisconnected(), std::move(handler));
}

bool RavloSupport::IsInternetConnected() {
    return RavloHttpSupport::Instance()->isInternetConnected;
}

std::string RavloSupport::ProbeAddress() {
    return RavloHttpSupport::Instance()->ProbeAddress();
}

// Once the installed object is gone, Get gives null, the cast of null is null too, and the null
// ads answer. Ask again for each use rather than keep the reference, since the choice can change
// between calls.
IRavloAds& RavloSupport::ravloAds() {
    State& state = Static<State>();
    auto* installed = dynamic_cast<IRavloAds*>(state.installedAds.Get());
    return installed ? *installed : state.nullAds;
}

// Replaces whatever was installed before. Handlers registered on the earlier object are not
// carried over.
void RavloSupport::InstallAds(Ref<Tracked> ads) {
    Static<State>().installedAds = std::move(ads);
}

Task<RavloResutlAds> RavloSupport::ShowVideoRewardAsync(RewardAdsPosition position, std::string rewardAdCDType,
                                                        std::string placement) {
    // Passes on the ads object's own task instead of awaiting it. The strings are moved along, so
    // that none refers to the caller's storage.
    return ravloAds().ShowVideoRewardAsync(position, std::move(rewardAdCDType), std::move(placement));
}

Task<RavloResutlAds> RavloSupport::ShowRewardIntersitialAsync(RewardAdsPosition adsPosition) {
    return ravloAds().ShowRewardInterstitialAsync(adsPosition);
}

Task<bool> RavloSupport::ShowInterstitialAdAsync(std::string placement) {
    return ravloAds().ShowInterstitialAdAsync(std::move(placement));
}

void RavloSupport::ShowBanner(RavloBannerPosition position, const std::string& placement, AdBannerSize bannerSize,
                              IVec2 customSize) {
    ravloAds().ShowBanner(position, placement, bannerSize, customSize);
}

void RavloSupport::ShowOpenAppAd(Callback<> onActionClosed) {
    // Set before the show, so that an ad that closes at once already finds its callback.
    ravloAds().OnOpenAdClosed = std::move(onActionClosed);
    ravloAds().ShowOpenAppAD();
}

// Asks the AdMob component directly, not ravloAds, so the answer concerns AdMob even when another
// ads object is installed.
bool RavloSupport::IsAppOpenAdAvailable() {
    const Ref<RavloAdModAd> admob = RavloAdModAd::instance();
    return admob && admob->IsAppOpenAdAvailable();
}

// Without the AdMob component the report is dropped silently.
void RavloSupport::RequestTrackingAdTypeClick(std::string name) {
    if (const Ref<RavloAdModAd> admob = RavloAdModAd::instance()) admob->RequestTrackingAdTypeClick(std::move(name));
}

void RavloSupport::RequestTrackingAdTypeShow(std::string name) {
    if (const Ref<RavloAdModAd> admob = RavloAdModAd::instance()) admob->RequestTrackingAdShowSuccess(std::move(name));
}

void RavloSupport::RequestNativeAd(Ref<RawImage> image) {
    if (const Ref<RavloAdModAd> admob = RavloAdModAd::instance()) admob->RequestNativeAd(std::move(image));
}

void RavloSupport::ShowPopUpFirstReward() {
    AdsFirstRewardPopup::Open();
}

// The handlers join the ads object that is current at this moment. Register after the network has
// installed itself, or they stay with the null ads.
void RavloSupport::RegisterORewardInterstitialAdEvent(Callback<> showingAd, Callback<bool> watchAdCompleteStatus) {
    ravloAds().OnStartShowingRewardInterstitial += std::move(showingAd);
    ravloAds().OnReceiveInterstitialRewardAdStatus += std::move(watchAdCompleteStatus);
}

// Removal also acts on the current ads object, so it has to be the same one as at registration.
// Keep a copy of each callback for this, as registering takes its own by value.
void RavloSupport::UnRegisterORewardInterstitialAdEvent(const Callback<>& showingAd,
                                                        const Callback<bool>& watchAdCompleteStatus) {
    ravloAds().OnStartShowingRewardInterstitial -= showingAd;
    ravloAds().OnReceiveInterstitialRewardAdStatus -= watchAdCompleteStatus;
}

// The two handlers belong together, one for the pop-up's opening and one for its closing, and are
// removed as a pair below.
void RavloSupport::RegisterCountDownPopUpInterstitialAdEvent(Callback<> showPopUp, Callback<> closePopup) {
    ravloAds().OnShowPopUpReadyToShowAd += std::move(showPopUp);
    ravloAds().OnClosePopUpReadyToShowAd += std::move(closePopup);
}

void RavloSupport::UnRegisterCountDownPopUpInterstitialAdEvent(const Callback<>& showPopUp,
                                                               const Callback<>& closePopup) {
    ravloAds().OnShowPopUpReadyToShowAd -= showPopUp;
    ravloAds().OnClosePopUpReadyToShowAd -= closePopup;
}

void RavloSupport::RegisterFirstRewardPopUpInterstitialAdEvent(Callback<> closePopup) {
    ravloAds().OnCloseFirstRewardPopUp += std::move(closePopup);
}

void RavloSupport::UnRegisterFirstRewardPopUpInterstitialAdEvent(const Callback<>& closePopup) {
    ravloAds().OnCloseFirstRewardPopUp -= closePopup;
}

} // namespace Ravlo
