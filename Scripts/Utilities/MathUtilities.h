#pragma once

#include "Engine/Core/Math.h"
#include "Scripts/Namespace.h"

namespace Borvane::Utilities {

/// The lower bound, plus 1, plus the number of whole steps between the bounds, kept within them. Despite the name it
/// draws no number: with a step below 1 it is the upper bound, and the spawn table is tuned to that.
float RandomStep(float start, float end, float step);

/// Goes on beyond a and b.
constexpr float Lerp(float a, float b, float t) {
    return a + (b - a) * t;
}

/// Rounds to so many decimals, a tie to the even one.
float NormalizeFloat(float value, int digits);

/// In degrees, and negative when the turn from a to b is clockwise to one who looks along the normal.
float SignedAngleBetween(Vec3 a, Vec3 b, Vec3 normal);
/// Likewise, about the up axis.
float AngleInDeg(Vec3 a, Vec3 b);

/// The velocity with which a throw at this elevation, in degrees, goes from start to end; zero when none does.
Vec2 TrajectoryForce(Vec2 start, Vec2 end, float angle, float gravityMagnitude);
/// Likewise, under the physics' gravity.
Vec3 TrajectoryForce(Vec3 start, Vec3 end, float angle);

} // namespace Borvane::Utilities
