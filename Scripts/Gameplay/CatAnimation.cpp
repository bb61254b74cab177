/*
 * Turns game events into skeleton clips and a shadow that is shown or hidden to match.
 * DoInitialize must run first, because the methods play through skeleton, which is empty until
 * then. Landings and the gacha entrance queue the idle clip behind their own, while jumps, hits
 * and rocket clips queue nothing and last until another call replaces them.
 */
#include "Scripts/Gameplay/CatAnimation.h"

#include "Engine/Animation/Skeleton.h"

namespace Borvane {

void CatAnimation::Describe(TypeBuilder<CatAnimation>& type) {
    type.Field("shadow", &CatAnimation::shadow)
        .Field("skeletonAnimation", &CatAnimation::skeletonAnimation)
        .Field("idleAnimationName", &CatAnimation::idleAnimationName)
        .Field("jumpAnimationName", &CatAnimation::jumpAnimationName)
        .Field("landCenterAnimationName", &CatAnimation::landCenterAnimationName)
        .Field("landSideAnimationName", &CatAnimation::landSideAnimationName)
        .Field("hitAnimationName", &CatAnimation::hitAnimationName)
        .Field("rocketStandbyAnimationName", &CatAnimation::rocketStandbyAnimationName)
        .Field("rocketJumpAnimationName", &CatAnimation::rocketJumpAnimationName)
        .Field("rocketGetOutAnimationName", &CatAnimation::rocketGetOutAnimationName)
        .Field("gachaShowUpAnimationName", &CatAnimation::gachaShowUpAnimationName);
}

void CatAnimation::DoInitialize() {
    // Before this runs, the calls below can still switch the shadow but play no clip.
    skeleton = skeletonAnimation;
}

void CatAnimation::PlayGachaShowUp() {
    if (!skeleton) return;
    skeleton->SetAnimation(gachaShowUpAnimationName, false);
    // Without an idle to follow, the cat would stand frozen once it has shown itself.
    if (!idleAnimationName.empty()) skeleton->QueueAnimation(idleAnimationName, true);
}

void CatAnimation::ShowShadow(bool show) {
    if (shadow) shadow->SetActive(show);
}

void CatAnimation::ScaleTime(float scale) {
    if (skeleton) skeleton->SetTimeScale(scale);
}

void CatAnimation::ChangeSkin(const std::string& name) {
    if (skeleton) skeleton->SetSkin(name);
}

void CatAnimation::PlayJump() {
    // Done ahead of the skeleton test, so the shadow follows the jump even for a cat with no
    // skeleton.
    ShowShadow(false);
    if (skeleton) skeleton->SetAnimation(jumpAnimationName, false);
}

void CatAnimation::PlayLandingCenter() {
    ShowShadow(true);
    if (!skeleton) return;
    skeleton->SetAnimation(landCenterAnimationName, false);
    // Queued after the landing clip is set, so that idle follows it instead of replacing it.
    skeleton->QueueAnimation(idleAnimationName, true);
}

void CatAnimation::PlayLandingSide(bool flipped) {
    ShowShadow(true);
    if (!skeleton) return;
    skeleton->SetAnimation(landSideAnimationName, false);
    skeleton->QueueAnimation(idleAnimationName, true);
    // One side clip serves both directions by mirroring. The flip then stays until the next side
    // landing or hit, as no other method here sets it.
    skeleton->SetFlipX(flipped);
}

void CatAnimation::PlayHit(bool flipped) {
    ShowShadow(false);
    if (!skeleton) return;
    skeleton->SetAnimation(hitAnimationName, false);
    skeleton->SetFlipX(flipped);
}

void CatAnimation::PlayRocketStandby() {
    // The rocket jump and the getting out leave the shadow alone, so it stays hidden until a
    // landing shows it.
    ShowShadow(false);
    if (skeleton) skeleton->SetAnimation(rocketStandbyAnimationName, false);
}

void CatAnimation::PlayRocketJump() {
    if (skeleton) skeleton->SetAnimation(rocketJumpAnimationName, true);
}

void CatAnimation::PlayRocketGetOut() {
    if (skeleton) skeleton->SetAnimation(rocketGetOutAnimationName, false);
}

} // namespace Borvane
