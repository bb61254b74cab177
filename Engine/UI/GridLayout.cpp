/*
 * Sizes and places the active children each time the object's own placement is adjusted, so
 * changes to children or bounds show on the next walk.
 */
#include "Engine/UI/GridLayout.h"

#include "Engine/UI/RectTransform.h"

namespace Engine {

void GridLayout::Describe(TypeBuilder<GridLayout>& type) {
    type.Field("columns", &GridLayout::columns)
        .Field("cellSize", &GridLayout::cellSize)
        .Field("spacing", &GridLayout::spacing);
}

void GridLayout::Adjust(Placement& placement) {
    const int perRow = std::max(columns, 1);
    const Rect& bounds = placement.rect;
    const Vec2 pitch = cellSize + spacing;
    // The lower left corner of the first cell. Three columns of 100 with a spacing of 10 span 320,
    // so it lies 160 left of the centre.
    const Vec2 first(bounds.Center().x - (pitch.x * perRow - spacing.x) / 2, bounds.max.y - cellSize.y);

    for (int i = 0, cell = 0; i < Object().ChildCount(); ++i) {
        if (!Object().Child(i).IsActiveSelf()) continue;
        const int column = cell % perRow, row = cell / perRow;
        // Counted apart from `i`, so that inactive children leave no gap.
        ++cell;

        RectTransform& item = RectTransform::Of(Object().Child(i));
        item.size = cellSize;
        item.PlaceAt(first + pitch * Vec2(column, -row), bounds);
    }
}

} // namespace Engine
