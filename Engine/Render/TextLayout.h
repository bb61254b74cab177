#pragma once

#include "Engine/Render/Painter.h"
#include "Engine/Render/Typesetter.h"

#include <array>
#include <optional>
#include <string>

namespace Engine {

struct Glyph;

/// Sets rich text in a box, and keeps the result until the text, the style or the box changes; and while the text is
/// at rest, keeps what it drew as well.
class TextLayout {
public:
    /// The size that the text needs when its lines may be this wide.
    Vec2 Measure(std::string_view text, const TextStyle& style, float width);

    /// Draws under the painter's transform, with glyphs made for the size at which they appear on the screen.
    void Draw(Painter& painter, std::string_view text, const TextStyle& style, const Rect& box, float opacity);

    /// An area that holds all that Draw would draw.
    Rect Extent(std::string_view text, const TextStyle& style, const Rect& box);

private:
    /// What a block was set from, and the block.
    struct Setting {
        bool IsFor(std::string_view newText, const TextStyle& newStyle, Vec2 newRoom) const;

        std::string text;
        TextStyle style;
        Vec2 room;
        TextBlock block;
    };

    /// How the text was last drawn, from which it is told whether it is in motion.
    struct Showing {
        std::int64_t frame = -1;
        Mat4 toScreen{0};
        /// Pixels per unit: on the screen, and those that the glyphs were made for.
        float scale = 0;
        float glyphScale = 0;
    };

    /// The glyphs of the fitted block's letters, found as they are first drawn, for each way of drawing them: shadow,
    /// outline and letter. They hold while the block, the glyphs' scale and the cache's generation do.
    struct Glyphs {
        void Prepare(std::size_t letterCount, float newScale, std::uint64_t newGeneration);

        float glyphScale = 0;
        std::uint64_t generation = 0;
        std::array<std::vector<const Glyph*>, 3> passes;
    };

    /// What the fitted block was last drawn as at rest, and what from besides the painter's transform and clip.
    struct Painted {
        struct Look {
            friend bool operator==(const Look&, const Look&) = default;

            Color color, outlineColor;
            float opacity = 0, glyphScale = 0;
            std::uint64_t generation = 0;
        };

        Look look;
        Painter::Recording shapes;
    };

    const TextBlock& Fitted(std::string_view text, const TextStyle& style, Vec2 room);

    std::optional<Setting> measured;
    std::optional<Setting> fitted;
    Showing shown;
    Glyphs glyphs;
    Painted painted;
};

} // namespace Engine
