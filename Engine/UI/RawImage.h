#pragma once

#include "Engine/Render/Sprite.h"
#include "Engine/UI/Graphic.h"

namespace Engine {

/// Fills its rectangle with a picture that repeats, and scrolls when `uvRect` moves.
class RawImage final : public Graphic {
public:
    static void Describe(TypeBuilder<RawImage>& type);

    void Draw(Painter& painter, const Placement& placement) override;

    Asset<Sprite> texture;
    Color color;
    /// The part that is shown, in units of the picture's size.
    Rect uvRect{Vec2(0), Vec2(1)};
    /// Above 0, the picture is shown at this scale on any shape of screen, about the middle of `uvRect`.
    float tileScale = 0;
};

} // namespace Engine
