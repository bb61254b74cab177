#pragma once

#include "Engine/Scene/SceneObject.h"

namespace Engine {

/// A box in its object's space that a click can hit. It takes no part in the simulation.
class ClickArea final : public Component {
public:
    static void Describe(TypeBuilder<ClickArea>& type);

    /// How many times `direction` the ray goes before it is in the box. Empty for a miss, and while the area is
    /// disabled or inactive.
    std::optional<float> Raycast(Vec3 origin, Vec3 direction) const;

    Vec3 size{1};
    Vec3 center{0};
};

} // namespace Engine
