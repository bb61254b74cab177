#pragma once

#include "Engine/Core/Codec.h"
#include "Engine/Scene/Component.h"

namespace Engine {

/// The part of its parent that a rectangle is tied to, in fractions of the parent's size. In JSON: a name such as
/// "TopLeft" or "Stretch", a point `[x, y]`, or two corners `[left, bottom, right, top]`.
struct Anchors {
    Vec2 min{0.5f};
    Vec2 max{0.5f};
};

template <>
struct Codec<Anchors> {
    static void Read(Anchors& anchors, const JsonNode& node, const ReadContext& context);
};

/// An object's rectangle in the UI. An object without one fills its parent. The object's own position, rotation and
/// scale then act about the pivot, so an animation moves it from wherever the layout puts it.
class RectTransform final : public Component {
public:
    static void Describe(TypeBuilder<RectTransform>& type);

    /// The object's own, which is added, filling the parent, if it has none.
    static RectTransform& Of(SceneObject& object);

    /// From the anchors' lower-left corner to the rectangle's, and likewise for the upper-right corners.
    Vec2 OffsetMin() const { return position - size * pivot; }
    Vec2 OffsetMax() const { return position + size * (1.f - pivot); }
    void SetOffsets(Vec2 min, Vec2 max);

    /// Puts its lower-left corner at this point of a parent whose rectangle is `parent`, and keeps `size`.
    void PlaceAt(Vec2 corner, const Rect& parent);
    Rect AreaWithin(const Rect& parent) const;

    Anchors anchors;
    /// Of the pivot, from the anchors.
    Vec2 position{0};
    /// Beyond the size of the anchors.
    Vec2 size{0};
    Vec2 pivot{0.5f};
};

} // namespace Engine
