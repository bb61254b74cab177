#pragma once

#include "Engine/Render/Drawable.h"
#include "Engine/Render/TextLayout.h"

namespace Engine {

/// Shows a text in the world. Its lengths are in pixels, like those of a sprite.
class WorldLabel final : public Drawable, public TextStyle {
public:
    static void Describe(TypeBuilder<WorldLabel>& type);

    std::string text;
    /// The size of the box that the text is set in.
    Vec2 box{600, 150};
    /// The point of the box that stands at the object's position, as a fraction of its size.
    Vec2 pivot{0.5f};
    float pixelsPerUnit = 150;

private:
    float Reach() override;
    void Draw(Painter& painter) override;

    Rect Area() const { return Rect::FromSize(-pivot * box, box); }

    TextLayout layout;
};

} // namespace Engine
