/*
 * Works out where an object of the UI stands on the screen by climbing to the nearest canvas and
 * then taking one step per object back down. Each step fits the child's anchored rectangle into
 * the parent's, applies the child's own transform about the pivot and lets the child's enabled
 * widgets change the result. Hit tests go the other way and bring a screen point back into the
 * object's space.
 */
#include "Engine/UI/Placement.h"

#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Widget.h"

#include <glm/ext/matrix_transform.hpp>

namespace Engine {

std::optional<Placement> Placement::Of(SceneObject& object) {
    if (const auto canvas = object.GetComponent<Canvas>()) return canvas->Place();
    // A root without a canvas ends the climb, and the empty result passes down to the object first
    // asked about.
    if (!object.Parent()) return std::nullopt;
    const auto parent = Of(*object.Parent());
    return parent ? std::optional(parent->Descend(object)) : std::nullopt;
}

Placement Placement::Descend(SceneObject& child) const {
    std::vector<Widget*> widgets;
    CollectWidgets(child, widgets);
    return Descend(child, child.GetComponent<RectTransform>().Get(), widgets);
}

Placement Placement::Descend(SceneObject& child, const RectTransform* anchored,
                             std::span<Widget* const> widgets) const {
    Rect area = rect;
    Vec2 origin = rect.Center();
    if (anchored) {
        area = anchored->AreaWithin(rect);
        origin = area.At(anchored->pivot);
    }

    Placement placement = *this;
    placement.toScreen = glm::translate(toScreen, Vec3(origin, 0));
    // Most of the interface is placed by its rectangles alone.
    const Transform& own = child.transform;
    if (own.LocalPosition() != Vec3(0) || own.LocalRotation() != Vec3(0) || own.LocalScale() != Vec3(1))
        placement.toScreen *= own.LocalMatrix();
    // Measured from the pivot from here on: an area from (-50, -50) to (50, 50) with its pivot in
    // the lower-left corner becomes (0, 0) to (100, 100).
    placement.rect = {area.min - origin, area.max - origin};
    // Widgets come last because they read the finished rectangle, and a later one sees what the
    // earlier ones changed.
    for (Widget* widget : widgets)
        if (widget->IsEnabled()) widget->Adjust(placement);
    return placement;
}

Rect Placement::ScreenRect() const {
    const auto corner = [this](float x, float y) {
        const Vec2 point = TransformPoint(toScreen, Vec3(rect.At({x, y}), 0));
        return Rect{point, point};
    };
    // Under rotation any of the four corners may be the outermost, so two opposite ones would not
    // do.
    return corner(0, 0).Union(corner(1, 0)).Union(corner(0, 1)).Union(corner(1, 1));
}

std::optional<Vec2> Placement::ToLocal(Vec2 screenPoint) const {
    const glm::mat2 axes(toScreen);
    // A scale of 0 on x or y leaves no inverse to take the point back with.
    if (glm::determinant(axes) == 0) return std::nullopt;
    return glm::inverse(axes) * (screenPoint - Vec2(toScreen[3]));
}

bool Placement::Covers(Vec2 screenPoint, float margin) const {
    const auto local = ToLocal(screenPoint);
    return local && clip.Contains(screenPoint) && Rect{rect.min - margin, rect.max + margin}.Contains(*local);
}

} // namespace Engine
