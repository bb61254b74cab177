#include "Engine/Render/GlyphCache.h"

#include "Engine/Render/Texture.h"

#include <chrono>
#include <cmath>

namespace Engine {
namespace {

constexpr int MostPages = 4;
/// Outlines are made in widths of this many steps to a pixel.
constexpr float OutlineSteps = 4;

/// The shape grown all round by a radius, with a clear pixel beyond that for the display's filter to blend with.
Letterform Grown(const Letterform& form, float radius) {
    const Bitmap& shape = form.bitmap;
    const int reach = static_cast<int>(std::ceil(radius)), margin = reach + 1, side = 2 * reach + 1;
    Letterform grown{Bitmap(shape.size + 2 * margin, {255, 255, 255, 0}), form.offset - margin};

    // A pixel that is partly covered has its edge that much nearer, so its cover is added to that of the round brush.
    std::vector<int> brush;
    for (int y = -reach; y <= reach; ++y)
        for (int x = -reach; x <= reach; ++x) brush.push_back(static_cast<int>((radius - std::hypot(x, y)) * 255));

    const auto cover = [&shape](int x, int y) {
        return x < 0 || y < 0 || x >= shape.size.x || y >= shape.size.y ? 0 : shape.At(x, y)[3];
    };
    for (int y = 0; y < shape.size.y; ++y) {
        for (int x = 0; x < shape.size.x; ++x) {
            const int own = cover(x, y);
            if (own == 0) continue;
            if (std::min({own, cover(x - 1, y), cover(x + 1, y), cover(x, y - 1), cover(x, y + 1)}) == 255) {
                grown.bitmap.At(x + margin, y + margin)[3] = 255;
                continue;
            }
            for (int row = 0; row < side; ++row) {
                Pixel* target = &grown.bitmap.At(x + 1, y + 1 + row);
                const int* bristles = &brush[row * side];
                for (int i = 0; i < side; ++i) target[i][3] = std::clamp<int>(bristles[i] + own, target[i][3], 255);
            }
        }
    }
    return grown;
}

} // namespace

struct GlyphCache::Settings {
    static void Describe(TypeBuilder<Settings>& type) {
        type.Field("font", &Settings::font).Field("sprites", &Settings::sprites);
    }

    std::string font;
    std::vector<std::string> sprites;
};

const std::vector<std::string>& GlyphCache::InlineSprites() {
    return GetSettings().sprites;
}

const Glyph& GlyphCache::Get(char32_t letter, int size, int shift, float outline) {
    const long steps = std::lround(std::fmin(std::fmax(outline, 0.f), size / 4.f) * OutlineSteps);
    const std::uint64_t key = std::uint64_t{letter} << 32 | steps << 16 | (size * Font::Subpixels + shift);
    if (const auto known = glyphs.find(key); known != glyphs.end()) return known->second;
    if (hasMadeLetter && std::chrono::steady_clock::now() > lettersUntil) {
        isMissingLetters = true;
        return putOff;
    }
    hasMadeLetter = true;
    Glyph& made = glyphs[key];
    if (pageCount <= MostPages) {
        ++rasterisedCount;
        const Letterform form = Typeface().Rasterise(letter, size, shift);
        if (!form.bitmap.pixels.empty()) made = Store(Grown(form, steps / OutlineSteps));
    }
    return made;
}

void GlyphCache::BeginPicture(std::chrono::steady_clock::time_point newLettersUntil) {
    // Letters are put off for a few pictures at most, so that a text that keeps asking for new ones still shows.
    constexpr int MostPicturesPutOff = 8;
    picturesPutOff = isMissingLetters ? picturesPutOff + 1 : 0;
    lettersUntil = picturesPutOff < MostPicturesPutOff ? newLettersUntil : std::chrono::steady_clock::time_point::max();
    isMissingLetters = false;
    hasMadeLetter = false;

    // One page keeps the draw calls few. But when it is full again so soon, what is on the screen needs more.
    constexpr int Patience = 600;
    picturesSinceClearing = std::min(picturesSinceClearing + 1, Patience);
    if (pageCount <= (picturesSinceClearing < Patience ? MostPages - 1 : 1)) return;
    glyphs.clear();
    ++generation;
    page.reset();
    pageCount = picturesSinceClearing = 0;
}

Font& GlyphCache::Typeface() {
    if (!font) font.emplace(Assets::Entry(AssetKind::Font, GetSettings().font).Path());
    return *font;
}

const GlyphCache::Settings& GlyphCache::GetSettings() {
    if (!settings) settings = Assets::Load<Settings>("Text");
    return *settings;
}

Glyph GlyphCache::Store(Letterform form) {
    const IVec2 size = form.bitmap.size;
    if (size.x > pageSide || size.y > pageSide) return {};

    // Heights are rounded up, so that the letters of one size share a few shelves.
    const int grain = size.y < 64 ? 8 : 32, height = std::min((size.y + grain - 1) / grain * grain, pageSide);
    if (!page) shelves.clear();
    auto shelf = std::ranges::find_if(
        shelves, [&](const Shelf& each) { return each.height == height && each.used + size.x <= pageSide; });
    if (shelf == shelves.end()) {
        int top = shelves.empty() ? 0 : shelves.back().top + shelves.back().height;
        if (!page || top + height > pageSide) {
            if (++pageCount > MostPages) return {};
            page = std::make_shared<Texture>(IVec2(pageSide));
            shelves.clear();
            top = 0;
        }
        shelf = shelves.insert(shelves.end(), {top, height, 0});
    }

    const IVec2 corner{shelf->used, shelf->top};
    shelf->used += size.x;
    page->Write(corner, std::move(form.bitmap));
    // The picture ends in the middle of its clear rim, so that nothing beyond the rim is ever blended in.
    const auto withoutHalfTheRim = [size](Vec2 start) { return Rect::FromSize(start + 0.5f, Vec2(size) - 1.f); };
    return {{.texture = page, .area = withoutHalfTheRim(corner)}, withoutHalfTheRim(form.offset)};
}

} // namespace Engine
