/*
 * Draws a text in a box that is placed by its pivot, converting the label's pixels to world units.
 */
#include "Engine/Render/WorldLabel.h"

#include "Engine/Render/Painter.h"

#include <glm/ext/matrix_transform.hpp>

namespace Engine {

void WorldLabel::Describe(TypeBuilder<WorldLabel>& type) {
    type.Extends<TextStyle>()
        .Extends<Drawable>()
        .Field("text", &WorldLabel::text)
        .Field("box", &WorldLabel::box)
        .Field("pivot", &WorldLabel::pivot)
        .Field("pixelsPerUnit", &WorldLabel::pixelsPerUnit);
}

float WorldLabel::Reach() {
    return ReachOf(layout.Extent(text, *this, Area()).Union(Area())) / pixelsPerUnit;
}

void WorldLabel::Draw(Painter& painter) {
    // At 150 pixels per unit, a box 600 wide spans 4 units of the object's own space.
    painter.SetTransform(glm::scale(painter.GetTransform(), Vec3(1 / pixelsPerUnit)));
    layout.Draw(painter, text, *this, Area(), 1);
}

} // namespace Engine
