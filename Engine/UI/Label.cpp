/*
 * Measures and draws text through separate layouts, so that measuring without a width limit does
 * not disturb the one used for drawing.
 */
#include "Engine/UI/Label.h"

#include <limits>

namespace Engine {

void Label::Describe(TypeBuilder<Label>& type) {
    type.Extends<TextStyle>().Extends<Graphic>().Field("text", &Label::text);
}

Vec2 Label::PreferredSize() {
    return measured.Measure(text, *this, std::numeric_limits<float>::max());
}

void Label::Draw(Painter& painter, const Placement& placement) {
    drawn.Draw(painter, text, *this, placement.rect, placement.tint.a);
}

} // namespace Engine
