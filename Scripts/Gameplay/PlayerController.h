#pragma once

#include "Engine/Animation/Tween.h"
#include "Engine/Core/Callback.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Tasks/Task.h"
#include "Scripts/Config/SkinConfig.h"
#include "Scripts/Gameplay/eGameState.h"

namespace Engine {
class BoxCollider;
class Rigidbody;
struct Collision;
} // namespace Engine

namespace Borvane {

class CharactertAnimation;
class ParticleEffect;

/// The cat on top of the tower. It jumps on a tap, pauses at the top, and tells from each contact with a block whether
/// it landed or was hit from the side. Its origin stands a little above the bottom of its collider, so that a landing
/// is told apart from a hit by the origin alone.
class PlayerController final : public Component {
public:
    static void Describe(TypeBuilder<PlayerController>& type);

    /// Back to the start, wearing this cat.
    void DoInitialize(const SkinData& skin);
    void Begin(Callback<> ground, Callback<> succeeded, Callback<> failed, Callback<> continued,
               std::function<bool()> shield);
    void Jump();
    void Landing(eLandingType type, float diff, bool isAlreadyLanded);
    void BeginFever();
    void EndFever();
    void ShieldContinue();
    void ShieldGo();
    void WaitRevive() { isWaitingRevive = true; }
    void EndWaitRevive();
    void PreContinue() {}
    /// Stands again on top of the tower, after a revive.
    void Continue();
    void StandbyRocket();
    void RocketContinue(float jumpHeight, float jumpTime, Callback<> completeCallback);
    void ChangeAvatar(const SkinData& skin);
    void ChangeJumpPower(float value) { jumpPower = value; }

    float DefaultJumpPower() const { return defaultJumpPower; }
    bool IsJumping() const { return isJumping; }
    bool IsReady() const { return isReady; }
    bool IsFever() const { return isFever; }
    bool OpeningShield() const { return openingShield; }
    int LastLandingFrameCount() const { return lastLandingFrameCount; }
    Vec2 Velocity() const;
    Ref<CharactertAnimation> Animation() const { return animator; }
    /// How far the origin stands above the bottom of the collider.
    float FootOffset() const;

private:
    void OnCreate() override;
    void OnDestroy() override { jumpDelay.Kill(); }
    void OnPhysicsStep() override;
    void OnCollision(const Collision& collision);
    void TestContact(const Collision& collision);
    void EndAirDelay();
    void OnRocketStart();
    void OnRocketComplete();
    void ShowRocket(bool show);
    void Play(const Ref<ParticleEffect>& effect);
    void PlaySound(std::string_view name);
    void KeepOnAxis(bool keep);

    Ref<Engine::Rigidbody> body;
    Ref<Engine::BoxCollider> collider;
    float defaultJumpPower = 700;
    float defaultJumpGravityScale = 5;
    float defaultDropGravityScale = 7;
    float airDelayTime = 0.14f;
    Ref<SceneObject> avatarPivot;
    Ref<ParticleEffect> landingCenterEffect;
    Ref<ParticleEffect> landingEffect;
    Ref<ParticleEffect> shieldBreakEffect;
    std::vector<Ref<SceneObject>> feverEffectArray;
    Ref<SceneObject> rocketEffect;
    Ref<SceneObject> rocket;
    Ref<SceneObject> shieldEffect;
    Ref<CharactertAnimation> animator;

    Callback<> groundLandingCallback;
    Callback<> succeededCallback;
    Callback<> failedCallback;
    Callback<> continueCallback;
    std::function<bool()> shieldCallback;
    Callback<> rocketCompleteCallback;

    bool isReady = false;
    bool isJumping = false;
    bool isFever = false;
    bool isWaitingRevive = false;
    float jumpPower = 0;
    int lastLandingFrameCount = 0;
    Ref<Engine::BoxCollider> lastLandedTofu;
    bool openingShield = false;
    float previousVelocityY = 0;
    float previousYPosition = 0;
    bool jumpDelayed = false;
    Tween jumpDelay;
};

} // namespace Borvane
