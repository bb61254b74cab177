#pragma once

#include "Engine/UI/Widget.h"

namespace Engine {

class RectTransform;

/// Lines up its object's active children, each at its own size: from left to right, or from top to bottom. A label that
/// does not wrap is given the width of its text.
class RowLayout final : public Widget {
public:
    static void Describe(TypeBuilder<RowLayout>& type);

    void Adjust(Placement& placement) override;

    bool vertical = false;
    float spacing = 0;
    /// Where the row stands in the rectangle, in fractions from its lower-left corner.
    Vec2 alignment{0.5f};

private:
    /// The rectangles of the active children, kept for their memory from one picture to the next.
    std::vector<RectTransform*> items;
};

} // namespace Engine
