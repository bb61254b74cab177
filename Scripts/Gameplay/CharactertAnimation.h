#pragma once

#include "Engine/Scene/SceneObject.h"
#include "Engine/Tasks/Task.h"
#include "Scripts/Namespace.h"

namespace Engine {
class Animator;
}

namespace Borvane {

/// Drives the animator of the cat that the character wears.
class CharactertAnimation final : public Component {
public:
    static void Describe(TypeBuilder<CharactertAnimation>& type);

    /// Puts on the cat of this template key, in place of the one worn.
    Task<> ChangeSkin(std::string name);

    void PlayJump() { SetTrigger("Jump"); }
    void PlayLandingCenter() { SetTrigger("Landing Center"); }
    void PlayLandingLeft() { SetTrigger("Landing Side"); }
    void PlayLandingRight() { SetTrigger("Landing Side"); }
    void PlayHitLeft() { SetTrigger("Hit"); }
    void PlayHitRight() { SetTrigger("Hit"); }
    void PlayRocketStandby() { SetTrigger("Rocket Standby"); }
    void PlayRocketJump() { SetTrigger("Rocket Jump"); }
    void PlayRocketThrow() { SetTrigger("Rocket Throw"); }
    void PlayGachaShowUp() { SetTrigger("Show Up"); }
    void ScaleTime(float) {}

    Ref<Engine::Animator> Animator() const { return animator; }

private:
    void SetTrigger(const std::string& trigger);

    Ref<Engine::Animator> animator;
    Vec3 size{1};
    /// How many times ChangeSkin has begun.
    int changes = 0;
};

} // namespace Borvane
