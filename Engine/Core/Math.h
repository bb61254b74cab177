#pragma once

#include <glm/common.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

// In every space, the screen's included, x points right and y up; z points away from the viewer.
namespace Engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using IVec2 = glm::ivec2;
using IVec3 = glm::ivec3;
using Mat4 = glm::mat4;

inline Vec3 TransformPoint(const Mat4& matrix, Vec3 point) {
    return matrix * Vec4(point, 1);
}

struct Ray {
    Vec3 origin{0};
    Vec3 direction{0, 0, 1};
};

/// An axis-aligned rectangle from its lower-left to its upper-right corner.
struct Rect {
    Vec2 min{0};
    Vec2 max{0};

    static Rect FromSize(Vec2 corner, Vec2 size) { return {corner, corner + size}; }

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) / 2.f; }
    /// The point at these fractions of the width and the height.
    Vec2 At(Vec2 fraction) const { return min + Size() * fraction; }

    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    bool Contains(Vec2 point) const {
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
    }
    bool Overlaps(const Rect& other) const { return !Intersection(other).IsEmpty(); }

    Rect Intersection(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    Rect Union(const Rect& other) const { return {glm::min(min, other.min), glm::max(max, other.max)}; }

    friend bool operator==(const Rect&, const Rect&) = default;
};

} // namespace Engine
