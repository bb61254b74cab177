#pragma once

#include "Engine/Scene/Component.h"
#include "RavloSDK/GoogleAdMob/RavloAdmobNativeAd.h"
#include "RavloSDK/IAP/RavloIAPResult.h"
#include "Scripts/Namespace.h"

namespace Borvane {

/// Shows and hides a screen's group of native ads, and keeps them hidden from a player who owns no-ads.
class NativeAdController final : public Component {
public:
    static void Describe(TypeBuilder<NativeAdController>& type);

    void ShowNativeAds() { ShowNativeAds(nativeAds); }
    void HideNativeAds() { HideNativeAds(nativeAds); }
    static void ShowNativeAds(const std::vector<Ref<Ravlo::RavloAdmobNativeAd>>& views);
    static void HideNativeAds(const std::vector<Ref<Ravlo::RavloAdmobNativeAd>>& views);

    std::vector<Ref<Ravlo::RavloAdmobNativeAd>> nativeAds;
    bool _isAutoShowOnAwake = false;
    bool _isAutoShowOnEnable = false;
    bool _isAutoHideOnDisable = false;
    bool _isAutoHideOnDestroy = false;

private:
    /// Hides the views once the player has bought the end of ads.
    void OnPurchaseResult(const Ravlo::RavloIAPResult& result);
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
};

} // namespace Borvane
