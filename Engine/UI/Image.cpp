#include "Engine/UI/Image.h"

#include "Engine/Render/Painter.h"

namespace Engine {
namespace {

Rect LargestOfShape(Vec2 shape, const Rect& within) {
    const Vec2 room = within.Size() / shape;
    const Vec2 size = shape * std::min(room.x, room.y);
    return Rect::FromSize(within.Center() - size / 2.f, size);
}

} // namespace

void Image::Describe(TypeBuilder<Image>& type) {
    type.Extends<Graphic>()
        .Field("sprite", &Image::sprite)
        .Field("color", &Image::color)
        .Field("stretch", &Image::stretch)
        .Field("borderScale", &Image::borderScale)
        .Field("fillAmount", &Image::fillAmount)
        .Field("fillFrom", &Image::fillFrom);
}

void Image::Draw(Painter& painter, const Placement& placement) {
    if (!sprite || fillAmount <= 0) return;
    const Color tinted = color * placement.tint;
    const bool isSliced = sprite->border != Vec4(0);
    const Rect whole = isSliced || stretch ? placement.rect : LargestOfShape(sprite->size, placement.rect);

    Vec2 shown(1);
    shown[fillFrom == FillFrom::Left ? 0 : 1] = std::min(fillAmount, 1.f);
    const Rect area{whole.min, whole.At(shown)};

    if (isSliced)
        painter.DrawSliced(*sprite, area, tinted, borderScale);
    else
        painter.Draw(*sprite, area, tinted, {Vec2(0), shown});
}

} // namespace Engine
