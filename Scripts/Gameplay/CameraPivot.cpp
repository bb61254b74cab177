/*
 * Drives a camera rig in three separate ways: a climb that eases targetCamera's height toward
 * climbHeight, a finger drag that pans the same object within bounds, and a tweened pose of
 * mainCamera for the shop. Enabling a rig puts it in a shared static slot and switches off the rig
 * it found there, which is held in main until this one is destroyed. Climbs and moves set
 * climbHeight and restart a single coroutine. That coroutine writes x as 0, so a pan along x does
 * not survive a climb.
 */
#include "Scripts/Gameplay/CameraPivot.h"

#include "Engine/Animation/Tweens.h"
#include "Engine/Core/Statics.h"
#include "Engine/Core/Time.h"
#include "Engine/Platform/Input.h"
#include "Engine/Render/Camera.h"
#include "Engine/Tasks/Wait.h"
#include "Scripts/Utilities/DeviceInfo.h"

namespace Borvane {
namespace {

struct Current {
    Ref<CameraPivot> rig;
};

constexpr float ShopPoseTime = 0.5f;
constexpr Vec3 ShopRotation{20, 0, 0};
constexpr Vec3 ShopPosition{0, -1.5f, -12};
// With these numbers the difference is (0, 0.3, 3), which ShopZoom adds to the stage's own rest
// position.
constexpr Vec3 PlainPosition{0, -1.8f, -15};
/// The stage sets the camera where its rest pose is, so the shop pose is kept as a move away from that.
constexpr Vec3 ShopMove = ShopPosition - PlainPosition;

/// Keeps a step of the pan within its bounds.
float Bounded(float step, float at, float least, float most) {
    // The step is cut so that it ends exactly on the bound: at 9 with a most of 10, a step of 3
    // becomes 1. Something already outside is pulled back even by a step of 0.
    if (at + step <= least) return least - at;
    if (at + step >= most) return most - at;
    return step;
}

} // namespace

void CameraPivot::Describe(TypeBuilder<CameraPivot>& type) {
    type.Field("canDragScreen", &CameraPivot::canDragScreen)
        .Field("dragSpeed", &CameraPivot::dragSpeed)
        .Field("dragX", &CameraPivot::dragX)
        .Field("dragY", &CameraPivot::dragY)
        .Field("minBound", &CameraPivot::minBound)
        .Field("maxBound", &CameraPivot::maxBound)
        .Field("cameraMoveTime", &CameraPivot::cameraMoveTime)
        .Field("size", &CameraPivot::size)
        .Field("tabletSize", &CameraPivot::tabletSize)
        .Field("targetCamera", &CameraPivot::targetCamera)
        .Field("mainCamera", &CameraPivot::mainCamera);
}

Ref<CameraPivot> CameraPivot::I() {
    return Static<Current>().rig;
}

void CameraPivot::OnCreate() {
    if (DeviceInfo::DeviceType() == ScreenType::Tablet) size = tabletSize;
    // Taken after the tablet override, so that ChangeSize(-1) goes back to the tablet size on a
    // tablet.
    initializeSize = size;
    if (mainCamera) restPosition = mainCamera->Object().transform.LocalPosition();
}

void CameraPivot::OnEnable() {
    Ref<CameraPivot>& current = Static<Current>().rig;
    // Without this, enabling the current rig again would store it as its own predecessor and
    // switch it off.
    if (current.Get() == this) return;
    if (current) {
        if (!main) {
            main = current;
            main->Object().SetActive(false);
        }
    }
    current = this;
}

void CameraPivot::OnDestroy() {
    Ref<CameraPivot>& current = Static<Current>().rig;
    if (main) {
        main->Object().SetActive(true);
        current = main;
    } else if (current.Get() == this) {
        // The slot is emptied only by the rig that holds it, so an older rig's end leaves a newer
        // one current.
        current = {};
    }
}

void CameraPivot::Climb(float diff) {
    // Adds to the target and not to the height reached so far, so quick climbs add up: two climbs
    // of 1 from a target of 4 aim for 6, wherever the camera is by then.
    Move(climbHeight + diff, cameraMoveTime);
}

void CameraPivot::Climb(float diff, float time) {
    Move(climbHeight + diff, time);
}

void CameraPivot::Move(float position, float time) {
    climbHeight = position;
    // Two routines running together would both write the position.
    climbCoroutine.Cancel();
    climbCoroutine = ClimbRoutine(time);
}

Task<> CameraPivot::ClimbRoutine(float time) {
    if (!targetCamera) co_return;
    // The loop below would not run once for such a time, so the height is set here.
    if (time <= 0) {
        targetCamera->transform.SetLocalPosition({0, climbHeight, 0});
        co_return;
    }
    for (float t = 0; t < time; t += Time::PhysicsStep) {
        const float y = targetCamera->transform.LocalPosition().y;
        const float h = climbHeight;
        // The fraction applies to the gap still left, not to the whole climb. With a time of 0.4
        // and steps of 0.1 it is 0, 0.25, 0.5 and 0.75, so the move starts gently.
        targetCamera->transform.SetLocalPosition({0, y != h ? y + (h - y) * std::clamp(t / time, 0.f, 1.f) : h, 0});
        co_await NextFrame();
    }
}

void CameraPivot::LockDrag(bool isLock) {
    if (!canDragScreen) return;
    lockDrag = isLock;
    // After unlocking, a new press is needed, so the pan cannot jump from an outdated pointer
    // position.
    if (isLock) dragging = false;
}

void CameraPivot::ShopZoom(bool isZoom) {
    if (!mainCamera) return;
    const Ref<SceneObject> camera = &mainCamera->Object();
    Tweens::RotateLocal(camera, isZoom ? ShopRotation : Vec3(0), ShopPoseTime);
    // Both targets are fixed places, not offsets from where the camera is now, so reversing the
    // zoom midway still ends exactly at rest.
    Tweens::MoveLocal(camera, isZoom ? restPosition + ShopMove : restPosition, ShopPoseTime);
}

void CameraPivot::SetMaxBound(float x, float y) {
    maxBound = {x, y};
}

void CameraPivot::ChangeSize(float value) {
    size = value == -1 ? initializeSize : value;
}

void CameraPivot::OnUpdate() {
    if (!canDragScreen || lockDrag || !targetCamera) return;
    const Vec2 pointer = Input::PointerPosition();
    if (Input::WasPressed()) {
        dragging = true;
        // Starting from the press point makes the first frame's movement zero, wherever the last
        // drag ended.
        lastMousePosition = {pointer, 0};
    } else if (Input::WasReleased()) {
        dragging = false;
    }
    if (!dragging || !Input::IsHeld()) return;
    const Vec3 at = targetCamera->transform.LocalPosition();
    const float dt = Time::Delta();
    // The sign is turned round, so the camera goes against the finger and the scenery appears to
    // follow it.
    const float dx =
        dragX ? Bounded(dragSpeed * -(pointer.x - lastMousePosition.x) * dt, at.x, minBound.x, maxBound.x) : 0;
    const float dy =
        dragY ? Bounded(dragSpeed * -(pointer.y - lastMousePosition.y) * dt, at.y, minBound.y, maxBound.y) : 0;
    targetCamera->transform.SetLocalPosition(at + Vec3(dx, dy, 0));
    lastMousePosition = {pointer, 0};
}

} // namespace Borvane
