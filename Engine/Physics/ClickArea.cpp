/*
 * Tests a ray against a box in the object's own space, where the box's sides follow the axes
 * however the object is turned.
 */
#include "Engine/Physics/ClickArea.h"

#include <glm/matrix.hpp>

#include <cmath>

namespace Engine {

void ClickArea::Describe(TypeBuilder<ClickArea>& type) {
    type.Field("size", &ClickArea::size).Field("center", &ClickArea::center);
}

std::optional<float> ClickArea::Raycast(Vec3 origin, Vec3 direction) const {
    const Mat4& world = GetTransform().WorldMatrix();
    // A scale of zero leaves the matrix without an inverse.
    if (!IsRunning() || glm::determinant(world) == 0) return std::nullopt;

    const Mat4 toLocal = glm::inverse(world);
    const Vec3 start = TransformPoint(toLocal, origin) - center;
    const Vec3 step = toLocal * Vec4(direction, 0);
    const Vec3 half = glm::abs(size) / 2.f;

    // Starting at 0 leaves out boxes behind the origin, and gives 0 for a ray that starts inside.
    float enters = 0, leaves = INFINITY;
    for (int axis = 0; axis < 3; ++axis) {
        if (step[axis] != 0) {
            // With a start of -5, a step of 2 and a half of 1, the ray is between these faces from
            // 2 to 3.
            const float middle = -start[axis] / step[axis], reach = half[axis] / std::abs(step[axis]);
            enters = std::max(enters, middle - reach);
            leaves = std::min(leaves, middle + reach);
        } else if (std::abs(start[axis]) > half[axis]) {
            return std::nullopt;
        }
    }
    return enters <= leaves ? std::optional(enters) : std::nullopt;
}

} // namespace Engine
