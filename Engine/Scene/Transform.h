#pragma once

#include "Engine/Core/Math.h"

namespace Engine {

class SceneObject;

/// Where an object stands: relative to its parent (local), and in the world. Rotations are degrees about z, then x,
/// then y; a positive x tips the forward axis down, and a positive z turns anticlockwise.
class Transform {
public:
    explicit Transform(SceneObject& object) : object(object) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    Vec3 LocalPosition() const { return position; }
    Vec3 LocalRotation() const { return rotation; }
    Vec3 LocalScale() const { return scale; }
    void SetLocalPosition(Vec3 value) { Change(position, value); }
    void SetLocalRotation(Vec3 degrees) { Change(rotation, degrees); }
    void SetLocalScale(Vec3 value) { Change(scale, value); }

    Vec3 Position() const { return WorldMatrix()[3]; }
    Vec3 Rotation() const;
    /// The product of the local scales from here up, which is exact as long as no rotation shears them.
    Vec3 Scale() const;
    void SetPosition(Vec3 value);
    void SetRotation(Vec3 degrees);
    void SetScale(Vec3 value);

    /// Moves along the object's own axes.
    void Translate(Vec3 offset);

    Mat4 LocalMatrix() const;
    const Mat4& WorldMatrix() const;
    /// The turn of Rotation(), without the scale that WorldMatrix() has too.
    const Mat4& WorldRotation() const;

private:
    friend class SceneObject;

    const Transform* Parent() const;
    void Change(Vec3& member, Vec3 value);
    void Invalidate();

    SceneObject& object;
    Vec3 position{0};
    Vec3 rotation{0};
    Vec3 scale{1};
    /// Each is worked out again when it is next asked for once it is stale. Below a transform on which one is stale,
    /// it is stale too.
    mutable Mat4 world{1};
    mutable Mat4 worldRotation{1};
    mutable bool stale = true;
    mutable bool rotationStale = true;
};

} // namespace Engine
