/*
 * Stateless numeric helpers for stepping, rounding, signed angles and throws. Both TrajectoryForce
 * overloads reduce their points to an offset and share LaunchVelocity, the flat one with z at 0.
 */
#include "Scripts/Utilities/MathUtilities.h"

#include "Engine/Physics/Physics.h"

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>

namespace Borvane::Utilities {
namespace {

constexpr Vec3 Up{0, 1, 0};

// The fall sets the flight time, sqrt(2 * fall / gravity), and the straight path divided by it is
// the velocity. For way (10, 0, 0), 45 degrees and gravity 10, rise and fall are 10, the time is
// 1.41 and the result (7.07, 7.07, 0).
Vec3 LaunchVelocity(Vec3 way, float degrees, float gravity) {
    const Vec3 level{way.x, 0, way.z};
    const float distance = glm::length(level);
    const float rise = distance * std::tan(glm::radians(degrees));
    // Gravity must take the throw from its straight line down to the goal.
    const float fall = rise - way.y;
    // A goal on or above the straight line would put zero or a negative number under the root.
    if (distance == 0 || fall <= 0) return Vec3(0);
    return (level + Up * rise) / std::sqrt(2 * fall / gravity);
}

} // namespace

float RandomStep(float start, float end, float step) {
    if (start > end) std::swap(start, end);
    if (start == end) return end;
    // From 2 to 10 by 3 there are 2 whole steps, which gives 2 + 2 + 1 = 5.
    return std::clamp(start + std::trunc((end - start) / step) + 1, start, end);
}

float NormalizeFloat(float value, int digits) {
    const double scale = std::pow(10.0, digits);
    return static_cast<float>(std::nearbyint(value * scale) / scale);
}

float SignedAngleBetween(Vec3 a, Vec3 b, Vec3 normal) {
    if (glm::length(a) * glm::length(b) < 1e-15f) return 0;
    const Vec3 axis = glm::cross(a, b);
    // atan2 needs no unit vectors. With the normal up, x to z gives -90 and z to x gives 90.
    const float angle = glm::degrees(std::atan2(glm::length(axis), glm::dot(a, b)));
    return glm::dot(normal, axis) < 0 ? -angle : angle;
}

float AngleInDeg(Vec3 a, Vec3 b) {
    return SignedAngleBetween(a, b, Up);
}

Vec2 TrajectoryForce(Vec2 start, Vec2 end, float angle, float gravityMagnitude) {
    return LaunchVelocity(Vec3(end - start, 0), angle, gravityMagnitude);
}

Vec3 TrajectoryForce(Vec3 start, Vec3 end, float angle) {
    return LaunchVelocity(end - start, angle, glm::length(Physics::Gravity()));
}

} // namespace Borvane::Utilities
