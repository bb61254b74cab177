#pragma once

#include "Engine/Render/TextStyle.h"

#include <string>

namespace Engine {

class Painter;

/// Sets rich text in a box, and keeps the result until the text, the style or the box changes.
class TextLayout {
public:
    /// The size that the text needs when its lines may be this wide.
    Vec2 Measure(std::string_view text, const TextStyle& style, float width);

    /// Draws under the painter's transform, with glyphs made for the size at which they appear on the screen.
    void Draw(Painter& painter, std::string_view text, const TextStyle& style, const Rect& box, float opacity);
};

} // namespace Engine
