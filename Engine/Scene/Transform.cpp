/*
 * The local position, rotation and scale are what is stored; world matrices are derived from them
 * on demand and cached. A change marks the caches stale from here downwards, and reading rebuilds
 * them from the parent down. The setters for world values convert into the parent's frame and end
 * in the local setters.
 */
#include "Engine/Scene/Transform.h"

#include "Engine/Scene/SceneObject.h"

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/euler_angles.hpp>

#include <cmath>

namespace Engine {
namespace {

Mat4 RotationMatrix(Vec3 degrees) {
    // Gives an exact identity, which SetRotation can compare with.
    if (degrees == Vec3(0)) return Mat4(1);
    const Vec3 radians = glm::radians(degrees);
    if (degrees.x != 0 || degrees.y != 0) return glm::eulerAngleYXZ(radians.y, radians.x, radians.z);
    // Most things turn only in the plane of the screen, which takes one sine and one cosine instead of three of each.
    const float cos = std::cos(radians.z), sin = std::sin(radians.z);
    Mat4 turned(1);
    // Columns show where the axes go: at 90 degrees x turns to (0, 1) and y to (-1, 0).
    turned[0] = {cos, sin, 0, 0};
    turned[1] = {-sin, cos, 0, 0};
    return turned;
}

// Undoes RotationMatrix and needs a matrix without scale. The angles may differ from those set
// while the turn is the same: 270 about z comes back as about -90.
Vec3 DegreesOf(const Mat4& rotation) {
    Vec3 radians;
    glm::extractEulerAngleYXZ(rotation, radians.y, radians.x, radians.z);
    return glm::degrees(radians);
}

} // namespace

Vec3 Transform::Rotation() const {
    return DegreesOf(WorldRotation());
}

Vec3 Transform::Scale() const {
    return Parent() ? Parent()->Scale() * scale : scale;
}

void Transform::SetPosition(Vec3 value) {
    // Under a parent at x 100 with scale 2, a world x of 110 becomes a local 5.
    const Mat4 frame = Parent() ? Parent()->WorldMatrix() : Mat4(1);
    // Under a parent that is scaled to nothing, every place is the same one.
    if (glm::determinant(frame) != 0) SetLocalPosition(TransformPoint(glm::inverse(frame), value));
}

void Transform::SetRotation(Vec3 degrees) {
    const Mat4 frame = Parent() ? Parent()->WorldRotation() : Mat4(1);
    // The transpose of a pure rotation is its inverse: under a parent turned by 30 about z, 90
    // becomes 60. Under an unturned parent the degrees are stored as given, so 270 stays 270.
    SetLocalRotation(frame == Mat4(1) ? degrees : DegreesOf(glm::transpose(frame) * RotationMatrix(degrees)));
}

void Transform::SetScale(Vec3 value) {
    const Vec3 frame = Parent() ? Parent()->Scale() : Vec3(1);
    // A parent scale with a zero on some axis cannot be divided out, so the scale then stays as it
    // is.
    if (frame.x * frame.y * frame.z != 0) SetLocalScale(value / frame);
}

void Transform::Translate(Vec3 offset) {
    // WorldRotation has no scale, so the offset keeps its length in world units.
    SetPosition(Position() + TransformPoint(WorldRotation(), offset));
}

Mat4 Transform::LocalMatrix() const {
    const Mat4 axes = RotationMatrix(rotation);
    // Scaling the columns applies the scale before the rotation, and the position last.
    return {axes[0] * scale.x, axes[1] * scale.y, axes[2] * scale.z, Vec4(position, 1)};
}

const Mat4& Transform::WorldMatrix() const {
    // Refreshes the parents first, so that no fresh matrix stands below a stale one, which
    // Invalidate relies on.
    if (stale) world = Parent() ? Parent()->WorldMatrix() * LocalMatrix() : LocalMatrix();
    stale = false;
    return world;
}

const Transform* Transform::Parent() const {
    return object.parent ? &object.parent->transform : nullptr;
}

const Mat4& Transform::WorldRotation() const {
    if (rotationStale)
        worldRotation = Parent() ? Parent()->WorldRotation() * RotationMatrix(rotation) : RotationMatrix(rotation);
    rotationStale = false;
    return worldRotation;
}

void Transform::Change(Vec3& member, Vec3 value) {
    if (member == value) return;
    member = value;
    Invalidate();
}

void Transform::Invalidate() {
    // Whatever is below a stale transform is stale already.
    if (stale && rotationStale) return;
    // Set before the components are told, so that they read the new placement. They are not told
    // again until one of the matrices has been read.
    stale = rotationStale = true;
    for (const auto& component : object.components) component->OnMoved();
    for (const auto& child : object.children) child->transform.Invalidate();
}

} // namespace Engine
