/*
 * Moves a block along x in physics steps until it reaches the axis, is stopped from outside, or
 * leaves again after Reflect. DoInitialize picks the side, speed, board and skin, and
 * OnPhysicsStep does the moving for as long as isMoving is set. The skin comes from an
 * asynchronous load and may arrive when the block is already under way.
 */
#include "Scripts/Gameplay/Block.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Animation/Tweens.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Time.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics/Rigidbody.h"
#include "Scripts/Gameplay/BlastFX.h"
#include "Scripts/Gameplay/ScrollBackground.h"
#include "Scripts/Gameplay/TofuBoard.h"
#include "Scripts/Managers/BackgroundManager.h"
#include "Scripts/Managers/DataTableManager.h"
#include "Scripts/Managers/TofuBoardManager.h"
#include "Scripts/SaveGame/GameSave.h"
#include "Scripts/Utilities/MathUtilities.h"

namespace Borvane {
namespace {

/// What a rocket run's block is multiplied by: about 50 units a second.
constexpr float RocketRunSpeed = 0.05005005f;
constexpr float RocketRunMultiple = 999;

// An empty suffix loads the plain prefab, while nullopt means that the type gets no skin from
// LoadSkin.
std::optional<std::string_view> SkinSuffix(ePlatformType type) {
    switch (type) {
    case ePlatformType::Default: return "";
    case ePlatformType::Avatar: return "_Character";
    case ePlatformType::Rocket: return "_Rocket";
    case ePlatformType::Shield: return "_Shield";
    case ePlatformType::PetEgg: return "_PetEgg";
    }
    return std::nullopt;
}

} // namespace

void Block::Describe(TypeBuilder<Block>& type) {
    type.Extends<FlyingObject>().Field("collider", &Block::collider).Field("graphic", &Block::graphic);
}

void Block::DoInitialize(const SpawnData* spawnData, int sortingOrder, ePlatformType type, float speedMultiple,
                         Callback<> stopCenter, Vec3 rightPosition) {
    // The base class is given stopCenter before it is moved from below; the other order would pass
    // on a moved-from callback.
    FlyingObject::DoInitialize(spawnData, sortingOrder, type, speedMultiple, stopCenter, rightPosition);
    isAlreadyLanded = false;
    if (rigidbody) rigidbody->constraints = Constraints::FreezeAll();
    stopCenterCallback = std::move(stopCenter);

    if (spawnData) {
        bool moveRight = false;
        switch (spawnData->spawnPositionType) {
        case eSpawnPositionType::Left: moveRight = true; break;
        case eSpawnPositionType::Right: moveRight = false; break;
        default: moveRight = !(Random::Fraction() > 0.5f); break;
        }
        isMoveRight = moveRight;
        const float a = moveRight ? 1.f : -1.f;
        GetTransform().SetLocalScale({a, 1, 1});
        // The multiple must be exactly 999 to get the fixed speed. Other blocks take a random one
        // from the range in the spawn data.
        speed = speedMultiple == RocketRunMultiple
                    ? RocketRunSpeed
                    : Utilities::RandomStep(spawnData->speedMin, spawnData->speedMax, 0.1f);
        velocity = {a * speedMultiple * speed, 0, 0};
        // A block that moves right has a = 1 and starts at minus rightPosition.x; one that moves
        // left starts at plus rightPosition.x.
        m_rightPosition = {-a * rightPosition.x, rightPosition.y, rightPosition.z};
        GetTransform().SetPosition(m_rightPosition);
        tofuBoard = TofuBoardManager::I().SetTofu(*this, isMoveRight);
        isMoving = true;
    }

    if (const SkinData* style = DataTableManager::StackObjectConfig().GetRecord(GameSave::I().StackObjectId()))
        LoadSkin(*style);
}

void Block::OnPhysicsStep() {
    if (!isMoving) return;
    const Vec3 position = GetTransform().Position();
    const Vec3 next = position + velocity * Time::PhysicsStep;
    // The product is zero or negative once the step reaches or crosses the axis: from -0.3 to 0.7
    // it is -0.21. The block is then set to x 0, so that a fast one does not overshoot.
    if (next.x * position.x <= 0) {
        GetTransform().SetPosition({0, next.y, next.z});
        if (stopCenterCallback) stopCenterCallback();
        Stop();
        if (isMoveRight)
            PlayHitRight();
        else
            PlayHitLeft();
        HideBoard();
    } else if (std::abs(next.x) > std::abs(m_rightPosition.x)) {
        // A block on its way in stays within its starting distance, so this is for one that
        // Reflect has sent back out.
        Stop();
        HideBoard();
        Object().Destroy();
    } else {
        GetTransform().SetPosition(next);
    }
}

void Block::Stop() {
    isMoving = false;
    SetEnabled(false);
    if (rigidbody) rigidbody->constraints = Constraints::FreezeAll();
}

void Block::Reflect() {
    isMoving = true;
    // Undoes what Stop switched off, so that a block that has already stopped can move again.
    SetEnabled(true);
    velocity.x = -velocity.x;
    isMoveRight = !isMoveRight;
}

void Block::Landing(eLandingType landingType, bool) {
    if (isAlreadyLanded) return;
    if (const Ref<Borvane::ScrollBackground> scroller = BackgroundManager::I().ScrollBackground()) {
        scroller->Scroll();
        Tweens::DelayedCall(0.2f, {scroller.Get(), &ScrollBackground::Stop});
    }
    switch (landingType) {
    case eLandingType::Center:
        if (const Ref<BlastFX> blast = BlastFX::Instance()) blast->Flash();
        PlayLandingCenter();
        break;
    case eLandingType::Just: PlayLandingCenter(); break;
    case eLandingType::Left: PlayLandingLeft(); break;
    case eLandingType::Right: PlayLandingRight(); break;
    }
    isAlreadyLanded = true;
    HideBoard();
}

void Block::DestroyUnnecessary() {
    DestroyRigidbody();
    if (collider) collider->Destroy();
}

void Block::DisableCollider() {
    if (collider) collider->SetEnabled(false);
}

float Block::Height() const {
    return collider ? collider->Bounds().Size().y : 0;
}

void Block::LoadSkin(const SkinData& skinData) {
    if (const auto suffix = SkinSuffix(tofuType)) ChangeSkin(skinData.prefabName + std::string(*suffix)).Forget();
}

Task<> Block::ChangeSkin(std::string name) {
    if (skin) skin->Destroy();
    const Ref<SceneObject> instance = co_await KeyedAssetManager::I().Load<SceneObject>(name, true);
    // Another ChangeSkin may have finished during the wait. Without this second check its skin
    // would stay beside the new one.
    if (skin) skin->Destroy();
    skin = instance;
    animator = instance->GetComponent<Animator>();
    instance->SetParent(graphic ? graphic : Ref<SceneObject>(&Object()));
    instance->transform.SetLocalPosition({0, 0, 0});
}

void Block::HideBoard() {
    // The field is emptied before Hide, so a later call finds no board and does nothing. A stop at
    // the axis, a landing and ReturnBoard can all lead here for the same block.
    if (const Ref<TofuBoard> board = std::exchange(tofuBoard, {})) board->Hide();
}

void Block::SetTrigger(const std::string& trigger) {
    // Without an animator, the trigger is dropped and not kept for a skin that loads later.
    if (animator) animator->SetTrigger(trigger);
}

} // namespace Borvane
