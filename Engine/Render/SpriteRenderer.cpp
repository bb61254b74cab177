/*
 * Draws a sprite as its mode says, in a rectangle that Area lays around the pivot.
 */
#include "Engine/Render/SpriteRenderer.h"

#include "Engine/Render/Painter.h"

#include <glm/ext/matrix_transform.hpp>

namespace Engine {

void SpriteRenderer::Describe(TypeBuilder<SpriteRenderer>& type) {
    type.Extends<Drawable>()
        .Field("sprite", &SpriteRenderer::sprite)
        .Field("color", &SpriteRenderer::color)
        .Field("flipX", &SpriteRenderer::flipX)
        .Field("flipY", &SpriteRenderer::flipY)
        .Field("mode", &SpriteRenderer::mode)
        .Field("size", &SpriteRenderer::size);
}

void SpriteRenderer::Draw(Painter& painter) {
    if (!sprite) return;
    // The mirroring is about the origin, where Area puts the pivot, so the sprite turns over in
    // place.
    if (flipX || flipY) painter.SetTransform(glm::scale(painter.GetTransform(), {flipX ? -1 : 1, flipY ? -1 : 1, 1}));

    const Rect area = Area();
    switch (mode) {
    case DrawMode::Simple: return painter.Draw(*sprite, area, color);
    case DrawMode::Sliced: return painter.DrawSliced(*sprite, area, color, 1 / sprite->pixelsPerUnit);
    // The last rectangle counts repeats: an area 3 units wide with a sprite of 1.5 gives 2.
    case DrawMode::Tiled: return painter.DrawTiled(*sprite, area, color, {{0, 0}, area.Size() / sprite->SizeInUnits()});
    }
}

// Needs a sprite. Each axis falls back alone: a size of {3, 0} keeps the sprite's own height.
Rect SpriteRenderer::Area() const {
    const Vec2 own = sprite->SizeInUnits();
    return sprite->AroundPivot({size.x == 0 ? own.x : size.x, size.y == 0 ? own.y : size.y});
}

} // namespace Engine
