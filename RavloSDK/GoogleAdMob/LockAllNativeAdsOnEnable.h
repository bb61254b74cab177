#pragma once

#include "RavloSDK/GoogleAdMob/RavloAdmobNativeAd.h"

namespace Ravlo {

/// Sits on an overlay: while it is shown, the native ads below it take no clicks, but for its excludes. The overlay
/// that was shown last among those still shown decides.
class LockAllNativeAdsOnEnable final : public Component {
public:
    static void Describe(TypeBuilder<LockAllNativeAdsOnEnable>& type);

    void LockClickOther();
    void AddRuntimeNativeAds(const std::vector<Ref<RavloAdmobNativeAd>>& views);

    std::vector<Ref<RavloAdmobNativeAd>> Excludes;

private:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Ravlo
