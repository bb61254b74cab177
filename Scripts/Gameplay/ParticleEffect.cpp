/*
 * Plays a particle system on a pooled object and, if asked, schedules the object's switching off
 * after the system's duration.
 */
#include "Scripts/Gameplay/ParticleEffect.h"

#include "Engine/Animation/Tweens.h"
#include "Engine/Render/ParticleSystem.h"

namespace Borvane {

void ParticleEffect::Describe(TypeBuilder<ParticleEffect>& type) {
    type.Extends<PooledObject>();
}

Ref<ParticleSystem> ParticleEffect::ParticleSystem() {
    if (!_particleSystem) _particleSystem = Object().GetComponent<Engine::ParticleSystem>();
    return _particleSystem;
}

void ParticleEffect::Play(bool autoHide) {
    // Comes first because an earlier run may have left the object switched off.
    Object().SetActive(true);
    if (const Ref<Engine::ParticleSystem> system = ParticleSystem()) system->Play();
    if (autoHide) HideDuration();
}

void ParticleEffect::HideDuration() {
    const Ref<Engine::ParticleSystem> system = ParticleSystem();
    // Without a system the delay is 0, so the object does not linger.
    hideTween = Tweens::DelayedCall(system ? system->duration : 0, {this, &ParticleEffect::Hide});
}

void ParticleEffect::Hide() {
    Object().SetActive(false);
}

} // namespace Borvane
