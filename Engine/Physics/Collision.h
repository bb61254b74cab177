#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Core/Ref.h"

#include <vector>

namespace Engine {

class BoxCollider;

/// Two colliders have begun to touch, as one of them sees it.
struct Collision {
    Ref<BoxCollider> other;
    /// One or two, in the world.
    std::vector<Vec2> points;
    /// Points away from the other collider.
    Vec2 normal;
};

} // namespace Engine
