/*
 * Measures and draws single letters through SDL_ttf. The file is opened twice: an unhinted face at
 * a fixed large size gives advances, cap height and kerning as fractions of the font size, and a
 * lightly hinted one is resized for each letter drawn. Kernings are kept once measured, while
 * drawn letters are made anew on each call.
 */
#include "Engine/Platform/Font.h"

#include "Engine/Platform/Sdl/Handle.h"

#include <SDL_ttf.h>
#include <fmt/core.h>

#include <algorithm>
#include <unordered_map>

namespace Engine {
namespace {

using Face = Handle<TTF_Font, TTF_CloseFont>;

/// Measures come in whole pixels, so they are taken at a size at which that loses nothing.
constexpr int MeasuringSize = 1000;
/// At this resolution a point is a pixel.
constexpr int PointsPerInch = 72;

struct Library {
    Library() { TTF_Init(); }
    ~Library() { TTF_Quit(); }
};

struct Metrics {
    Metrics(const Face& face, char32_t letter) {
        TTF_GlyphMetrics32(face.get(), letter, &left, &right, &bottom, &top, &advance);
    }

    // These stay 0 when the call fails, which Rasterise takes for a letter without ink.
    int left = 0, right = 0, bottom = 0, top = 0, advance = 0;
};

Face Open(const std::filesystem::path& file, int hinting) {
    Face face(TTF_OpenFont(file.c_str(), MeasuringSize));
    if (!face) throw std::runtime_error(fmt::format("Cannot read {}: {}", file.string(), TTF_GetError()));
    TTF_SetFontHinting(face.get(), hinting);
    return face;
}

/// Between two bars, which are kerned with nothing and keep overhanging ink out of the measure.
int ShapedWidth(const Face& face, std::initializer_list<char32_t> letters) {
    std::vector<Uint16> text{'|'};
    text.insert(text.end(), letters.begin(), letters.end());
    text.insert(text.end(), {'|', 0});
    int width = 0;
    TTF_SizeUNICODE(face.get(), text.data(), &width, nullptr);
    return width;
}

// Rounds down for a positive divisor, below zero too: -1 by 4 gives (-1 - 4 + 1) / 4 = -1, where
// plain division gives 0.
int FloorDivide(int value, int divisor) {
    return (value >= 0 ? value : value - divisor + 1) / divisor;
}

} // namespace

struct Font::Faces {
    explicit Faces(const std::filesystem::path& file)
        : measuring(Open(file, TTF_HINTING_NONE)), drawing(Open(file, TTF_HINTING_LIGHT)) {}

    // Must stay the first member: the library has to start before the faces are opened and stop
    // after they are closed.
    Library library;
    Face measuring;
    Face drawing;
    std::unordered_map<std::uint64_t, float> kernings;
};

Font::Font(const std::filesystem::path& file) : faces(std::make_unique<Faces>(file)) {}

Font::~Font() = default;

// The limit matches ShapedWidth, which passes each letter as one 16-bit unit.
bool Font::Has(char32_t letter) const {
    return letter <= UINT16_MAX && TTF_GlyphIsProvided32(faces->measuring.get(), letter);
}

float Font::CapHeight() const {
    return static_cast<float>(Metrics(faces->measuring, 'H').top) / MeasuringSize;
}

float Font::Advance(char32_t letter) const {
    return static_cast<float>(Metrics(faces->measuring, letter).advance) / MeasuringSize;
}

float Font::Kerning(char32_t left, char32_t right) const {
    // The order of the pair counts, so the left letter fills the key's upper half. This writes to
    // the map even on a const Font, so calls on one font must not overlap.
    const auto [known, isNew] = faces->kernings.try_emplace(std::uint64_t{left} << 32 | right);
    if (isNew) {
        // The library tells only of the kerning of old fonts, but it applies that of any font when it shapes a text.
        const Face& face = faces->measuring;
        // The pair's width without kerning, less the bars that were counted twice. If the bars
        // alone take 500, with the left letter 1100 and with the right 1200, that is 1800; a
        // shaped pair of 1750 then gives -50 / 1000 = -0.05.
        const int apart = ShapedWidth(face, {left}) + ShapedWidth(face, {right}) - ShapedWidth(face, {});
        known->second = static_cast<float>(ShapedWidth(face, {left, right}) - apart) / MeasuringSize;
    }
    return known->second;
}

Letterform Font::Rasterise(char32_t letter, int size, int shift) {
    // A shifted letter is drawn wide, moved, and then narrowed again.
    const int stretch = shift == 0 ? 1 : Subpixels;
    TTF_Font* face = faces->drawing.get();
    // Set before the metrics are taken, as they and the rendered line must be of the same size and
    // stretch.
    TTF_SetFontSizeDPI(face, size, PointsPerInch * stretch, PointsPerInch);
    const Metrics ink(faces->drawing, letter);
    const Handle<SDL_Surface, SDL_FreeSurface> line(TTF_RenderGlyph32_Shaded(face, letter, {255, 255, 255, 255}, {}));
    if (!line || ink.right <= ink.left || ink.top <= ink.bottom) return {};

    // Where the pen's origin lies in the rendered line, which begins further left when ink
    // overhangs the origin: a left of -3 puts it at column 3.
    const IVec2 pen{std::max(-ink.left, 0), std::max(TTF_FontAscent(face), ink.top)};
    // Widened to whole pixels that hold all the ink. With a stretch of 4 and a shift of 2, ink
    // from 5 up to 11 gives left = 7 / 4 = 1 and right = 12 / 4 + 1 = 4.
    const int left = FloorDivide(ink.left + shift, stretch), right = FloorDivide(ink.right - 1 + shift, stretch) + 1;
    Letterform form{Bitmap({right - left, ink.top - ink.bottom}, {255, 255, 255, 0}), {left, ink.bottom}};
    for (int y = 0; y < form.bitmap.size.y && pen.y - ink.top + y < line->h; ++y) {
        const auto* row = static_cast<const Uint8*>(line->pixels) + (pen.y - ink.top + y) * line->pitch;
        for (int x = 0; x < form.bitmap.size.x; ++x) {
            const int first = pen.x + (left + x) * stretch - shift;
            int sum = 0;
            // Columns beyond the line add nothing, yet the sum is still divided by the full
            // stretch, so edges fade as they should.
            for (int column = std::max(first, 0); column < std::min(first + stretch, line->w); ++column)
                sum += row[column];
            form.bitmap.At(x, y)[3] = static_cast<std::uint8_t>(sum / stretch);
        }
    }
    return form;
}

} // namespace Engine
