/*
 * Finds the world bounds of a solid box and enters the box in the physics when it is enabled.
 */
#include "Engine/Physics/BoxCollider.h"

#include "Engine/Physics/Physics.h"

namespace Engine {

void BoxCollider::Describe(TypeBuilder<BoxCollider>& type) {
    type.Field("size", &BoxCollider::size)
        .Field("offset", &BoxCollider::offset)
        .Field("friction", &BoxCollider::friction);
}

Rect BoxCollider::Bounds() const {
    const Mat4& world = GetTransform().WorldMatrix();
    const Vec2 center = TransformPoint(world, Vec3(offset, 0));
    // Half the extent of the turned box: a unit square at 45 degrees reaches about 0.71 each way.
    const Vec2 reach = (glm::abs(Vec2(world[0]) * size.x) + glm::abs(Vec2(world[1]) * size.y)) / 2.f;
    return {center - reach, center + reach};
}

void BoxCollider::OnEnable() {
    Physics::Get().Add(*this);
}

} // namespace Engine
