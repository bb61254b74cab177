/*
 * Fills a hand-built ad layout with a native ad from the ad network and keeps it refreshed. A
 * request waits for the user's ad settings, sends the load, and gets its answer in Loaded, which
 * swaps the ad in and raises a flag. The next OnUpdate sees the flag and binds the ad's texts,
 * pictures and click areas to the layout. Every update also decides whether clicks are allowed and
 * whether a refresh is due. A purchase of the no-ads option, signalled through a signal shared by
 * all instances, hides the layout and destroys the ad.
 */
#include "RavloSDK/GoogleAdMob/RavloAdmobNativeAd.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Statics.h"
#include "Engine/Core/Time.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Tasks/Wait.h"
#include "Engine/UI/Placement.h"
#include "RavloSDK/Ads/AdName.h"
#include "RavloSDK/GoogleAdMob/RavloAdModAd.h"
#include "RavloSDK/Modules/RavloSupport.h"

#include <fmt/format.h>

namespace Ravlo {

using Services::NativeAdElement;

namespace {

// Held through Static, so all components share one signal, and raising it once hides each
// subscribed ad.
struct State {
    Signal<> onBuyNoAds;
};

// False while there is no user yet, so the answer means something only once Initialize has waited
// for one.
bool HasNoAds() {
    const Ref<RavloUser> user = RavloSupport::GetUser();
    return user && user->BuyNoAds();
}

/// The advertiser's text is shown letter for letter.
void Fill(const Ref<Label>& label, const std::string& text) {
    if (!label) return;
    label->richText = false;
    label->text = text;
}

// Empty for an unset rect or one without a placement; OnUpdate then treats the ad as outside the
// viewport and locks its clicks.
std::optional<Rect> WorldRect(const Ref<RectTransform>& rect) {
    if (!rect) return std::nullopt;
    const auto placement = Placement::Of(rect->Object());
    if (!placement) return std::nullopt;
    return placement->ScreenRect();
}

} // namespace

// Lists the fields set from outside. Run-time state such as _nativeId stays off the list, because
// Initialize fills it from the user's settings.
void RavloAdmobNativeAd::Describe(TypeBuilder<RavloAdmobNativeAd>& type) {
    type.Field("placement", &RavloAdmobNativeAd::placement)
        .Field("nativeAdHolder", &RavloAdmobNativeAd::nativeAdHolder)
        .Field("requestOnAwake", &RavloAdmobNativeAd::requestOnAwake)
        .Field("autoRefresh", &RavloAdmobNativeAd::autoRefresh)
        .Field("autoRequestInterval", &RavloAdmobNativeAd::autoRequestInterval)
        .Field("adHeadlineText", &RavloAdmobNativeAd::adHeadlineText)
        .Field("adAttributionTag", &RavloAdmobNativeAd::adAttributionTag)
        .Field("useProvideAdChoicesIcon", &RavloAdmobNativeAd::useProvideAdChoicesIcon)
        .Field("adChoicesIcon", &RavloAdmobNativeAd::adChoicesIcon)
        .Field("useProvideAdCTAText", &RavloAdmobNativeAd::useProvideAdCTAText)
        .Field("adCTAText", &RavloAdmobNativeAd::adCTAText)
        .Field("iconBG", &RavloAdmobNativeAd::iconBG)
        .Field("showAdvertiserLogo", &RavloAdmobNativeAd::showAdvertiserLogo)
        .Field("adIcon", &RavloAdmobNativeAd::adIcon)
        .Field("showProductImage", &RavloAdmobNativeAd::showProductImage)
        .Field("bigImage", &RavloAdmobNativeAd::bigImage)
        .Field("showAdvertiser", &RavloAdmobNativeAd::showAdvertiser)
        .Field("adAdvertiserText", &RavloAdmobNativeAd::adAdvertiserText)
        .Field("showBodyText", &RavloAdmobNativeAd::showBodyText)
        .Field("adBodyText", &RavloAdmobNativeAd::adBodyText)
        .Field("showStoreText", &RavloAdmobNativeAd::showStoreText)
        .Field("adStoreText", &RavloAdmobNativeAd::adStoreText)
        .Field("showPriceText", &RavloAdmobNativeAd::showPriceText)
        .Field("adPriceText", &RavloAdmobNativeAd::adPriceText)
        .Field("showStar", &RavloAdmobNativeAd::showStar)
        .Field("starTextObject", &RavloAdmobNativeAd::starTextObject)
        .Field("starText", &RavloAdmobNativeAd::starText)
        .Field("viewPort", &RavloAdmobNativeAd::viewPort);
}

Signal<>& RavloAdmobNativeAd::OnBuyNoAds() {
    return Static<State>().onBuyNoAds;
}

void RavloAdmobNativeAd::OnCreate() {
    OnBuyNoAds() += Callback<>(this, &RavloAdmobNativeAd::Hide);
    Initialize().Forget();
    if (requestOnAwake) RequestNativeAd(_onAdLoadedCallback, _adPaidCallback);
}

void RavloAdmobNativeAd::OnDestroy() {
    OnBuyNoAds() -= Callback<>(this, &RavloAdmobNativeAd::Hide);
    DestroyAd();
}

// Concurrent callers share one run: the first does the work, and later ones wait for _initialized.
// OnCreate relies on this when it starts a run and then requests an ad at once.
Task<> RavloAdmobNativeAd::Initialize() {
    if (_initialized) co_return;
    if (_initializing) {
        co_await Until([this] { return _initialized; });
        co_return;
    }
    _initializing = true;
    // Keeps the unfilled layout out of sight until Loaded has an ad for it.
    if (nativeAdHolder) nativeAdHolder->Object().SetActive(false);
    co_await Until([] { return RavloAdModAd::IsInstall(); });
    co_await Until([] { return static_cast<bool>(RavloSupport::GetUser()); });
    const Ref<RavloUser> user = RavloSupport::GetUser();
    if (user->BuyNoAds()) {
        Hide();
        co_return;
    }
    if (user->adMob) {
        _nativeId = user->adMob->nativeId;
        _initializing = false;
        // An empty id doesn't count as initialized, so the next request reads the settings again.
        _initialized = !_nativeId.empty();
    } else {
        Log::Error("Native ad not find admob config");
        _initializing = _initialized = false;
    }
}

// The callbacks are stored before any check, so a call made while a load is pending sends nothing
// new but still replaces the callbacks that load will use.
void RavloAdmobNativeAd::RequestNativeAd(Callback<> onAdLoaded, Callback<> onAdPaid) {
    _onAdLoadedCallback = std::move(onAdLoaded);
    _adPaidCallback = std::move(onAdPaid);
    Request().Forget();
}

Task<> RavloAdmobNativeAd::Request() {
    if (!_initialized) co_await Initialize();
    // Checked after the wait above, since the user may be unknown before it.
    if (HasNoAds()) {
        Hide();
        co_return;
    }
    if (_nativeId.empty()) {
        Log::Error("Native ad request with empty appID");
        co_return;
    }
    if (_requestingAd) co_return;
    _requestingAd = true;
    _externalLock = false;
    // The refresh interval counts from the sending of the request, not from the ad's arrival, so a
    // failed load is also retried after one interval.
    _lastAutoRefreshTime = Time::Now(TimeBase::Real);
    Service<Services::IAdNetwork>().LoadNative(
        _nativeId, {},
        Callback<std::shared_ptr<Services::NativeAd>, const std::string&>(this, &RavloAdmobNativeAd::Loaded));
}

void RavloAdmobNativeAd::Loaded(std::shared_ptr<Services::NativeAd> ad, const std::string& error) {
    // On failure the previous ad stays bound and on screen.
    if (!ad) {
        _requestingAd = false;
        Log::Error("Native ad failed to load an ad  with error: {}", error);
        return;
    }
    // The purchase may happen while the load is under way. This ad hasn't reached _nativeAd, where
    // Hide would find it, so it is destroyed here.
    if (HasNoAds()) {
        ad->Destroy();
        Hide();
        return;
    }
    _requestingAd = false;
    _onAdLoadedCallback();
    Log::Info("Native ad loaded with response : {}", ad->ResponseInfo());
    // The old ad goes before the pointer is overwritten; otherwise it would be dropped without its
    // Destroy call.
    DestroyAd();
    _nativeAd = std::move(ad);
    _nativeAd->OnAdPaid += Callback<const Services::AdValue&>(this, &RavloAdmobNativeAd::Paid);
    _nativeAd->OnAdClicked += {this, [this] {
                                   _requestingAd = false;
                                   RavloSupport::RequestTrackingAdTypeClick(AdName::NativeAds);
                               }};
    // Binding is left to the next OnUpdate, which also picks a new picture because _bigImageShown
    // is reset.
    _nativeAdLoaded = true;
    _bigImageShown = false;
    RavloSupport::RequestTrackingAdTypeShow(AdName::NativeAds);
    if (nativeAdHolder) nativeAdHolder->Object().SetActive(true);
}

void RavloAdmobNativeAd::Paid(const Services::AdValue& value) {
    // An event that arrives after the ad was destroyed is ignored.
    if (!_nativeAd) return;
    _adPaidCallback();
    RavloSupport::Analytics().LogEvent("native_ad", placement, 1);
    RavloSupport::Analytics().LogEventAdRevenue(static_cast<double>(value.valueMicros), value.currencyCode,
                                                "native_ad");
}

void RavloAdmobNativeAd::Hide() {
    if (nativeAdHolder) nativeAdHolder->Object().SetActive(false);
    DestroyAd();
}

void RavloAdmobNativeAd::Destroy() {
    OnBuyNoAds() -= Callback<>(this, &RavloAdmobNativeAd::Hide);
    Hide();
    Object().Destroy();
}

// The member is emptied before Destroy runs, so repeated calls, as from Hide and then OnDestroy,
// do nothing the second time.
void RavloAdmobNativeAd::DestroyAd() {
    if (_nativeAd) std::exchange(_nativeAd, nullptr)->Destroy();
}

// Keeps the button of an element the ad has accepted, so that LockClick can switch it. An element
// without a button is registered but not locked.
void RavloAdmobNativeAd::Register(NativeAdElement element, SceneObject& object) {
    if (!_nativeAd->RegisterElement(element, object)) return;
    if (const Ref<Button> collider = object.GetComponent<Button>()) _elementsCollider.push_back(collider);
}

void RavloAdmobNativeAd::Bind() {
    _nativeAdLoaded = false;
    // The buttons collected for the previous ad are dropped, or each refresh would add them again.
    _elementsCollider.clear();
    const Services::NativeAd& ad = *_nativeAd;
    if (adHeadlineText) {
        Fill(adHeadlineText, ad.Headline());
        Register(NativeAdElement::Headline, adHeadlineText->Object());
    }
    // The view may draw its own logo and call to action; they take the ad's clicks all the same.
    if (adChoicesIcon) {
        if (useProvideAdChoicesIcon) adChoicesIcon->sprite = ad.AdChoicesLogo();
        Register(NativeAdElement::AdChoicesLogo, adChoicesIcon->Object());
    }
    if (adCTAText) {
        if (useProvideAdCTAText) Fill(adCTAText, ad.CallToAction());
        Register(NativeAdElement::CallToAction, adCTAText->Object());
    }
    if (adIcon) {
        adIcon->Object().SetActive(showAdvertiserLogo);
        if (showAdvertiserLogo) {
            adIcon->sprite = ad.Icon();
            Register(NativeAdElement::Icon, adIcon->Object());
        }
    }
    // Only the visibility is settled here; OnUpdate chooses the picture itself.
    if (bigImage) bigImage->Object().SetActive(showProductImage && !ad.Images().empty());
    const struct {
        const Ref<Label>& label;
        bool shown;
        std::string text;
        NativeAdElement element;
    } texts[] = {
        {adAdvertiserText, showAdvertiser, ad.Advertiser(), NativeAdElement::Advertiser},
        {adBodyText, showBodyText, ad.Body(), NativeAdElement::Body},
        {adStoreText, showStoreText, ad.Store(), NativeAdElement::Store},
        {adPriceText, showPriceText, ad.Price(), NativeAdElement::Price},
    };
    // A hidden text is neither filled nor registered, so it takes no clicks for the ad.
    for (const auto& each : texts) {
        if (!each.label) continue;
        each.label->Object().SetActive(each.shown);
        if (!each.shown) continue;
        Fill(each.label, each.text);
        Register(each.element, each.label->Object());
    }
    // A negative rating means there is none, and the star object is hidden. A rating of 4.5 is
    // written as "4.5".
    const double stars = ad.StarRating();
    if (starTextObject) starTextObject->SetActive(stars >= 0 && showStar);
    if (stars >= 0 && showStar && starText) starText->text = fmt::format("{}", stars);
    LockClick(_lockClick, false);
}

void RavloAdmobNativeAd::OnUpdate() {
    // Both are tested because Hide can destroy the ad between loading and binding while the flag
    // stays set.
    if (_nativeAdLoaded && _nativeAd) Bind();

    // One picture for each loaded ad: the next one of its list, so that a refresh shows another.
    if (_nativeAd && bigImage && showProductImage && !_bigImageShown) {
        const auto images = _nativeAd->Images();
        if (!images.empty()) {
            // The index carries over from ad to ad, and the lists can differ in length. After
            // showing picture 2 of three it stands at 3, so the next ad starts again at 0.
            if (_bigImageIndex >= static_cast<int>(images.size())) _bigImageIndex = 0;
            bigImage->sprite = images[static_cast<std::size_t>(_bigImageIndex)];
            ++_bigImageIndex;
            _bigImageShown = true;
        }
    }

    // Runs after Bind, so the buttons of a newly bound ad are locked in the same frame if the ad
    // is scrolled partly out of view.
    if (viewPort) {
        const auto port = WorldRect(viewPort);
        const auto holder = WorldRect(nativeAdHolder);
        const bool inside = port && holder && IsVisible(*port, *holder) && !IsApartVisible(*port, *holder);
        LockClick(!inside, true);
    }

    if (autoRefresh && autoRequestInterval > 0 &&
        Time::Now(TimeBase::Real) - _lastAutoRefreshTime >= autoRequestInterval)
        RequestNativeAd(_onAdLoadedCallback, _adPaidCallback);
}

// Two locks are remembered apart, one for the viewport (external) and one for the component
// itself; buttons work only when both are off. With _selfLock set, LockClick(false, true) clears
// the external lock, yet the buttons stay disabled.
void RavloAdmobNativeAd::LockClick(bool isLock, bool isExternal) {
    _lockClick = isLock || (isExternal ? _selfLock : _externalLock);
    for (const Ref<Button>& collider : _elementsCollider) {
        if (!collider) continue;
        collider->SetEnabled(!_lockClick);
        Log::Info("Collider {} is lock: {}", collider->Object().name, isLock ? "True" : "False");
    }
    (isExternal ? _externalLock : _selfLock) = isLock;
}

// True only if the rect lies wholly within the viewport; touching an edge still counts as inside.
bool RavloAdmobNativeAd::IsVisible(const Rect& viewport, const Rect& rect) {
    return rect.min.x >= viewport.min.x && rect.min.y >= viewport.min.y && rect.max.x <= viewport.max.x &&
           rect.max.y <= viewport.max.y;
}

// True if the rect straddles the line of a viewport edge on either axis. With a viewport from 0 to
// 100, a rect from 90 to 120 crosses the edge at 100, while one from 100 to 120 merely touches it
// and doesn't count.
bool RavloAdmobNativeAd::IsApartVisible(const Rect& viewport, const Rect& rect) {
    const auto across = [](float low, float high, float edge) { return low < edge && high > edge; };
    for (int axis = 0; axis < 2; ++axis)
        if (across(rect.min[axis], rect.max[axis], viewport.min[axis]) ||
            across(rect.min[axis], rect.max[axis], viewport.max[axis]))
            return true;
    return false;
}

} // namespace Ravlo
