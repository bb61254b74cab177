#pragma once

#include "Engine/Render/Drawable.h"
#include "Engine/Render/Sprite.h"

namespace Engine {

/// How a sprite fills a size other than its own.
enum class DrawMode { Simple, Sliced, Tiled };

/// Shows a sprite in the world, from both sides, with its pivot at the object's position.
class SpriteRenderer final : public Drawable {
public:
    static void Describe(TypeBuilder<SpriteRenderer>& type);

    Asset<Sprite> sprite;
    Color color;
    /// About the pivot.
    bool flipX = false;
    bool flipY = false;
    DrawMode mode = DrawMode::Simple;
    /// In units. Where it is 0, the sprite's own width or height holds.
    Vec2 size{0};

private:
    float Reach() override { return sprite ? ReachOf(Area()) : 0; }
    void Draw(Painter& painter) override;

    Rect Area() const;
};

} // namespace Engine
