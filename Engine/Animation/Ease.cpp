/*
 * Maps the fraction of time that has passed to the fraction of change that is done. The ends are
 * settled first, so the formulas apply strictly between them.
 */
#include "Engine/Animation/Ease.h"

#include <cmath>
#include <numbers>

namespace Engine {
namespace {

constexpr float Pi = std::numbers::pi_v<float>;

float Back(float t) {
    constexpr float Pull = 1.70158f; // Overshoots by a tenth.
    return t * t * ((Pull + 1) * t - Pull);
}

/// A fall and three bounces, each half as long as the one before.
float Bounce(float t) {
    // The time is stretched so that the fall is 1 wide and the bounces 1, 0.5 and 0.25, together
    // 2.75. In each arch x counts from its middle: at 1.5 the loop makes x 0 and the half width
    // 0.5, which gives 0.75.
    float x = t * 2.75f;
    float halfWidth = 1;
    while (x > halfWidth) {
        x -= halfWidth * 1.5f;
        halfWidth /= 2;
    }
    return 1 + x * x - halfWidth * halfWidth;
}

} // namespace

float Eased(Ease ease, float fraction) {
    if (fraction <= 0) return 0;
    // Step reaches 1 through this line alone.
    if (fraction >= 1) return 1;

    const float t = fraction, left = 1 - fraction;
    switch (ease) {
    case Ease::Linear: return t;
    case Ease::Step: return 0;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return 1 - left * left;
    // The first half uses one parabola and the second its mirror image. Both give 0.5 in the
    // middle.
    case Ease::InOutQuad: return t < left ? 2 * t * t : 1 - 2 * left * left;
    case Ease::InCubic: return t * t * t;
    case Ease::OutCubic: return 1 - left * left * left;
    case Ease::InOutSine: return (1 - std::cos(Pi * t)) / 2;
    case Ease::InBack: return Back(t);
    // An "Out" form is the "In" form turned round: one minus its value at the time that is left.
    case Ease::OutBack: return 1 - Back(left);
    case Ease::OutBounce: return Bounce(t);
    case Ease::OutElastic: return 1 - std::exp2(-10 * t) * std::cos(6.5f * Pi * t);
    }
    return t;
}

} // namespace Engine
