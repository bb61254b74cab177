#pragma once

#include "Engine/Scene/Component.h"

#include <vector>

namespace Engine {

/// The components that get one phase's call, in the order in which they were enabled. They may come and go while it
/// runs.
class CallList {
public:
    CallList(Phase phase, void (Component::*call)()) : phase(phase), call(call) {}

    void Add(Component& component);
    void Remove(Component& component);
    /// Removes the component for good.
    void Decline(Component& component);

    void Run();

private:
    int& PlaceOf(Component& component) const { return component.places[static_cast<std::size_t>(phase)]; }
    void CloseGaps();

    Phase phase;
    void (Component::*call)();
    std::vector<Component*> components;
};

} // namespace Engine
