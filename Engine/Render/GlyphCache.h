#pragma once

#include "Engine/Platform/Font.h"
#include "Engine/Render/Sprite.h"

#include <chrono>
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
    /// letter's silhouette grown by that much. It is valid for as long as the generation stays the same. Once the
    /// picture has spent its time for new letters, a new one is put off: the glyph is then `IsPutOff`.
    const Glyph& Get(char32_t letter, int size, int shift, float outline);
    bool IsPutOff(const Glyph& glyph) const { return &glyph == &putOff; }
    /// Whether the picture lacks letters that were put off.
    bool IsMissingLetters() const { return isMissingLetters; }
    /// Changes whenever the glyphs are thrown away, at the beginning of a picture.
    std::uint64_t Generation() const { return generation; }

    /// New letters are made until the time given, and at least one; after a few pictures that lacked letters, all.
    void BeginPicture(std::chrono::steady_clock::time_point newLettersUntil);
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
    /// For this picture.
    std::chrono::steady_clock::time_point lettersUntil = std::chrono::steady_clock::time_point::max();
    bool isMissingLetters = false;
    /// Pictures in a row that lacked letters.
    int picturesPutOff = 0;
    bool hasMadeLetter = false;
    static inline const Glyph putOff{};
    std::uint64_t generation = 0;
};

} // namespace Engine
