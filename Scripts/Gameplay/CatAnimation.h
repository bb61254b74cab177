/*
 * Declares a cat whose clip names come from serialized fields, so that one class can serve
 * skeletons with different clips. The left and right calls share one private method per event and
 * differ only in the mirroring they pass.
 */
#pragma once

#include "Engine/Scene/SceneObject.h"
#include "Scripts/Namespace.h"

namespace Engine {
class Skeleton;
}

namespace Borvane {

/// A cat played as a skeleton by its named animations, as the gacha shows one.
class CatAnimation final : public Component {
public:
    static void Describe(TypeBuilder<CatAnimation>& type);

    void DoInitialize();
    void PlayGachaShowUp();
    void ShowShadow(bool show);
    void ScaleTime(float scale);
    void ChangeSkin(const std::string& name);
    void PlayJump();
    void PlayLandingCenter();
    void PlayLandingLeft() { PlayLandingSide(false); }
    void PlayLandingRight() { PlayLandingSide(true); }
    // Mirrored the opposite way to landings: here left is the flipped side, while for a landing
    // right is.
    void PlayHitLeft() { PlayHit(true); }
    void PlayHitRight() { PlayHit(false); }
    void PlayRocketStandby();
    void PlayRocketJump();
    void PlayRocketGetOut();

private:
    void PlayLandingSide(bool flipped);
    void PlayHit(bool flipped);

    Ref<SceneObject> shadow;
    Ref<Engine::Skeleton> skeletonAnimation;
    std::string idleAnimationName;
    std::string jumpAnimationName;
    std::string landCenterAnimationName;
    std::string landSideAnimationName;
    std::string hitAnimationName;
    std::string rocketStandbyAnimationName;
    std::string rocketJumpAnimationName;
    std::string rocketGetOutAnimationName;
    std::string gachaShowUpAnimationName;
    // The skeleton that is actually played; DoInitialize copies it from the serialized
    // skeletonAnimation.
    Ref<Engine::Skeleton> skeleton;
};

} // namespace Borvane
