/*
 * Shows a flash for a short time, through the one instance that registered itself on creation.
 */
#include "Scripts/Gameplay/BlastFX.h"

#include "Engine/Animation/Tweens.h"
#include "Engine/Core/Statics.h"

namespace Borvane {
namespace {

struct Current {
    Ref<BlastFX> instance;
};

constexpr float FlashTime = 0.12f;

} // namespace

Ref<BlastFX> BlastFX::Instance() {
    return Static<Current>().instance;
}

void BlastFX::Flash() {
    Object().SetActive(true);
    Tweens::DelayedCall(FlashTime, {this, &BlastFX::Hide});
}

void BlastFX::OnCreate() {
    Static<Current>().instance = this;
    Object().SetActive(false);
}

void BlastFX::OnDestroy() {
    // A newer instance may have taken the slot, and must keep it when this one goes.
    if (Static<Current>().instance.Get() == this) Static<Current>().instance = {};
}

} // namespace Borvane
