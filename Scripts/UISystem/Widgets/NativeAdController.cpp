/*
 * Requests or hides a group of native ads at the points in the component's life that its flags
 * select. Every show goes through the static ShowNativeAds, which hides the views instead if the
 * user has bought no-ads. A purchase listener, held from OnCreate to OnDestroy, hides the
 * component's own group when the remove-ads product is bought.
 */
#include "Scripts/UISystem/Widgets/NativeAdController.h"

#include "Engine/Scene/SceneObject.h"
#include "RavloSDK/IAP/InAppPurchase.h"
#include "RavloSDK/Modules/RavloSupport.h"
#include "Scripts/Managers/GameManager.h"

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
    // Ownership is checked at each call, so the automatic shows respect it too. With no user
    // known, the ads are requested.
    if (user && user->BuyNoAds()) return HideNativeAds(views);
    for (const Ref<RavloAdmobNativeAd>& view : views) {
        // Empty slots in the list are skipped here and when hiding.
        if (!view) continue;
        // The view's object is activated by the callback and not by the request itself. The
        // callback holds its own reference and tests it, because it may run later.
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

void NativeAdController::OnPurchaseResult(const Ravlo::RavloIAPResult& result) {
    const auto& removeAds = GameManager::I().RemoveAdsProduct();
    // Results for other products change nothing, nor does any result while the remove-ads product
    // is not known.
    if (removeAds && result.product.definition.id == removeAds->definition.id) HideNativeAds();
}

void NativeAdController::OnCreate() {
    Ravlo::RavloSupport::IAP().onPurchaseResult += {this, &NativeAdController::OnPurchaseResult};
    if (_isAutoShowOnAwake) ShowNativeAds();
}

void NativeAdController::OnEnable() {
    if (_isAutoShowOnEnable) ShowNativeAds();
}

void NativeAdController::OnDisable() {
    if (_isAutoHideOnDisable) HideNativeAds();
}

void NativeAdController::OnDestroy() {
    // Removed whatever the flags say, so that the purchase event no longer calls this component.
    Ravlo::RavloSupport::IAP().onPurchaseResult -= {this, &NativeAdController::OnPurchaseResult};
    if (_isAutoHideOnDestroy) HideNativeAds();
}

} // namespace Borvane
