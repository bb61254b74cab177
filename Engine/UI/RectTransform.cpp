/*
 * Turns anchors, offsets and a pivot into a rectangle inside a parent. Anchors are read from JSON
 * as a name, a point or two corners, and `AreaWithin` adds the offsets to the anchored corners.
 * The two setters work backwards from a wanted rectangle to the `position` and `size` that yield
 * it.
 */
#include "Engine/UI/RectTransform.h"

#include "Engine/Scene/SceneObject.h"

namespace Engine {
namespace {

const std::map<std::string_view, Vec4> NamedAnchors = {
    {"TopLeft", {0, 1, 0, 1}},    {"Top", {0.5, 1, 0.5, 1}},        {"TopRight", {1, 1, 1, 1}},
    {"Left", {0, 0.5, 0, 0.5}},   {"Center", {0.5, 0.5, 0.5, 0.5}}, {"Right", {1, 0.5, 1, 0.5}},
    {"BottomLeft", {0, 0, 0, 0}}, {"Bottom", {0.5, 0, 0.5, 0}},     {"BottomRight", {1, 0, 1, 0}},
    {"AcrossTop", {0, 1, 1, 1}},  {"Across", {0, 0.5, 1, 0.5}},     {"AcrossBottom", {0, 0, 1, 0}},
    {"Stretch", {0, 0, 1, 1}},
};

Vec4 ReadCorners(const JsonNode& node) {
    if (node.IsString()) {
        const auto named = NamedAnchors.find(node.String());
        if (named == NamedAnchors.end()) node.Fail("there are no anchors of this name");
        return named->second;
    }
    if (node.Elements().size() == 4) return ReadAs<Vec4>(node);
    const auto point = ReadAs<Vec2>(node);
    // A point serves as both corners, so the anchors have no extent and `size` alone gives the
    // rectangle's size.
    return {point, point};
}

} // namespace

void Codec<Anchors>::Read(Anchors& anchors, const JsonNode& node, const ReadContext&) {
    const Vec4 corners = ReadCorners(node);
    anchors = {{corners.x, corners.y}, {corners.z, corners.w}};
}

void RectTransform::Describe(TypeBuilder<RectTransform>& type) {
    type.Field("anchors", &RectTransform::anchors)
        .Field("position", &RectTransform::position)
        .Field("size", &RectTransform::size)
        .Field("pivot", &RectTransform::pivot);
}

RectTransform& RectTransform::Of(SceneObject& object) {
    if (const auto own = object.GetComponent<RectTransform>()) return *own;
    auto& added = object.AddComponent<RectTransform>();
    // With `position` and `size` still 0, both offsets are 0 and the area equals the parent's.
    added.anchors = {Vec2(0), Vec2(1)};
    return added;
}

void RectTransform::SetOffsets(Vec2 min, Vec2 max) {
    // The size must be set first, since the position is derived from it. Offsets 10 and -10 with
    // pivot 0.5 give size -20 and position 0, from which `OffsetMin` yields 10 again.
    size = max - min;
    position = min + size * pivot;
}

void RectTransform::PlaceAt(Vec2 corner, const Rect& parent) {
    anchors = {};
    // The anchors are now the parent's centre. In a parent from 0 to 100, corner 10 with size 20
    // and pivot 0.5 gives 10 + 10 - 50 = -30.
    position = corner + size * pivot - parent.Center();
}

Rect RectTransform::AreaWithin(const Rect& parent) const {
    return {parent.At(anchors.min) + OffsetMin(), parent.At(anchors.max) + OffsetMax()};
}

} // namespace Engine
