#pragma once

#include "Engine/Animation/Tween.h"
#include "Scripts/ObjectPool/PooledObject.h"

namespace Engine {
class ParticleSystem;
}

namespace Borvane {

/// A burst of particles that switches its object off once it has run.
class ParticleEffect final : public PooledObject {
public:
    static void Describe(TypeBuilder<ParticleEffect>& type);

    Ref<Engine::ParticleSystem> ParticleSystem();
    void Play(bool autoHide);
    /// Hides the object after one run of the system, in real time.
    void HideDuration();
    void Hide();

private:
    void OnDestroy() override { hideTween.Kill(); }

    Ref<Engine::ParticleSystem> _particleSystem;
    Tween hideTween;
};

} // namespace Borvane
