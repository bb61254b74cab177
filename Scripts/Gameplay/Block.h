#pragma once

#include "Scripts/Config/SkinConfig.h"
#include "Scripts/Gameplay/FlyingObject.h"
#include "Scripts/Gameplay/eGameState.h"

namespace Engine {
class BoxCollider;
}

namespace Borvane {

class TofuBoard;

/// A block of the tower: it slides in towards the axis, stops there or where the character lands on it, and can be
/// sent back by a shield. Its origin is the middle of its bottom.
class Block final : public FlyingObject {
public:
    static void Describe(TypeBuilder<Block>& type);

    void DoInitialize(const SpawnData* spawnData, int sortingOrder, ePlatformType type, float speedMultiple,
                      Callback<> stopCenter, Vec3 rightPosition) override;
    void Stop() override;
    /// Plays the landing's effects once.
    void Landing(eLandingType landingType, bool isDefaultTofu);

    void Homing() { Stop(); }
    void Hit() { Stop(); }
    void Reflect();
    void DestroyUnnecessary();
    void DisableCollider();

    void LoadSkin(const SkinData& skinData);
    Task<> ChangeSkin(std::string name);

    void PlayHitLeft() { SetTrigger("Collide"); }
    void PlayHitRight() { SetTrigger("Collide"); }
    void PlayLandingCenter() { SetTrigger("Jump"); }
    void PlayLandingLeft() { SetTrigger("Lean"); }
    void PlayLandingRight() { SetTrigger("Lean"); }

    void HideBoard();
    void ReturnBoard() { HideBoard(); }

    Ref<Engine::BoxCollider> Collider() const { return collider; }
    /// The collider's full height.
    float Height() const;
    bool IsAlreadyLanded() const { return isAlreadyLanded; }
    float Speed() const { return speed; }
    Vec3 Velocity() const { return velocity; }
    Ref<SceneObject> Skin() const { return skin; }

private:
    void OnPhysicsStep() override;
    void SetTrigger(const std::string& trigger);

    Ref<Engine::BoxCollider> collider;
    Ref<SceneObject> graphic;
    Ref<SceneObject> skin;
    Vec3 m_rightPosition{0};
    bool isAlreadyLanded = false;
    Callback<> stopCenterCallback;
    Vec3 velocity{0};
    Ref<TofuBoard> tofuBoard;
    float speed = 0;
};

} // namespace Borvane
