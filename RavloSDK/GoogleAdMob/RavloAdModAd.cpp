/*
 * Shows ads through the network service and turns its events into the callback pairs that the base
 * class waits for. LoadHook creates the component; once a login exists, StartAds initialises the
 * network and starts the idle loop. Init copies the ad ids from the account and sets isInit, which
 * lets OnUpdate load the full-screen formats and replace used ones. A loaded ad is subscribed
 * together with its format, so the four formats share the handlers from Paid to FailedToShow. Two
 * flags per format tie shows, events and reloads together: one says that the ad is up, the other
 * that it has been used.
 */
#include "RavloSDK/GoogleAdMob/RavloAdModAd.h"

#include "Engine/Core/Application.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Statics.h"
#include "Engine/Core/Time.h"
#include "Engine/Platform/Input.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Tasks/Wait.h"
#include "RavloSDK/Ads/AdsFirstRewardPopup.h"
#include "RavloSDK/Ads/AdsRewardCountDownPopup.h"
#include "RavloSDK/Modules/RavloCore.h"
#include "RavloSDK/Modules/RavloSupport.h"
#include "RavloSDK/Networld/RavloHttpSupport.h"

namespace Ravlo {

using Services::AdFormat;
using Services::AppState;

namespace {

/// The request keyword of the interstitial formats.
constexpr std::string_view Keyword = "unity-admob-sample";

// Kept in the statics so that the static accessors can answer without a component at hand.
// isInstall turns true once the network has reported that it is initialised.
struct State {
    Ref<RavloAdModAd> instance;
    bool isInstall = false;
};

Services::IAdNetwork& Network() {
    return Service<Services::IAdNetwork>();
}

Services::AdRequest RequestWithKeyword() {
    return {.keywords = {std::string(Keyword)}};
}

Services::AdPosition NetworkPosition(RavloBannerPosition position) {
    switch (position) {
    case RavloBannerPosition::TOP: return Services::AdPosition::Top;
    case RavloBannerPosition::BOTTOM: return Services::AdPosition::Bottom;
    case RavloBannerPosition::TOP_LEFT: return Services::AdPosition::TopLeft;
    case RavloBannerPosition::TOP_RIGHT: return Services::AdPosition::TopRight;
    case RavloBannerPosition::BOTTOM_LEFT: return Services::AdPosition::BottomLeft;
    case RavloBannerPosition::BOTTOM_RIGHT: return Services::AdPosition::BottomRight;
    case RavloBannerPosition::CENTER: break;
    }
    // CENTER and any value outside the enumeration end here.
    return Services::AdPosition::Center;
}

// The size is in the network's units, width first. customSize counts for Custom alone; the
// adaptive size is asked of the network at each call.
IVec2 NetworkSize(AdBannerSize size, IVec2 customSize) {
    switch (size) {
    case AdBannerSize::Leaderboard: return {728, 90};
    case AdBannerSize::MediumRectangle: return {300, 250};
    case AdBannerSize::IABBanner: return {468, 60};
    case AdBannerSize::Custom: return customSize;
    case AdBannerSize::AnchoredAdaptive: return Network().AnchoredAdaptiveSize();
    case AdBannerSize::Default: break;
    }
    return {320, 50};
}

/// What the log says of each event of a full-screen format.
struct EventTexts {
    const char* impression;
    const char* clicked;
    const char* opened;
    const char* closed;
    /// Followed by the error.
    const char* failedToShow;
};

// The app-open texts double as the fallback after the switch. The failure texts end in a colon and
// a space, because FailedToShow appends the error directly.
EventTexts TextsOf(AdFormat format) {
    switch (format) {
    case AdFormat::Interstitial:
        return {"Interstitial ad recorded an impression.", "Interstitial ad was clicked.",
                "Interstitial ad full screen content opened.", "Interstitial ad full screen content closed.",
                "Interstitial ad failed to open full screen content with error : "};
    case AdFormat::Rewarded:
        return {"Rewarded ad recorded an impression.", "Rewarded ad was clicked.",
                "Rewarded ad full screen content opened.", "Rewarded ad full screen content closed.",
                "Rewarded ad failed to open full screen content with error : "};
    case AdFormat::RewardedInterstitial:
        return {"Rewarded interstitial ad recorded an impression.", "Rewarded interstitial ad was clicked.",
                "Rewarded interstitial ad full screen content opened.",
                "Rewarded interstitial ad full screen content closed.",
                "Rewarded interstitial ad failed to open full screen content with error : "};
    case AdFormat::AppOpen: break;
    }
    return {"App open ad recorded an impression.", "App open ad was clicked.",
            "App open ad full screen content opened.", "App open ad full screen content closed.",
            "App open ad failed to open full screen content with error : "};
}

// The name under which the back-end is told of shows and clicks of the format.
const char* TrackingNameOf(AdFormat format) {
    switch (format) {
    case AdFormat::Interstitial: return AdName::InterstitialAd;
    case AdFormat::Rewarded: return AdName::VideoRewardAds;
    case AdFormat::RewardedInterstitial: return AdName::InterstitialRewardAd;
    case AdFormat::AppOpen: break;
    }
    return AdName::OpenAds;
}

} // namespace

Ref<RavloAdModAd> RavloAdModAd::instance() {
    return Static<State>().instance;
}

bool RavloAdModAd::IsInstall() {
    return Static<State>().isInstall;
}

void RavloAdModAd::LoadHook() {
    // An app that was handed no ad network keeps the ads that show nothing.
    if (!Statics::Get().Find<Services::IAdNetwork>()) return;
    SceneObject& object = SceneObject::Create("Ravlo Ad Mod");
    RavloAdModAd& ads = object.AddComponent<RavloAdModAd>();
    RavloSupport::SetRavloAds(ads);
    RavloLoginSupport::SetAdMode(AdMode::Admob);
    RavloCore::OpenDebugConsole();
}

void RavloAdModAd::OnCreate() {
    Static<State>().instance = this;
    Object().MakePersistent();
    // OnDestroy takes the subscription off with a callback built from the same object and method,
    // so the two lines must change together.
    Network().OnAppStateChanged += Callback<AppState>(this, &RavloAdModAd::OnAppStateChanged);
    currentAppState = AppState::Foreground;
}

void RavloAdModAd::OnDestroy() {
    Network().OnAppStateChanged -= Callback<AppState>(this, &RavloAdModAd::OnAppStateChanged);
    if (bannerView) bannerView->Destroy();
    if (nativeAd) nativeAd->Destroy();
}

void RavloAdModAd::OnStart() {
    StartAds().Forget();
}

Task<> RavloAdModAd::StartAds() {
    co_await Until([] { return RavloSupport::IsLoggeds(); });
    // The completion source turns the network's callback into something to await; the lambda holds
    // its own copy of it.
    CompletionSource<> initialised;
    Network().Initialize(Callback<>(this, [initialised] { initialised.TrySetResult(); }));
    co_await initialised.GetTask();
    Log::Info("Ads Initialised !!");
    Static<State>().isInstall = true;
    // The loop has no end, so it is started and not awaited.
    IdleLoop();
}

// Settings and the reload sweep

void RavloAdModAd::Init() {
    // If reading the settings throws, the exception is logged and isInit keeps the value it had
    // before the call.
    try {
        const Ref<RavloUser> user = RavloSupport::GetUser();
        if (!user || !user->adMob) {
            // Such an account gets no ads: nothing is loaded, and every show fails at once.
            isInit = false;
            return;
        }
        const AdsMobKey& keys = *user->adMob;
        appId = user->adsId;
        bannerId = keys.bannerId;
        interId = keys.interId;
        rewardedId = keys.rewardedId;
        nativeId = keys.nativeId;
        openAppId = keys.openId;
        minimumAppOpenCountDown = keys.minimumAdCountdown;
        maxIdleTime = static_cast<float>(keys.rewardedInterstitialWaiting);
        countDownThreshold = keys.rewardedInterstitialCountdown;
        instertialRewardAd = keys.rewardedInterstitialKey;
        currentRemainingIdleTimeUnitlAdOpen = static_cast<float>(keys.rewardedInterstitialWaiting);
        // A waiting time of 0 turns the idle offer off: IdleStep then returns at its first test.
        // With 30, the countdown starts at 30 seconds and the offer is on.
        canShowRewardInstertial = keys.rewardedInterstitialWaiting != 0;
        isPopupRewardInterstitialOpen = false;
        cachedTimeScale = 1;
        // exchange returns the old value, so only the first run adds the handlers. Init can run
        // again for another account, and a second set would answer each popup event twice.
        if (!std::exchange(hasPopupHandlers, true)) AddPopupHandlers();
        isInit = true;
    } catch (const std::exception&) {
        Log::Exception(std::current_exception());
    }
}

void RavloAdModAd::OnUpdate() {
    if (isInit) ReloadSweep();
}

// Adds up real time, which goes on while the game is paused, until the interval is reached; then
// it checks the four formats once and starts over. A failed load leaves its pointer null, so the
// next sweep tries again and the interval is also the delay between attempts.
void RavloAdModAd::ReloadSweep() {
    if (_timeCur < _timeReloadAds) {
        _timeCur += Time::Delta(TimeBase::Real);
        return;
    }
    // A used interstitial or rewarded ad is replaced only when it also can no longer be shown. The
    // app-open and rewarded interstitial ads below are replaced as soon as they have been used.
    if (!interstitialAd || (closingInstertialAd && !interstitialAd->CanShowAd())) LoadInterstitial();
    if (!rewardedAd || (closingRewardAd && !rewardedAd->CanShowAd())) LoadRewarded();
    if (!appOpenAd || closingOpenAppAd) LoadAppOpen();
    if (!_rewardedInterstitialAd || closingInstertialRewardAd) LoadRewardedInterstitial();
    _timeCur = 0;
}

void RavloAdModAd::LoadInterstitial() {
    // The member is emptied before the ad is destroyed, so until the new one arrives a show finds
    // null and takes its "not ready" branch.
    if (interstitialAd) std::exchange(interstitialAd, nullptr)->Destroy();
    Network().Load(AdFormat::Interstitial, interId, RequestWithKeyword(),
                   {this, [this](FullScreenAd ad, const std::string& error) {
                        if (!ad) return Log::Info("Interstitial ad failed to load{}", error);
                        Log::Info("Interstitial ad loaded !!{}", ad->ResponseInfo());
                        interstitialAd = ad;
                        // Both flags start afresh with the new ad; a failed load returns above and
                        // leaves them as they are.
                        closingInstertialAd = onInstertialAdOpened = false;
                        Subscribe(*ad, AdFormat::Interstitial);
                    }});
}

void RavloAdModAd::LoadRewarded() {
    if (rewardedAd) std::exchange(rewardedAd, nullptr)->Destroy();
    Network().Load(AdFormat::Rewarded, rewardedId, {},
                   {this, [this](FullScreenAd ad, const std::string& error) {
                        if (!ad) return Log::Info("Rewarded failed to load{}", error);
                        Log::Info("Rewarded ad loaded !!");
                        rewardedAd = ad;
                        closingRewardAd = onRewardAdOpened = false;
                        Subscribe(*ad, AdFormat::Rewarded);
                        const Ref<RavloUser> user = RavloSupport::GetUser();
                        // The verification options carry the user's ads id and the app's
                        // identifier, so that the server that confirms the reward can tell whose
                        // it is. They are set on each ad as it loads, because they belong to the
                        // ad object and have to be there before it is shown.
                        if (RavloSupport::IsLoggeds() && user)
                            ad->SetServerSideVerificationOptions({user->adsId, Application::Identifier()});
                    }});
}

void RavloAdModAd::LoadAppOpen() {
    if (appOpenAd) std::exchange(appOpenAd, nullptr)->Destroy();
    Log::Info("Loading the app open ad.");
    // With no id for this format the pointer stays null, so each sweep comes by here again and
    // requests nothing.
    if (openAppId.empty()) return;
    Network().Load(AdFormat::AppOpen, openAppId, {},
                   {this, [this](FullScreenAd ad, const std::string& error) {
                        if (!ad) {
                            Log::Error("app open ad failed to load an ad with error : {}", error);
                            onAppOpenAdOpened = false;
                            return;
                        }
                        Log::Info("App open ad loaded with response : {}", ad->ResponseInfo());
                        appOpenAd = ad;
                        closingOpenAppAd = onAppOpenAdOpened = false;
                        Subscribe(*ad, AdFormat::AppOpen);
                    }});
}

void RavloAdModAd::LoadRewardedInterstitial() {
    if (_rewardedInterstitialAd) std::exchange(_rewardedInterstitialAd, nullptr)->Destroy();
    Log::Info("Loading the rewarded interstitial ad.");
    Network().Load(AdFormat::RewardedInterstitial, instertialRewardAd, RequestWithKeyword(),
                   {this, [this](FullScreenAd ad, const std::string& error) {
                        if (!ad) {
                            Log::Error("rewarded interstitial ad failed to load an ad with error : {}", error);
                            onInstertialRewardAdOpened = false;
                            return;
                        }
                        Log::Info("Rewarded interstitial ad loaded with response : {}", ad->ResponseInfo());
                        _rewardedInterstitialAd = ad;
                        closingInstertialRewardAd = onInstertialRewardAdOpened = false;
                        Subscribe(*ad, AdFormat::RewardedInterstitial);
                        const Ref<RavloUser> user = RavloSupport::GetUser();
                        ad->SetServerSideVerificationOptions({user ? user->adsId : "", Application::Identifier()});
                    }});
}

// Each ad object has its own events, so this runs once per loaded ad. The format is captured by
// value, which is how a shared handler knows whose flags and callbacks to use.
void RavloAdModAd::Subscribe(Services::FullScreenAd& ad, AdFormat format) {
    ad.OnAdPaid += {this, [this, format](const Services::AdValue& value) { Paid(format, value); }};
    ad.OnAdImpressionRecorded += {this, [this, format] { Impression(format); }};
    ad.OnAdClicked += {this, [this, format] { Clicked(format); }};
    ad.OnAdFullScreenContentOpened += {this, [this, format] { Opened(format); }};
    ad.OnAdFullScreenContentClosed += {this, [this, format] { Closed(format); }};
    ad.OnAdFullScreenContentFailed += {this, [this, format](const std::string& error) { FailedToShow(format, error); }};
}

// Showing

bool RavloAdModAd::IsRewardedVideoAvailable() const {
    // A rewarded ad that has been loaded may still be unfit to show, hence the second test.
    return rewardedAd && rewardedAd->CanShowAd();
}

// The flags are set both by the show methods and by Opened, and are cleared by Closed and
// FailedToShow. The idle countdown and the app-open ad both rely on this to keep from putting an
// ad over another.
bool RavloAdModAd::AllAdIsClosed() const {
    return !onInstertialAdOpened && !onRewardAdOpened && !onAppOpenAdOpened && !onInstertialRewardAdOpened;
}

void RavloAdModAd::ShowInterstitialAd(const std::string&) {
    if (interstitialAd && interstitialAd->CanShowAd()) {
        // Taken before the show, since Closed and FailedToShow put this scale back.
        cachedTimeScale = Time::Scale();
        interstitialAd->Show();
        onInstertialAdOpened = true;
        ResetIdleTime();
        return;
    }
    Log::Info("Intersititial ad not ready!!");
    onInstertialAdOpened = false;
    // The flow that asked for the show is waiting for one of the pair, so an ad that is not ready
    // must end it with a failure here; no event will follow.
    InterstitialOnAdFailed();
}

void RavloAdModAd::ShowRewardAds(const std::string&) {
    if (rewardedAd && rewardedAd->CanShowAd()) {
        cachedTimeScale = Time::Scale();
        // Cleared before each show, because Closed uses it to tell a skipped ad from a watched
        // one. If the reward comes, success is raised in its callback and the closing adds no
        // failure; if the ad closes with the flag still false, Closed raises the failure.
        isGotRewardCallBack = false;
        rewardedAd->Show({this, [this](const Services::AdReward&) {
                              Log::Info("Give reward to player !!");
                              isGotRewardCallBack = true;
                              ResetIdleTime();
                              RewardedOnAdSuccess();
                          }});
        onRewardAdOpened = true;
        return;
    }
    Log::Info("Rewarded ad not ready");
    onRewardAdOpened = false;
    RewardedOnAdFailed();
}

void RavloAdModAd::ShowRewardIntersitialAds() {
    if (_rewardedInterstitialAd && _rewardedInterstitialAd->CanShowAd()) {
        cachedTimeScale = Time::Scale();
        onInstertialRewardAdOpened = true;
        // Same scheme as for the rewarded ad, with a flag of its own.
        isGotRewardInterstitialCallBack = false;
        _rewardedInterstitialAd->Show({this, [this](const Services::AdReward& reward) {
                                           Log::Info(
                                               "Rewarded interstitial ad rewarded the user. Type: {0}, amount: {1}.",
                                               reward.type, reward.amount);
                                           isGotRewardInterstitialCallBack = true;
                                           RewardedIntersitialOnAdSuccess();
                                       }});
        return;
    }
    onInstertialRewardAdOpened = false;
    RewardedIntersitialOnAdFailed();
}

// There is no callback pair for this format: an ad that is not ready is only logged, and nobody
// waits for it.
void RavloAdModAd::ShowOpenAppAD() {
    if (IsAppOpenAdAvailable()) {
        Log::Info("Showing app open ad.");
        cachedTimeScale = Time::Scale();
        appOpenAd->Show();
        onAppOpenAdOpened = true;
        ResetIdleTime();
        return;
    }
    Log::Error("App open ad is not ready yet.");
    onAppOpenAdOpened = false;
}

void RavloAdModAd::RequestNativeAd(Ref<RawImage> image) {
    img = std::move(image);
    const auto loaded = [this](std::shared_ptr<Services::NativeAd> ad, const std::string& error) {
        if (!ad) return Log::Info("Native ad failed to load{}", error);
        Log::Info("Native ad loaded");
        // The old native ad lives until its successor has arrived, so a failed load keeps it.
        if (nativeAd) nativeAd->Destroy();
        nativeAd = std::move(ad);
        // The image may have gone while the ad was loading; the ad is kept all the same.
        if (!img) return;
        img->texture = nativeAd->Icon();
        nativeAd->RegisterElement(Services::NativeAdElement::Icon, img->Object());
    };
    Network().LoadNative(nativeId, {}, Callback<std::shared_ptr<Services::NativeAd>, const std::string&>(this, loaded));
}

// A game that ran at 0.5 when the ad was shown gets 0.5 back; one that stood at 0 keeps whatever
// scale it has now.
void RavloAdModAd::RestoreTimeScale() const {
    // A game that was paused when the ad opened is for whoever paused it to go on with, which may have happened while
    // the ad was up: bringing the pause back then would stop the game for good.
    if (cachedTimeScale != 0) Time::SetScale(cachedTimeScale);
}

// The events of the full-screen formats

void RavloAdModAd::Paid(AdFormat format, const Services::AdValue& value) {
    // The analytics take the revenue in millionths of the currency, as the network gives it.
    const auto revenue = static_cast<double>(value.valueMicros);
    // The two rewarded formats report their revenue to the analytics; interstitial and app-open
    // revenue is only logged.
    switch (format) {
    case AdFormat::Rewarded:
        return RavloSupport::Analytics().LogEventAdRevenue(revenue, value.currencyCode, "rewarded_ad");
    case AdFormat::RewardedInterstitial:
        return RavloSupport::Analytics().LogEventAdRevenue(revenue, value.currencyCode, "rewarded_interstitial_ad");
    case AdFormat::AppOpen: return Log::Info("App open ad paid {0} {1}.", value.valueMicros, value.currencyCode);
    case AdFormat::Interstitial: break;
    }
    Log::Info("Interstitial ad paid {0} {1}.", value.valueMicros, value.currencyCode);
}

void RavloAdModAd::Impression(AdFormat format) {
    Log::Info("{}", TextsOf(format).impression);
    // The two formats without an impression callback are just logged.
    if (format == AdFormat::Interstitial) InterstitialOnAdImpressionRecorded();
    if (format == AdFormat::Rewarded) RewardedAdOnAdImpressionRecorded();
}

void RavloAdModAd::Clicked(AdFormat format) {
    Log::Info("{}", TextsOf(format).clicked);
    if (format == AdFormat::Interstitial) InterstitialOnAdClicked();
    if (format == AdFormat::Rewarded) RewardedAdOnAdClicked();
    // Clicks are reported to the back-end for all formats, also for those without a click
    // callback.
    RequestTrackingAdTypeClick(TrackingNameOf(format));
}

void RavloAdModAd::Opened(AdFormat format) {
    Log::Info("{}", TextsOf(format).opened);
    switch (format) {
    case AdFormat::Interstitial:
        onInstertialAdOpened = true;
        InterstitialOnAdFullScreenContentOpened();
        break;
    case AdFormat::Rewarded:
        onRewardAdOpened = true;
        RewardedAdOnAdFullScreenContentOpened();
        break;
    case AdFormat::RewardedInterstitial: onInstertialRewardAdOpened = true; break;
    case AdFormat::AppOpen: onAppOpenAdOpened = true; break;
    }
    // Reported when the content has opened, not when the show was asked for, so an ad that fails
    // to show is not counted.
    RequestTrackingAdShowSuccess(TrackingNameOf(format));
}

void RavloAdModAd::Closed(AdFormat format) {
    // The app-open ad writes its line once its closing callback has run.
    if (format != AdFormat::AppOpen) Log::Info("{}", TextsOf(format).closed);
    // Comes before the callbacks, so that a scale set by a listener, such as a new pause, is not
    // overwritten afterwards.
    RestoreTimeScale();
    switch (format) {
    case AdFormat::Interstitial:
        // Marks the ad as used, which lets ReloadSweep replace it.
        closingInstertialAd = true;
        onInstertialAdOpened = false;
        InterstitialOnAdFullScreenContentClosed();
        // For an interstitial, success means that it was shown and closed; there is no reward to
        // wait for.
        InterstitialOnAdSuccess();
        break;
    case AdFormat::Rewarded:
        onRewardAdOpened = false;
        closingRewardAd = true;
        if (!isGotRewardCallBack) RewardedOnAdFailed();
        RewardedAdOnAdFullScreenContentClosed();
        break;
    case AdFormat::RewardedInterstitial:
        closingInstertialRewardAd = true;
        onInstertialRewardAdOpened = false;
        if (!isGotRewardInterstitialCallBack) RewardedIntersitialOnAdFailed();
        break;
    case AdFormat::AppOpen: {
        closingOpenAppAd = true;
        onAppOpenAdOpened = false;
        // The closing callback serves one closing. It is taken out before it runs, so a new one
        // that it sets for the next ad is not wiped.
        const Callback<> onClosed = std::exchange(OnOpenAdClosed, nullptr);
        onClosed();
        Log::Info("{}", TextsOf(format).closed);
        break;
    }
    }
}

// Cleans up as Closed does: the scale is restored, the ad is no longer up and is marked as used.
// The three formats that a flow waits for raise their failure; the app-open ad has none to raise.
void RavloAdModAd::FailedToShow(AdFormat format, const std::string& error) {
    Log::Error("{}{}", TextsOf(format).failedToShow, error);
    RestoreTimeScale();
    switch (format) {
    case AdFormat::Interstitial:
        onInstertialAdOpened = false;
        closingInstertialAd = true;
        InterstitialOnAdFailed();
        break;
    case AdFormat::Rewarded:
        onRewardAdOpened = false;
        closingRewardAd = true;
        RewardedOnAdFailed();
        break;
    case AdFormat::RewardedInterstitial:
        closingInstertialRewardAd = true;
        onInstertialRewardAdOpened = false;
        RewardedIntersitialOnAdFailed();
        break;
    case AdFormat::AppOpen:
        closingOpenAppAd = true;
        onAppOpenAdOpened = false;
        break;
    }
}

// The banner

void RavloAdModAd::ShowBanner(RavloBannerPosition position, const std::string&, AdBannerSize bannerSize,
                              IVec2 customSize) {
    // The custom size matters only when Custom is asked for; a different value passed along with
    // another size does not rebuild the banner.
    const bool newCustomSize = bannerSize == AdBannerSize::Custom && customSize != previousCustomSize;
    // A banner that is loaded and asked for again with the same position and size is only shown
    // again. One loaded at BOTTOM with Default is destroyed when Leaderboard is asked for, and a
    // 728 by 90 view takes its place. IsLoadBanner turns true with the first loaded ad, so a call
    // before that builds a new view too.
    if (newCustomSize || !IsLoadBanner || position != bannerPosition || bannerSize != currentBannerSize) {
        if (bannerView) {
            Log::Info("Destroying banner Ad");
            std::exchange(bannerView, nullptr)->Destroy();
        }
        bannerView = Network().CreateBanner(bannerId, NetworkSize(bannerSize, customSize), NetworkPosition(position));
        Services::BannerView& view = *bannerView;
        // The handlers are attached before LoadAd, so that an early answer is not missed.
        view.OnBannerAdLoaded +=
            {this, [this] {
                 Log::Info("Banner view loaded an ad with response : {}", bannerView->ResponseInfo());
                 IsLoadBanner = IsBannerDisplay = true;
             }};
        view.OnBannerAdLoadFailed += {this, [this](const std::string& error) {
                                          Log::Error("Banner view failed to load an ad with error : {}", error);
                                          // After a failed load the next ShowBanner builds a new
                                          // view instead of showing this one.
                                          IsLoadBanner = IsBannerDisplay = false;
                                      }};
        view.OnAdImpressionRecorded += {this, [this] {
                                            Log::Info("Banner view recorded an impression.");
                                            RequestTrackingAdShowSuccess(AdName::Banner);
                                        }};
        view.OnAdClicked += {this, [this] {
                                 Log::Info("Banner view was clicked.");
                                 RequestTrackingAdTypeClick(AdName::Banner);
                             }};
        view.OnAdPaid += {this, [](const Services::AdValue& value) {
                              Log::Info("Banner view paid {0} {1}.", value.valueMicros, value.currencyCode);
                          }};
        view.OnAdFullScreenContentOpened += {this, [] { Log::Info("Banner view full screen content opened."); }};
        view.OnAdFullScreenContentClosed += {this, [] { Log::Info("Banner view full screen content closed."); }};
        view.Show();
        Log::Info("Loading banner Ad !!");
        view.LoadAd(RequestWithKeyword());
        // Remembered for the comparison at the next call.
        bannerPosition = position;
        currentBannerSize = bannerSize;
        previousCustomSize = customSize;
    } else if (bannerView) {
        bannerView->Show();
        IsBannerDisplay = true;
    }
}

void RavloAdModAd::HideBanner() {
    // The view is hidden and not destroyed, so ShowBanner can bring the same one back without
    // another load.
    if (bannerView) bannerView->Hide();
    IsBannerDisplay = false;
}

// The app's state, and the idle rewarded interstitial

void RavloAdModAd::OnAppStateChanged(AppState state) {
    Log::Info("App State changed to : {}", state == AppState::Foreground ? "Foreground" : "Background");
    currentAppState = state;
    // While the popup is open its countdown goes on from where it was.
    if (!isPopupRewardInterstitialOpen) ResetIdleTime();
    const Ref<RavloUser> user = RavloSupport::GetUser();
    const DateTime now = Time::UtcNow();
    if (!RavloSupport::IsLoggeds() || !user || user->BuyNoAds() || !AllAdIsClosed() || state != AppState::Foreground ||
        isPopupRewardInterstitialOpen) {
        // The time is taken when the app leaves the foreground, and also on any change while an ad
        // or the popup is up. So someone who comes back from an ad they clicked starts a new
        // waiting time and does not meet an app-open ad at once.
        minimizedAppTime = now;
        return;
    }
    // With a minimum of 30, an app that left at 12:00:00 shows the ad if it returns at 12:00:30 or
    // later, and none if it returns at 12:00:20.
    if (now >= minimizedAppTime + std::chrono::seconds(minimumAppOpenCountDown)) ShowOpenAppAD();
}

Routine RavloAdModAd::IdleLoop() {
    while (true) {
        co_await NextFrame();
        // CheckPopup is awaited, so the countdown stands still during the connection check.
        if (IdleStep()) co_await CheckPopup();
    }
}

// Advances the countdown by one frame, and returns true when the popup should be offered.
bool RavloAdModAd::IdleStep() {
    if (!isInit || !canShowRewardInstertial) return false;
    // Touching the screen counts as activity and restarts the countdown, except while the popup is
    // open, where the player has to touch it to answer. An ad on screen restarts it in either
    // case.
    if ((Input::IsHeld() && !isPopupRewardInterstitialOpen) || !AllAdIsClosed()) {
        ResetIdleTime();
        return false;
    }
    if (currentAppState == AppState::Background) {
        if (!isPopupRewardInterstitialOpen) ResetIdleTime();
        return false;
    }
    // One frame takes at most 0.02 seconds off, so a long hitch of 0.5 seconds cannot use up the
    // countdown. Frames of 0.04 seconds therefore count half, and the wait takes twice as long by
    // the clock.
    static constexpr float LongestStep = 0.02f;
    currentRemainingIdleTimeUnitlAdOpen =
        std::max(0.f, currentRemainingIdleTimeUnitlAdOpen - std::min(LongestStep, Time::Delta(TimeBase::Real)));
    // The popup reads its remaining time from this shared value, so it must be written each frame,
    // also while the popup is open.
    AdsRewardCountDownPopup::CountDownTime() = currentRemainingIdleTimeUnitlAdOpen;
    // With a threshold of 5 the popup is due at 6 seconds left, provided that an ad is ready.
    // isCheckingInternetConnection keeps it from being offered again in the frames that follow.
    return currentRemainingIdleTimeUnitlAdOpen <= static_cast<float>(countDownThreshold) + 1 &&
           _rewardedInterstitialAd && _rewardedInterstitialAd->CanShowAd() && !isCheckingInternetConnection;
}

Task<> RavloAdModAd::CheckPopup() {
    isCheckingInternetConnection = true;
    if (co_await RavloHttpSupport::CheckInternetConnection()) {
        AdsRewardCountDownPopup::Open();
        // The flag stays set on this path: the popup is open now, and its OnClose handler clears
        // the flag. Clearing it here would let the next frame open the popup again.
        co_return;
    }
    isCheckingInternetConnection = false;
    // Without a connection the full wait starts over, so the check is not repeated every frame.
    ResetIdleTime();
}

void RavloAdModAd::AddPopupHandlers() {
    AdsRewardCountDownPopup::OnOpen() += {this, [this] {
                                              OnShowPopUpReadyToShowAd();
                                              isPopupRewardInterstitialOpen = true;
                                          }};
    // However the popup ends, closing it starts a new wait and clears both flags, which allows the
    // next offer.
    AdsRewardCountDownPopup::OnClose() += {this, [this] {
                                               ResetIdleTime();
                                               OnClosePopUpReadyToShowAd();
                                               isPopupRewardInterstitialOpen = isCheckingInternetConnection = false;
                                           }};
    // Both popups lead to the same ad; the position tells the back-end flow which of them offered
    // it.
    AdsRewardCountDownPopup::OnGetReward() +=
        {this, [this] { ShowOfferedAd(RewardAdsPosition::Intersitial).Forget(); }};
    AdsFirstRewardPopup::OnGetReward() +=
        {this, [this] { ShowOfferedAd(RewardAdsPosition::FirstIntersitial).Forget(); }};
    AdsFirstRewardPopup::OnClose() += {this, [this] { OnCloseFirstRewardPopUp(); }};
}

// Goes through RavloSupport and not straight to ShowRewardIntersitialAds, so that the callback
// pair is set up and there is a result to await. The status callback follows the start callback
// with success or failure.
Task<> RavloAdModAd::ShowOfferedAd(RewardAdsPosition position) {
    OnStartShowingRewardInterstitial();
    const RavloResutlAds result = co_await RavloSupport::ShowRewardIntersitialAsync(position);
    OnReceiveInterstitialRewardAdStatus(result.isSuccess);
}

} // namespace Ravlo
