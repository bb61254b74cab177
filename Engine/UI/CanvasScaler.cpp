/*
 * Reduces the ratios of screen to reference size to a single scale factor.
 */
#include "Engine/UI/CanvasScaler.h"

#include "Engine/Core/Reflection.h"

#include <cmath>

namespace Engine {

void CanvasScaler::Describe(TypeBuilder<CanvasScaler>& type) {
    type.Field("referenceSize", &CanvasScaler::referenceSize).Field("match", &CanvasScaler::match);
}

float CanvasScaler::ScaleFor(Vec2 screenSize) const {
    const Vec2 ratio = screenSize / glm::max(referenceSize, Vec2(1));
    // Ratios of 2 and 4 give 2 without a match, and about 2.83 with a match of 0.5.
    return match ? std::pow(ratio.x, 1 - *match) * std::pow(ratio.y, *match) : std::min(ratio.x, ratio.y);
}

} // namespace Engine
