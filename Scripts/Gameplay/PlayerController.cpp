/*
 * Runs the cat's jump and sorts its contacts with blocks into landings and hits. DoInitialize
 * resets the body, Begin installs the callbacks and makes the cat ready, and Jump launches it.
 * OnPhysicsStep finds the top and suspends gravity for a moment before the faster drop.
 * OnCollision passes block contacts to TestContact, which reports a landing through
 * succeededCallback, or a hit through shieldCallback and then failedCallback. Landing is a
 * separate call that restores the jump gravity and picks the clip and effects. After a failure the
 * cat stays unready until Continue or Begin.
 */
#include "Scripts/Gameplay/PlayerController.h"

#include "Engine/Animation/Tweens.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics/Rigidbody.h"
#include "Scripts/Gameplay/Block.h"
#include "Scripts/Gameplay/CharactertAnimation.h"
#include "Scripts/Gameplay/ParticleEffect.h"
#include "Scripts/Managers/BackgroundManager.h"
#include "Scripts/Managers/TofuManager.h"
#include "Scripts/SoundSystem/SoundManager.h"

namespace Borvane {
namespace {

constexpr std::string_view BlockLayer = "Tofu";
/// What an unabsorbed hit throws the cat off with.
constexpr float HitImpulse = 10;

} // namespace

void PlayerController::Describe(TypeBuilder<PlayerController>& type) {
    type.Field("defaultJumpPower", &PlayerController::defaultJumpPower)
        .Field("defaultJumpGravityScale", &PlayerController::defaultJumpGravityScale)
        .Field("defaultDropGravityScale", &PlayerController::defaultDropGravityScale)
        .Field("airDelayTime", &PlayerController::airDelayTime)
        .Field("avatarPivot", &PlayerController::avatarPivot)
        .Field("landingCenterEffect", &PlayerController::landingCenterEffect)
        .Field("landingEffect", &PlayerController::landingEffect)
        .Field("shieldBreakEffect", &PlayerController::shieldBreakEffect)
        .Field("feverEffectArray", &PlayerController::feverEffectArray)
        .Field("rocketEffect", &PlayerController::rocketEffect)
        .Field("rocket", &PlayerController::rocket)
        .Field("shieldEffect", &PlayerController::shieldEffect)
        .Field("animator", &PlayerController::animator);
}

void PlayerController::OnCreate() {
    // The object must carry a Rigidbody: apart from Velocity, the methods use body without testing
    // it.
    body = Object().GetComponent<Rigidbody>();
    collider = Object().GetComponent<BoxCollider>();
    if (collider) collider->onCollision += {this, &PlayerController::OnCollision};
    jumpPower = defaultJumpPower;
}

Vec2 PlayerController::Velocity() const {
    return body ? body->Velocity() : Vec2(0);
}

float PlayerController::FootOffset() const {
    // A collider 2 high with its centre 0.8 above the origin reaches 0.2 below it, so the result
    // is 0.2.
    return collider ? collider->size.y / 2 - collider->offset.y : 0;
}

void PlayerController::DoInitialize(const SkinData& skin) {
    // A pending air delay would otherwise fire after the reset and set the drop gravity.
    jumpDelay.Kill();
    // Stops a rocket rise still under way, which would carry the cat off from the start position.
    Tweens::Kill(&Object());
    ShowRocket(false);
    body->SetVelocity({0, 0});
    body->type = BodyType::Dynamic;
    body->gravityScale = defaultJumpGravityScale;
    KeepOnAxis(true);
    previousVelocityY = body->Velocity().y;
    isJumping = false;
    GetTransform().SetPosition({0, 0, 0});
    if (avatarPivot)
        for (const Ref<SceneObject>& child : avatarPivot->Children()) child->Destroy();
    ChangeAvatar(skin);
    jumpPower = defaultJumpPower;
}

void PlayerController::Begin(Callback<> ground, Callback<> succeeded, Callback<> failed, Callback<> continued,
                             std::function<bool()> shield) {
    groundLandingCallback = std::move(ground);
    succeededCallback = std::move(succeeded);
    failedCallback = std::move(failed);
    continueCallback = std::move(continued);
    shieldCallback = std::move(shield);
    lastLandingFrameCount = 0;
    isFever = false;
    isWaitingRevive = false;
    // Until this is set, TestContact ignores side hits, so nothing can fail before the callbacks
    // are in place.
    isReady = true;
}

void PlayerController::Jump() {
    if (isJumping) return;
    // Lets OnPhysicsStep look for the top again; it does so once per jump.
    jumpDelayed = false;
    isJumping = true;
    body->AddForce({0, jumpPower});
    if (animator) animator->PlayJump();
    PlaySound(isFever ? "combo_jump" : "jump");
}

void PlayerController::OnPhysicsStep() {
    if (!isJumping || jumpDelayed) return;
    const float vy = body->Velocity().y;
    // The top is the first step on which the speed turns negative: 0.6 then -0.4 counts, but 0.6
    // then 0.2 does not, nor does -0.4 then -1.4.
    const bool passedTop = vy < 0 && previousVelocityY >= 0;
    if (passedTop) {
        jumpDelayed = true;
        // With no gravity the cat keeps only the slight downward speed it has just gained, and so
        // seems to hang until EndAirDelay.
        body->gravityScale = 0;
        jumpDelay = Tweens::DelayedCall(airDelayTime, {this, &PlayerController::EndAirDelay});
    }
    previousVelocityY = vy;
}

void PlayerController::EndAirDelay() {
    body->gravityScale = defaultDropGravityScale;
}

void PlayerController::OnCollision(const Collision& collision) {
    if (!collision.other) return;
    if (collision.other->Layer() == BlockLayer) {
        // Repeated contact with the block the cat is standing on is dropped; after a jump, the
        // same block is tested again.
        if (isJumping || collision.other != lastLandedTofu) TestContact(collision);
    } else if (groundLandingCallback) {
        groundLandingCallback();
    }
    // Cleared last, because TestContact reads it to tell a landing from mere resting contact.
    isJumping = false;
}

void PlayerController::TestContact(const Collision& collision) {
    const Ref<BoxCollider> other = collision.other;
    const Ref<Block> block = other->Object().GetComponentInParents<Block>();
    const Vec3 position = GetTransform().Position();
    previousYPosition = position.y;

    const Rect bounds = other->Bounds();
    // Only the cat's origin is compared, not its collider. For a block with its top at 3 and sides
    // at -1 and 1, an origin at (0, 3.1) has landed, while (0, 2.9) and (1, 3.1) are hits.
    const bool isHit = position.y < bounds.max.y || position.x <= bounds.min.x || position.x >= bounds.max.x;
    if (!isHit) {
        if (!isJumping) return;
        // The number changes only for a new block that is not the default one, and is read before
        // succeededCallback runs: a landed count of 4 gives 5. Landing on the same block again
        // still reports success but keeps the old number.
        if (other != lastLandedTofu && block != BackgroundManager::I().DefaultTofu())
            lastLandingFrameCount = TofuManager::I().LandedTofuCount() + 1;
        lastLandedTofu = other;
        if (succeededCallback) succeededCallback();
        return;
    }

    // One failure is enough: later contacts of the thrown cat, or those during the wait for a
    // revive, are ignored.
    if (isWaitingRevive || !isReady) return;
    PlaySound("cat_hit");
    PlaySound("moew_hit");
    const Vec2 point = collision.points.empty() ? bounds.Center() : collision.points.front();
    // A contact at x -0.5 with the cat at 0 came from the left, so an unabsorbed hit pushes the
    // cat to the right. With no contact points, the block's centre decides.
    const bool fromLeft = point.x < position.x;
    // Asked only for hits that count, and a true answer means the hit was absorbed.
    if (shieldCallback && shieldCallback()) {
        // The block was sent back; the cat keeps its place on the axis.
        if (animator) fromLeft ? animator->PlayLandingRight() : animator->PlayLandingLeft();
        if (block) fromLeft ? block->PlayHitRight() : block->PlayHitLeft();
        // Drops the sideways speed but keeps the vertical one, so a jump or fall carries on.
        body->SetVelocity({0, body->Velocity().y});
        GetTransform().SetPosition({0, position.y, position.z});
        return;
    }
    // The lock on x has to go first, or the sideways impulse could not move the cat.
    KeepOnAxis(false);
    if (animator) fromLeft ? animator->PlayHitLeft() : animator->PlayHitRight();
    body->AddImpulse({fromLeft ? HitImpulse : -HitImpulse, 0});
    if (block) fromLeft ? block->PlayHitRight() : block->PlayHitLeft();
    // Set before the callback, so that a Continue called from inside it is not undone here.
    isReady = false;
    if (failedCallback) failedCallback();
}

void PlayerController::Landing(eLandingType type, float, bool isAlreadyLanded) {
    // Ends the zero or drop gravity of the last fall, so the next jump rises under its usual
    // scale.
    body->gravityScale = defaultJumpGravityScale;
    PlaySound("landing");
    switch (type) {
    case eLandingType::Just:
        if (animator) animator->PlayLandingCenter();
        break;
    case eLandingType::Center:
        if (animator) animator->PlayLandingCenter();
        if (!isAlreadyLanded) {
            Play(landingCenterEffect);
            PlaySound("perfect_jump");
            Play(landingEffect);
        }
        // This case has already played landingEffect itself; leaving here keeps the shared line
        // below from playing it twice.
        return;
    case eLandingType::Left:
        if (animator) animator->PlayLandingLeft();
        break;
    case eLandingType::Right:
        if (animator) animator->PlayLandingRight();
        break;
    }
    if (!isAlreadyLanded) Play(landingEffect);
}

void PlayerController::BeginFever() {
    // A repeated call would play the opening sound again.
    if (isFever) return;
    for (const Ref<SceneObject>& effect : feverEffectArray)
        if (effect) effect->SetActive(true);
    PlaySound("begin_fever");
    isFever = true;
}

void PlayerController::EndFever() {
    if (!isFever) return;
    isFever = false;
    for (const Ref<SceneObject>& effect : feverEffectArray)
        if (effect) effect->SetActive(false);
}

void PlayerController::ShieldContinue() {
    openingShield = true;
    if (shieldEffect) shieldEffect->SetActive(true);
}

void PlayerController::ShieldGo() {
    openingShield = false;
    if (shieldEffect) shieldEffect->SetActive(false);
    Play(shieldBreakEffect);
}

void PlayerController::EndWaitRevive() {
    isWaitingRevive = false;
    body->gravityScale = 1;
}

void PlayerController::Continue() {
    isReady = true;
    body->type = BodyType::Dynamic;
    body->SetVelocity({0, 0});
    body->gravityScale = defaultJumpGravityScale;
    // Puts back the lock on x that the hit released.
    KeepOnAxis(true);
    // The height of the hit may lie below the top, when the cat touched a lower block as it fell.
    const float top = TofuManager::I().TowerTop() + FootOffset();
    // With the hit at 4.1, the tower top at 5 and a foot offset of 0.2, the cat is placed at 5.2,
    // its collider's bottom resting on the top.
    GetTransform().SetPosition({0, std::max(previousYPosition, top), 0});
    previousVelocityY = body->Velocity().y;
    ShowRocket(false);
    if (animator) animator->PlayLandingCenter();
    // Called last, so the listener finds the cat already placed and ready.
    if (continueCallback) continueCallback();
}

void PlayerController::StandbyRocket() {
    if (animator) animator->PlayRocketStandby();
}

void PlayerController::RocketContinue(float jumpHeight, float jumpTime, Callback<> completeCallback) {
    rocketCompleteCallback = std::move(completeCallback);
    // The height is relative: from y 3, a jumpHeight of 10 ends at 13. The body and the visuals
    // change only when the tween starts.
    Tweens::Move(&Object(), Axis::Y, jumpHeight, jumpTime)
        .SetRelative()
        .OnStart({this, &PlayerController::OnRocketStart})
        .OnComplete({this, &PlayerController::OnRocketComplete});
}

void PlayerController::OnRocketStart() {
    PlaySound("rocket");
    // A static body is not moved by gravity or forces, which would otherwise work against the
    // tween.
    body->type = BodyType::Static;
    if (animator) animator->PlayRocketJump();
    ShowRocket(true);
    // Blocks Jump during the flight and lets the block met afterwards count as a landing.
    isJumping = true;
}

void PlayerController::OnRocketComplete() {
    // Runs while the body is still static; only after it does physics take over, from a
    // standstill.
    if (rocketCompleteCallback) rocketCompleteCallback();
    body->type = BodyType::Dynamic;
    body->SetVelocity({0, 0});
    if (animator) animator->PlayRocketThrow();
    ShowRocket(false);
}

void PlayerController::ShowRocket(bool show) {
    if (rocketEffect) rocketEffect->SetActive(show);
    if (rocket) rocket->SetActive(show);
}

void PlayerController::ChangeAvatar(const SkinData& skin) {
    // The skin loads as a task that nobody waits for, so the new cat may appear some frames after
    // this returns.
    if (animator) animator->ChangeSkin(skin.prefabName).Forget();
}

void PlayerController::Play(const Ref<ParticleEffect>& effect) {
    if (effect) effect->Play(true);
}

void PlayerController::PlaySound(std::string_view name) {
    SoundManager::I().PlaySound(name);
}

void PlayerController::KeepOnAxis(bool keep) {
    body->constraints.x = keep;
    // Rotation stays locked whatever is passed, so even a cat thrown off by a hit does not tumble.
    body->constraints.rotation = true;
}

} // namespace Borvane
