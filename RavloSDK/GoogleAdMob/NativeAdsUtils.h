#pragma once

#include "RavloSDK/GoogleAdMob/RavloAdmobNativeAd.h"

namespace Ravlo {

/// Locks and unlocks the clicks of every native-ad view in the loaded scenes, shown or not.
class NativeAdsUtils {
public:
    static void LockClickAllAds();
    static void UnLockClickAllAds();
    /// Leaves those alone.
    static void LockClickOther(const std::vector<Ref<RavloAdmobNativeAd>>& excludes);
    static void LockClickOther(const Ref<RavloAdmobNativeAd>& exclude);
};

} // namespace Ravlo
