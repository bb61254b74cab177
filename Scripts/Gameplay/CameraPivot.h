#pragma once

#include "Engine/Scene/SceneObject.h"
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

    Vec2 minBound{0};
    Vec2 maxBound{0};

private:
    Ref<SceneObject> targetCamera;
    float cameraMoveTime = 0.3f;
    float size = 0;
};

} // namespace Borvane
