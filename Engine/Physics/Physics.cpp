/*
 * Keeps lists of the enabled bodies and colliders and runs the physics steps over them. Components
 * add themselves when enabled, and Step drops those that no longer run, simulates the rest and
 * hands each contact to both colliders. BeginStep and the end of Step record the placements that
 * Interpolate blends.
 */
#include "Engine/Physics/Physics.h"

#include "Engine/Assets/Assets.h"
#include "Engine/Core/Log.h"
#include "Engine/Physics/ClickArea.h"
#include "Engine/Physics/Simulation.h"
#include "Engine/Scene/World.h"

namespace Engine {
namespace {

struct PhysicsSettings {
    static void Describe(TypeBuilder<PhysicsSettings>& type) { type.Field("gravity", &PhysicsSettings::gravity); }

    Vec2 gravity{0};
};

Vec2 ReadGravity() {
    const auto settings = Assets::Find<PhysicsSettings>("Physics");
    // Without the asset there is no gravity.
    return settings ? settings->gravity : Vec2(0);
}

constexpr auto IsGone = [](const auto& component) { return !component || !component->IsRunning(); };

template <class T>
void AddOnce(std::vector<Ref<T>>& list, T& component) {
    // A component that is disabled and enabled again between two steps is still listed, since
    // removal waits for Step.
    if (std::ranges::find(list, &component, &Ref<T>::Get) == list.end()) list.emplace_back(component);
}

void Deliver(const Ref<BoxCollider>& receiver, const Collision& collision) {
    // Checked at each delivery, since an earlier handler may have disabled or destroyed either
    // collider.
    if (!IsGone(receiver) && !IsGone(collision.other)) Guarded([&] { receiver->onCollision(collision); });
}

} // namespace

Physics::Physics() : gravity(ReadGravity()), simulation(std::make_unique<Simulation>(gravity)) {}

Physics::~Physics() = default;

void Physics::Add(Rigidbody& body) {
    AddOnce(bodies, body);
}

void Physics::Add(BoxCollider& collider) {
    AddOnce(colliders, collider);
}

void Physics::BeginStep() {
    interpolation.BeginStep(bodies);
}

void Physics::Step() {
    // Comes before the simulation, which dereferences every entry.
    std::erase_if(bodies, IsGone);
    std::erase_if(colliders, IsGone);
    for (const auto& [collider, collision] : simulation->Step(bodies, colliders)) {
        Deliver(collider, collision);
        Deliver(collision.other, {collider, collision.points, -collision.normal});
    }
    // Comes after the handlers, so that a body they turn back is drawn where they put it.
    interpolation.EndStep();
}

Interpolation::Scope Physics::Interpolate() {
    return {interpolation, Time::PhysicsBlend()};
}

void RegisterPhysicsComponents() {
    World::Register<BoxCollider, ClickArea, Rigidbody>();
}

} // namespace Engine
