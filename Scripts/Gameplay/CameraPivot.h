#pragma once

#include "Engine/Scene/SceneObject.h"
#include "Engine/Tasks/Task.h"
#include "Scripts/Namespace.h"

namespace Engine {
class Camera;
}

namespace Borvane {

/// The rig that climbs with the tower, pans where a scene lets the finger drag it, and poses for the skin screen. The
/// newest enabled rig is the current one; the one it replaced comes back when it goes.
class CameraPivot final : public Component {
public:
    static void Describe(TypeBuilder<CameraPivot>& type);

    /// The current rig, if any.
    static Ref<CameraPivot> I();

    /// Rises by `diff` above the last target, over the rig's own time or the one given; at once if that is 0 or less.
    void Climb(float diff);
    void Climb(float diff, float cameraMoveTime);
    void Move(float position, float time);
    void LockDrag(bool isLock);
    void ShopZoom(bool isZoom);
    void SetMaxBound(float x, float y);
    /// -1 is the size that the rig started with.
    void ChangeSize(float size);
    void MoveBackground(float, float) {}

    /// What climbs and pans. Its first child holds the camera's distance.
    Ref<SceneObject> Camera() const { return targetCamera; }
    float CameraMoveTime() const { return cameraMoveTime; }
    float Size() const { return size; }
    static float SizeMagnification() { return 0; }
    /// The height that the climbs are heading for.
    float ClimbHeight() const { return climbHeight; }

    Vec2 minBound{0};
    Vec2 maxBound{0};

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;
    void OnUpdate() override;
    Task<> ClimbRoutine(float time);

    bool canDragScreen = false;
    float dragSpeed = 1;
    bool dragX = false;
    bool dragY = false;
    Ref<SceneObject> targetCamera;
    float cameraMoveTime = 0.3f;
    float size = 0;
    float tabletSize = 0;
    Ref<Engine::Camera> mainCamera;
    /// Where the camera stands when it is not posed for the skin screen.
    Vec3 restPosition{0};
    float sizeMagnification = 1;
    float initializeSize = 0;
    float climbHeight = 0;
    Task<> climbCoroutine;
    Vec3 lastMousePosition{0};
    bool lockDrag = false;
    bool dragging = false;
    Ref<CameraPivot> main;
};

} // namespace Borvane
