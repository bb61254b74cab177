/*
 * Keeps a shared list of the overlays that are shown and lets the last one decide which native ads
 * take clicks. Enabling an overlay appends it and applies its lock. Disabling it hands the
 * decision back to the last one left, or unlocks everything when none is.
 */
#include "RavloSDK/GoogleAdMob/LockAllNativeAdsOnEnable.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Statics.h"
#include "Engine/Scene/SceneObject.h"
#include "RavloSDK/GoogleAdMob/NativeAdsUtils.h"

namespace Ravlo {

namespace {

/// The shown overlays, in the order in which they were shown.
struct Overlays {
    std::vector<Ref<LockAllNativeAdsOnEnable>> _overlays;
};

std::vector<Ref<LockAllNativeAdsOnEnable>>& Shown() {
    auto& shown = Static<Overlays>()._overlays;
    // An overlay can be destroyed while listed; dropping dead references here means callers can
    // use back() without a check.
    std::erase_if(shown, [](const Ref<LockAllNativeAdsOnEnable>& overlay) { return !overlay; });
    return shown;
}

} // namespace

void LockAllNativeAdsOnEnable::Describe(TypeBuilder<LockAllNativeAdsOnEnable>& type) {
    type.Field("Excludes", &LockAllNativeAdsOnEnable::Excludes);
}

void LockAllNativeAdsOnEnable::OnEnable() {
    Shown().push_back(this);
    LockClickOther();
}

void LockAllNativeAdsOnEnable::OnDisable() {
    auto& shown = Shown();
    std::erase(shown, Ref<LockAllNativeAdsOnEnable>(this));
    if (shown.empty()) return NativeAdsUtils::UnLockClickAllAds();
    Log::Info("{}", shown.back()->Object().name);
    // With A and then B shown, hiding B applies A's lock again. Hiding A first leaves B last, and
    // B's lock is merely repeated.
    shown.back()->LockClickOther();
}

void LockAllNativeAdsOnEnable::LockClickOther() {
    if (Excludes.empty()) return NativeAdsUtils::LockClickAllAds();
    // The excludes are unlocked explicitly, because an overlay below may have locked them and
    // NativeAdsUtils does not touch them.
    for (const Ref<RavloAdmobNativeAd>& view : Excludes)
        if (view) view->LockClick(false, false);
    NativeAdsUtils::LockClickOther(Excludes);
}

void LockAllNativeAdsOnEnable::AddRuntimeNativeAds(const std::vector<Ref<RavloAdmobNativeAd>>& views) {
    for (const Ref<RavloAdmobNativeAd>& view : views)
        if (std::ranges::find(Excludes, view) == Excludes.end()) Excludes.push_back(view);
    const auto& shown = Shown();
    // With another overlay on top, the views of this one are locked for now; its own turn in
    // LockClickOther unlocks them.
    const bool decides = shown.empty() || shown.back().Get() == this;
    for (const Ref<RavloAdmobNativeAd>& view : Excludes)
        if (view) view->LockClick(!decides, false);
}

} // namespace Ravlo
