/*
 * Keeps components in calling order. Each component stores its own place, so removal only nulls
 * its entry, and the next Run closes the gaps before it calls anything.
 */
#include "Engine/Scene/CallList.h"

#include "Engine/Core/Log.h"

namespace Engine {

void CallList::Add(Component& component) {
    if (PlaceOf(component) != Component::NotListed) return;
    PlaceOf(component) = static_cast<int>(components.size());
    components.push_back(&component);
}

void CallList::Remove(Component& component) {
    if (PlaceOf(component) < 0) return;
    components[PlaceOf(component)] = nullptr;
    PlaceOf(component) = Component::NotListed;
}

void CallList::Decline(Component& component) {
    Remove(component);
    PlaceOf(component) = Component::Declined;
}

void CallList::Run() {
    CloseGaps();
    // The count is taken once, so components added during the run wait for the next one.
    for (std::size_t i = 0, count = components.size(); i < count; ++i)
        if (Component* component = components[i]) Guarded([&] { (component->*call)(); });
}

void CallList::CloseGaps() {
    if (std::erase(components, nullptr) == 0) return;
    for (int place = 0; Component * component : components) PlaceOf(*component) = place++;
}

} // namespace Engine
