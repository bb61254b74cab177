#pragma once

#include "Engine/UI/Widget.h"

namespace Engine {

/// Sets its object's active children in equal cells, row by row from the top. The columns are centred.
class GridLayout final : public Widget {
public:
    static void Describe(TypeBuilder<GridLayout>& type);

    void Adjust(Placement& placement) override;

    int columns = 1;
    Vec2 cellSize{0};
    Vec2 spacing{0};
};

} // namespace Engine
