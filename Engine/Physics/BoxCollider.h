#pragma once

#include "Engine/Core/Signal.h"
#include "Engine/Physics/Collision.h"
#include "Engine/Scene/SceneObject.h"

namespace Engine {

/// A solid rectangle in the x-y plane. It belongs to the nearest Rigidbody on its object or above, and is static
/// without one.
class BoxCollider final : public Component {
public:
    static void Describe(TypeBuilder<BoxCollider>& type);

    /// In the world, by the transform as it is now, whether or not the collider takes part in the simulation.
    Rect Bounds() const;
    const std::string& Layer() const { return Object().layer; }

    Vec2 size{1};
    Vec2 offset{0};
    float friction = 0.4f;

    /// Fires after the step in which a contact began, unless either collider is gone or disabled by then. One of the
    /// two bodies must be dynamic. A body that is moved into another through its transform pushes that only from the
    /// next step on, so that a handler can turn it back first.
    Signal<const Collision&> onCollision;

private:
    void OnEnable() override;
};

} // namespace Engine
