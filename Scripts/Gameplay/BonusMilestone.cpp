/*
 * Shows a bag with its reward and plays a burst when it is hidden. Hide takes the bag away at once
 * but leaves the object active, and OnAnimationComplete deactivates it when the break animation
 * ends. Spawn restores both, so the same object can be used again.
 */
#include "Scripts/Gameplay/BonusMilestone.h"

#include "Engine/Animation/Skeleton.h"
#include "Engine/Render/WorldLabel.h"

#include <fmt/core.h>

namespace Borvane {

void BonusMilestone::Describe(TypeBuilder<BonusMilestone>& type) {
    type.Field("skeletonAnimation", &BonusMilestone::skeletonAnimation)
        .Field("idleAnimationName", &BonusMilestone::idleAnimationName)
        .Field("breakAnimationName", &BonusMilestone::breakAnimationName)
        .Field("coinBag", &BonusMilestone::coinBag)
        .Field("amountText", &BonusMilestone::amountText);
}

void BonusMilestone::OnCreate() {
    if (skeletonAnimation) skeletonAnimation->onComplete += {this, &BonusMilestone::OnAnimationComplete};
}

void BonusMilestone::OnAnimationComplete(const std::string& name) {
    // The end of the idle animation can arrive here as well, and must not hide the object.
    if (name == breakAnimationName) Object().SetActive(false);
}

void BonusMilestone::Spawn(float x, float y, float z, int reward) {
    if (amountText) amountText->text = fmt::format("{0}", reward);
    if (coinBag) coinBag->SetActive(true);
    GetTransform().SetPosition({x, y, z});
    Object().SetActive(true);
    if (skeletonAnimation) skeletonAnimation->SetAnimation(idleAnimationName, false);
}

void BonusMilestone::Hide() {
    if (skeletonAnimation) skeletonAnimation->SetAnimation(breakAnimationName, false);
    if (coinBag) coinBag->SetActive(false);
}

bool BonusMilestone::IsBagShown() const {
    // While the burst plays the object is still active, so the bag's own state decides; without a
    // bag, the object's state does.
    return Object().IsActive() && (!coinBag || coinBag->IsActiveSelf());
}

} // namespace Borvane
