#pragma once

#include "Engine/Core/Signal.h"
#include "Engine/Scene/Component.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/RectTransform.h"
#include "RavloSDK/Namespace.h"
#include "Services/IAdNetwork.h"

namespace Ravlo {

/// One native ad, drawn by the app's own elements. Touching a registered element counts as a click, so the view can
/// lock its elements: overlays lock it, and so does a scroll area while it is not wholly in sight.
class RavloAdmobNativeAd final : public Component {
public:
    static void Describe(TypeBuilder<RavloAdmobNativeAd>& type);

    /// Every view hides on it; nothing raises it.
    static Signal<>& OnBuyNoAds();

    /// Keeps both callbacks, which a later call replaces, and requests one ad unless one is on its way.
    void RequestNativeAd(Callback<> onAdLoaded, Callback<> onAdPaid);
    void Hide();
    Task<> Initialize();
    void LockClick(bool isLock, bool isExternal);
    void SetViewPort(Ref<RectTransform> viewPort) { this->viewPort = std::move(viewPort); }
    void Destroy();

    /// Wholly inside the viewport, edges included.
    static bool IsVisible(const Rect& viewport, const Rect& rect);
    /// Across one of the viewport's edges.
    static bool IsApartVisible(const Rect& viewport, const Rect& rect);

    bool IsClickLocked() const { return _lockClick; }
    const std::vector<Ref<Button>>& ElementColliders() const { return _elementsCollider; }

    std::string placement;
    Ref<RectTransform> nativeAdHolder;
    bool requestOnAwake = false;
    bool autoRefresh = false;
    float autoRequestInterval = 0;
    Ref<Label> adHeadlineText;
    Ref<Image> adAttributionTag;
    bool useProvideAdChoicesIcon = true;
    Ref<Image> adChoicesIcon;
    bool useProvideAdCTAText = true;
    Ref<Label> adCTAText;
    Ref<Image> iconBG;
    bool showAdvertiserLogo = false;
    Ref<Image> adIcon;
    bool showProductImage = false;
    Ref<Image> bigImage;
    bool showAdvertiser = false;
    Ref<Label> adAdvertiserText;
    bool showBodyText = false;
    Ref<Label> adBodyText;
    bool showStoreText = false;
    Ref<Label> adStoreText;
    bool showPriceText = false;
    Ref<Label> adPriceText;
    bool showStar = false;
    Ref<SceneObject> starTextObject;
    Ref<Label> starText;
    Ref<RectTransform> viewPort;

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnUpdate() override;

    Task<> Request();
    void Loaded(std::shared_ptr<Services::NativeAd> ad, const std::string& error);
    void Paid(const Services::AdValue& value);
    void Bind();
    void Register(Services::NativeAdElement element, SceneObject& object);
    void DestroyAd();

    bool _initializing = false;
    bool _initialized = false;
    bool _requestingAd = false;
    bool _nativeAdLoaded = false;
    std::shared_ptr<Services::NativeAd> _nativeAd;
    std::string _nativeId;
    Callback<> _adPaidCallback;
    Callback<> _onAdLoadedCallback;
    int _bigImageIndex = 0;
    /// The picture shown for the ad that is held; it advances once per loaded ad.
    bool _bigImageShown = false;
    bool _lockClick = false;
    bool _externalLock = false;
    bool _selfLock = false;
    std::vector<Ref<Button>> _elementsCollider;
    double _lastAutoRefreshTime = 0;
};

} // namespace Ravlo
