/*
 * Moves a component through its life: created once, enabled and disabled as its flags and its
 * object demand, then retired. Refresh alone decides whether it runs, and enlists or delists it
 * with the world to match.
 */
#include "Engine/Scene/Component.h"

#include "Engine/Core/Log.h"
#include "Engine/Scene/World.h"

#include <utility>

namespace Engine {

Transform& Component::GetTransform() const {
    return object->transform;
}

const Type& Component::GetType() const {
    return type->description;
}

void Component::SetEnabled(bool value) {
    enabled = value;
    Refresh();
}

void Component::Destroy() {
    if (retired) return;
    Retire();
    Expire();
    object->Discard(*this);
}

void Component::Decline(Phase phase) {
    World::Get().ListFor(phase).Decline(*this);
}

void Component::Create() {
    if (created || retired || !object->IsActive()) return;
    created = true;
    Guarded([this] { OnCreate(); });
}

void Component::Refresh() {
    const bool shouldRun = created && enabled && !retired && object->IsActive();
    // The new state is stored before any callback, so a Refresh that OnEnable sets off compares
    // with it.
    if (std::exchange(running, shouldRun) == shouldRun) return;

    if (running) {
        World::Get().Enlist(*this);
        Guarded([this] { OnEnable(); });
    } else {
        World::Get().Delist(*this);
        Guarded([this] { OnDisable(); });
    }
}

void Component::Retire() {
    if (std::exchange(retired, true)) return;
    Refresh();
    if (created) Guarded([this] { OnDestroy(); });
}

} // namespace Engine
