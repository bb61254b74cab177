#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Scene/Component.h"

#include <optional>

namespace Engine {

/// Scales the canvas on its object, so that a layout made for one size of screen serves for others.
class CanvasScaler final : public Component {
public:
    static void Describe(TypeBuilder<CanvasScaler>& type);

    float ScaleFor(Vec2 screenSize) const;

    Vec2 referenceSize{1};
    /// 0 keeps the reference's width and 1 its height. Without it, the whole reference always fits.
    std::optional<float> match;
};

} // namespace Engine
