/*
 * Sets the click lock on native-ad views, which it looks up in the scenes on each call, so views
 * created since the last call are included.
 */
#include "RavloSDK/GoogleAdMob/NativeAdsUtils.h"

#include "Engine/Scene/World.h"

namespace Ravlo {

namespace {

// Inactive views count too, so one that is activated later already carries its lock.
std::vector<Ref<RavloAdmobNativeAd>> AllViews() {
    return World::FindAll<RavloAdmobNativeAd>(Include::Inactive);
}

} // namespace

void NativeAdsUtils::LockClickAllAds() {
    for (const Ref<RavloAdmobNativeAd>& view : AllViews()) view->LockClick(true, false);
}

void NativeAdsUtils::UnLockClickAllAds() {
    for (const Ref<RavloAdmobNativeAd>& view : AllViews()) view->LockClick(false, false);
}

void NativeAdsUtils::LockClickOther(const std::vector<Ref<RavloAdmobNativeAd>>& excludes) {
    // An excluded view keeps the lock state it had; a caller that wants it clickable has to unlock
    // it itself.
    for (const Ref<RavloAdmobNativeAd>& view : AllViews())
        if (std::ranges::find(excludes, view) == excludes.end()) view->LockClick(true, false);
}

void NativeAdsUtils::LockClickOther(const Ref<RavloAdmobNativeAd>& exclude) {
    LockClickOther(std::vector{exclude});
}

} // namespace Ravlo
