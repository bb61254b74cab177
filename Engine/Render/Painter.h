#pragma once

#include "Engine/Core/Color.h"
#include "Engine/Core/Math.h"

namespace Engine {

struct Sprite;

/// Collects what a frame draws, from back to front, in as few batches as keep that order.
class Painter {
public:
    /// Takes the coordinates of what follows to screen pixels, after the division by w.
    void SetTransform(const Mat4& toScreen);
    /// Nothing that follows is drawn outside this part of the screen.
    void SetClip(const Rect& screenArea);

    /// Stretches a part of the sprite, given in fractions of its size, over the area.
    void Draw(const Sprite& sprite, const Rect& area, Color color, const Rect& part = {{0, 0}, {1, 1}});
    /// Keeps the sprite's borders at `borderScale` units per pixel, or less where the area is too small for them.
    void DrawSliced(const Sprite& sprite, const Rect& area, Color color, float borderScale);
    /// Like Draw, for a part that may reach beyond 0 to 1 on any side: the sprite repeats.
    void DrawTiled(const Sprite& sprite, const Rect& area, Color color, const Rect& part);
};

} // namespace Engine
