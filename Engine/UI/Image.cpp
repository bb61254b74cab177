/*
 * Draws a sprite cut to its fill amount and tinted by its placement. A sprite without borders is
 * drawn directly, while a sliced one is recorded and replayed for as long as sprite, area, colour
 * and border scale stay the same.
 */
#include "Engine/UI/Image.h"

namespace Engine {
namespace {

Rect LargestOfShape(Vec2 shape, const Rect& within) {
    // The smaller ratio decides. A shape of 200 by 100 within 300 by 300 has ratios 1.5 and 3, and
    // becomes 300 by 150.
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
    // Only one axis is shortened: a fill of 0.25 from the left gives (0.25, 1).
    shown[fillFrom == FillFrom::Left ? 0 : 1] = std::min(fillAmount, 1.f);
    const Rect area{whole.min, whole.At(shown)};

    if (!isSliced) return painter.Draw(*sprite, area, tinted, {Vec2(0), shown});

    // Its nine parts are worked out again only once it is drawn otherwise.
    const Painted::Look look{sprite, area, tinted, borderScale};
    // When the replay fails, the shapes are recorded anew even though the look is the same.
    if (painted.IsOf(look) && painter.Replay(painted.shapes)) return;
    painted.look = look;
    const auto recorder = painter.Record(&painted.shapes);
    painter.DrawSliced(*sprite, area, tinted, borderScale);
}

bool Image::Painted::IsOf(const Look& other) const {
    // Neither pointer ordering before the other means that both share one owner, which tells
    // sprites apart even at equal addresses.
    const bool isSprite = !look.sprite.owner_before(other.sprite) && !other.sprite.owner_before(look.sprite);
    return isSprite && !look.sprite.expired() && look.area == other.area && look.color == other.color &&
           look.borderScale == other.borderScale;
}

} // namespace Engine
