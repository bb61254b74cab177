#pragma once

#include "Engine/Core/Color.h"
#include "Engine/Core/Math.h"

#include <optional>
#include <span>

namespace Engine {

class RectTransform;
class SceneObject;
class Widget;

/// Where and how an object under a canvas appears. It is worked out afresh from the canvas downwards, so nothing in the
/// UI ever has to be marked as changed.
struct Placement {
    /// Nothing for an object that is not under a canvas.
    static std::optional<Placement> Of(SceneObject& object);

    /// The placement of the object's child. Lets the child's widgets adjust it, and arrange the children in turn.
    Placement Descend(SceneObject& child) const;
    /// The same, for a child whose anchored rectangle, if any, and widgets, enabled or not, are known.
    Placement Descend(SceneObject& child, const RectTransform* anchored, std::span<Widget* const> widgets) const;

    /// The bounds of the rectangle on the screen, before clipping.
    Rect ScreenRect() const;
    bool IsVisible() const { return tint.a > 0 && ScreenRect().Overlaps(clip); }

    /// Nothing while the object is scaled flat.
    std::optional<Vec2> ToLocal(Vec2 screenPoint) const;
    /// Whether a point of the screen lies unclipped within `margin` of the rectangle.
    bool Covers(Vec2 screenPoint, float margin = 0) const;

    Mat4 toScreen{1};
    /// In the object's own space, whose origin is its pivot.
    Rect rect;
    /// On the screen.
    Rect clip;
    Color tint;
    bool takesTouches = true;
};

} // namespace Engine
