#pragma once

#include "Engine/Core/Callback.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Tasks/Task.h"
#include "Scripts/Config/SpawnConfig.h"
#include "Scripts/Namespace.h"

namespace Engine {
class Animator;
class Rigidbody;
class SortingGroup;
} // namespace Engine

namespace Borvane {

/// Base of what moves on the stage: a body, an animator, and the kind of block it is.
class FlyingObject : public Component {
public:
    static void Describe(TypeBuilder<FlyingObject>& type);

    /// The base only keeps the kind. A block without a row stands still.
    virtual void DoInitialize(const SpawnData* spawnData, int sortingOrder, ePlatformType tofuType, float speedMultiple,
                              Callback<> stopCenterCallback, Vec3 rightPosition);
    virtual void Stop() {}
    void DestroyRigidbody();
    void SetSortingOrder(int) {}

    ePlatformType TofuType() const { return tofuType; }
    bool IsMoving() const { return isMoving; }
    bool IsMoveRight() const { return isMoveRight; }
    Ref<Engine::Rigidbody> Body() const { return rigidbody; }

protected:
    Ref<Engine::Rigidbody> rigidbody;
    Ref<Engine::Animator> animator;
    Ref<Engine::SortingGroup> sortingGroup;
    bool isMoving = false;
    ePlatformType tofuType = ePlatformType::Default;
    bool isMoveRight = false;
};

} // namespace Borvane
