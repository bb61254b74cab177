#pragma once

#include "Engine/Platform/Font.h"
#include "Engine/Render/Sprite.h"

#include <unordered_map>

namespace Engine {

/// A letter's picture, to be shown pixel for pixel. One that has no ink has no texture.
struct Glyph {
    Sprite sprite;
    /// In pixels from the pen.
    Rect area;
};

/// The font, and the letters that have been drawn with it, on pages that are thrown away when they fill up.
class GlyphCache {
public:
    /// In pixels. A larger letter is a smaller one stretched.
    static constexpr int LargestSize = 400;

    explicit GlyphCache(int pageSide) : pageSide(pageSide) {}

    const Font& GetFont() { return Typeface(); }
    /// The paths of the sprites that a text can name by number.
    const std::vector<std::string>& InlineSprites();

    /// `size` and `outline` are in pixels, and `shift` is in the font's subpixels. With an outline, the glyph is the
    /// letter's silhouette grown by that much. It is valid for as long as the generation stays the same.
    const Glyph& Get(char32_t letter, int size, int shift, float outline);
    /// Changes whenever the glyphs are thrown away, at the beginning of a picture.
    std::uint64_t Generation() const { return generation; }

    void BeginPicture();
    /// How many glyphs have been made since the launch.
    int RasterisedCount() const { return rasterisedCount; }

private:
    struct Settings;

    Font& Typeface();
    const Settings& GetSettings();
    Glyph Store(Letterform form);

    int pageSide;
    Asset<Settings> settings;
    std::optional<Font> font;
    std::unordered_map<std::uint64_t, Glyph> glyphs;
    std::shared_ptr<Texture> page;
    int pageCount = 0;
    /// Glyphs are laid side by side on shelves, one below the other.
    struct Shelf {
        int top, height, used;
    };
    std::vector<Shelf> shelves;
    int picturesSinceClearing = 0;
    int rasterisedCount = 0;
    std::uint64_t generation = 0;
};

} // namespace Engine
