/*
 * Measures the active children along one axis, then places them one after another so that the
 * whole row stands where `alignment` says. It writes to the children's own rectangles, so it has
 * to run before they are placed.
 */
#include "Engine/UI/RowLayout.h"

#include "Engine/UI/Label.h"
#include "Engine/UI/RectTransform.h"

namespace Engine {

void RowLayout::Describe(TypeBuilder<RowLayout>& type) {
    type.Field("vertical", &RowLayout::vertical)
        .Field("spacing", &RowLayout::spacing)
        .Field("alignment", &RowLayout::alignment);
}

void RowLayout::Adjust(Placement& placement) {
    const int along = vertical ? 1 : 0;
    const Rect& bounds = placement.rect;

    items.clear();
    // Cancels the gap counted after the last child: three items of 10 with spacing 5 come to 40.
    float length = -spacing;
    for (int i = 0; i < Object().ChildCount(); ++i) {
        // The y axis points up, so a column is filled from the last child at the bottom.
        SceneObject& child = Object().Child(vertical ? Object().ChildCount() - 1 - i : i);
        if (!child.IsActiveSelf()) continue;
        RectTransform& item = *items.emplace_back(&RectTransform::Of(child));
        if (const auto label = child.GetComponent<Label>(); label && !label->wrap)
            item.size.x = std::min(label->PreferredSize().x, bounds.Size().x);
        length += item.size[along] + spacing;
    }

    // In bounds from 0 to 100, a length of 40 at alignment 0.5 starts at 50 - 20 = 30.
    float start = bounds.At(alignment)[along] - length * alignment[along];
    for (RectTransform* item : items) {
        Vec2 corner = bounds.At(alignment) - item->size * alignment;
        corner[along] = start;
        start += item->size[along] + spacing;
        item->PlaceAt(corner, bounds);
    }
}

} // namespace Engine
