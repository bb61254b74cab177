#pragma once

#include "Engine/Scene/SceneObject.h"

namespace Engine {

/// A dynamic body is moved by gravity, forces and contacts, a kinematic one by its velocity alone, a static one not at
/// all. Setting the transform moves any of them.
enum class BodyType { Dynamic, Kinematic, Static };

/// The motions that the simulation may not give a body.
struct Constraints {
    static void Describe(TypeBuilder<Constraints>& type);
    static constexpr Constraints FreezeAll() { return {true, true, true}; }

    bool x = false;
    bool y = false;
    bool rotation = false;

    friend bool operator==(const Constraints&, const Constraints&) = default;
};

/// Makes one body of the colliders on its object and below it. It never falls asleep.
class Rigidbody final : public Component {
public:
    static void Describe(TypeBuilder<Rigidbody>& type);

    Vec2 Velocity() const { return velocity; }
    void SetVelocity(Vec2 value) { velocity = value; }

    /// Acts for the length of the next physics step.
    void AddForce(Vec2 value);
    /// Changes the velocity at once.
    void AddImpulse(Vec2 impulse);

    BodyType type = BodyType::Dynamic;
    float mass = 1;
    float gravityScale = 1;
    Constraints constraints;

private:
    friend class Simulation;

    void OnEnable() override;
    float Mass() const;

    Vec2 velocity{0};
    Vec2 force{0};
};

} // namespace Engine
