/*
 * Draws one picture over the whole rectangle, repeated as often as `uvRect` or `tileScale` asks.
 */
#include "Engine/UI/RawImage.h"

#include "Engine/Render/Painter.h"

namespace Engine {

void RawImage::Describe(TypeBuilder<RawImage>& type) {
    type.Extends<Graphic>()
        .Field("texture", &RawImage::texture)
        .Field("color", &RawImage::color)
        .Field("uvRect", &RawImage::uvRect)
        .Field("tileScale", &RawImage::tileScale);
}

void RawImage::Draw(Painter& painter, const Placement& placement) {
    if (!texture) return;
    Rect part = uvRect;
    if (tileScale > 0) {
        // A rectangle 400 wide with a picture 100 wide at scale 2 gives 2 tiles, so the default
        // `uvRect` becomes -0.5 to 1.5 across.
        const Vec2 tiles = placement.rect.Size() / (texture->size * tileScale);
        part = Rect::FromSize(uvRect.Center() - tiles / 2.f, tiles);
    }
    painter.DrawTiled(*texture, placement.rect, color * placement.tint, part);
}

} // namespace Engine
