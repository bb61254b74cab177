/*
 * Enters a component in the DrawList while it is enabled, and brings it back from sleep when it
 * moves.
 */
#include "Engine/Render/Drawable.h"

#include "Engine/Core/Reflection.h"
#include "Engine/Render/DrawList.h"

#include <glm/geometric.hpp>

namespace Engine {

void Drawable::Describe(TypeBuilder<Drawable>& type) {
    type.Field("order", &Drawable::order);
}

void Drawable::OnEnable() {
    DrawList::Get().Add(*this);
}

void Drawable::OnDisable() {
    DrawList::Get().Remove(*this);
}

void Drawable::Wake() {
    // Without this test, one that is disabled would be added too.
    if (asleepAt) DrawList::Get().Add(*this);
}

float Drawable::ReachOf(const Rect& area) {
    // From (-3, 1) to (2, 4) the farthest corner is (-3, 4), so the reach is 5.
    return glm::length(glm::max(glm::abs(area.min), glm::abs(area.max)));
}

} // namespace Engine
