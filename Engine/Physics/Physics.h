#pragma once

#include "Engine/Core/Current.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics/Interpolation.h"

namespace Engine {

class Simulation;

/// Steps the bodies and colliders that are enabled. Its settings are the data asset "Physics".
class Physics : public Current<Physics> {
public:
    Physics();
    ~Physics();

    static Vec2 Gravity() { return Get().gravity; }

    /// Each takes part until it is disabled.
    void Add(Rigidbody& body);
    void Add(BoxCollider& collider);

    /// Comes before the components' OnPhysicsStep, so that what they move is drawn as part of the step.
    void BeginStep();
    /// Simulates, and then delivers the contacts.
    void Step();

    /// Hold the result while drawing, and no longer: the game must see the bodies where they are.
    Interpolation::Scope Interpolate();

private:
    Vec2 gravity;
    std::vector<Ref<Rigidbody>> bodies;
    std::vector<Ref<BoxCollider>> colliders;
    std::unique_ptr<Simulation> simulation;
    Interpolation interpolation;
};

void RegisterPhysicsComponents();

} // namespace Engine
