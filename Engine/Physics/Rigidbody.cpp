/*
 * Gathers the forces and velocity that the simulation takes up, and enters the body in the physics
 * when it is enabled.
 */
#include "Engine/Physics/Rigidbody.h"

#include "Engine/Physics/Physics.h"

namespace Engine {

void Constraints::Describe(TypeBuilder<Constraints>& type) {
    type.Field("x", &Constraints::x).Field("y", &Constraints::y).Field("rotation", &Constraints::rotation);
}

void Rigidbody::Describe(TypeBuilder<Rigidbody>& type) {
    type.Field("type", &Rigidbody::type)
        .Field("mass", &Rigidbody::mass)
        .Field("gravityScale", &Rigidbody::gravityScale)
        .Field("constraints", &Rigidbody::constraints);
}

void Rigidbody::AddForce(Vec2 value) {
    if (type == BodyType::Dynamic) force += value;
}

void Rigidbody::AddImpulse(Vec2 impulse) {
    // An impulse of 2 on a mass of 4 adds 0.5 to the velocity.
    if (type == BodyType::Dynamic) velocity += impulse / Mass();
}

void Rigidbody::OnEnable() {
    Physics::Get().Add(*this);
}

float Rigidbody::Mass() const {
    constexpr float Lightest = 0.0001f;
    // Keeps divisions by the mass finite when the field is zero or negative.
    return std::max(mass, Lightest);
}

} // namespace Engine
