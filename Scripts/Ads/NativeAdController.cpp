/*
 * Requests or hides a set of native ad views, by call or at the points of the component's life
 * that its flags select. A user who has bought the removal of ads gets the views hidden instead of
 * requested.
 */
#include "Scripts/Ads/NativeAdController.h"

#include "Engine/Scene/SceneObject.h"
#include "RavloSDK/Modules/RavloSupport.h"

namespace Borvane {

using Ravlo::RavloAdmobNativeAd;

void NativeAdController::Describe(TypeBuilder<NativeAdController>& type) {
    type.Field("nativeAds", &NativeAdController::nativeAds)
        .Field("_isAutoShowOnAwake", &NativeAdController::_isAutoShowOnAwake)
        .Field("_isAutoShowOnEnable", &NativeAdController::_isAutoShowOnEnable)
        .Field("_isAutoHideOnDisable", &NativeAdController::_isAutoHideOnDisable)
        .Field("_isAutoHideOnDestroy", &NativeAdController::_isAutoHideOnDestroy);
}

void NativeAdController::ShowNativeAds(const std::vector<Ref<RavloAdmobNativeAd>>& views) {
    const Ref<Ravlo::RavloUser> user = Ravlo::RavloSupport::GetUser();
    // Without a user the ads are still requested, since only a known purchase turns them off.
    if (user && user->BuyNoAds()) return HideNativeAds(views);
    for (const Ref<RavloAdmobNativeAd>& view : views) {
        if (!view) continue;
        // The view's object is activated only once the ad has arrived. The callback holds a Ref
        // and tests it, because the object may be gone by then.
        view->RequestNativeAd({view.Get(),
                               [object = Ref(view->Object())] {
                                   if (object) object->SetActive(true);
                               }},
                              {});
    }
}

void NativeAdController::HideNativeAds(const std::vector<Ref<RavloAdmobNativeAd>>& views) {
    for (const Ref<RavloAdmobNativeAd>& view : views)
        if (view) view->Hide();
}

void NativeAdController::OnCreate() {
    if (_isAutoShowOnAwake) ShowNativeAds();
}

void NativeAdController::OnEnable() {
    if (_isAutoShowOnEnable) ShowNativeAds();
}

void NativeAdController::OnDisable() {
    if (_isAutoHideOnDisable) HideNativeAds();
}

void NativeAdController::OnDestroy() {
    if (_isAutoHideOnDestroy) HideNativeAds();
}

} // namespace Borvane
