#include "Engine/Render/TextLayout.h"

#include "Engine/Core/Time.h"
#include "Engine/Render/Renderer.h"

#include <glm/ext/matrix_transform.hpp>

#include <cmath>

namespace Engine {
namespace {

/// From this size in pixels on, whole pixels space the letters evenly enough.
constexpr int SubpixelLimit = 48;

Typesetter TypesetterFor(std::string_view text, const TextStyle& style) {
    GlyphCache& glyphs = Renderer::Get().Glyphs();
    return {ParseRichText(text, style, glyphs.InlineSprites()), style, glyphs.GetFont()};
}

bool IsNear(float value, float other) {
    return std::abs(value - other) <= std::abs(other) * 1e-4f;
}

/// How many pixels a unit covers at a point.
float ScaleAt(const Mat4& toScreen, Vec2 point) {
    const float depth = (toScreen * Vec4(point, 0, 1)).w;
    return std::max(glm::length(Vec2(toScreen[0])), glm::length(Vec2(toScreen[1]))) / depth;
}

/// Neither turned, mirrored, squashed nor tilted.
bool IsUpright(const Mat4& toScreen) {
    const Vec4 &x = toScreen[0], &y = toScreen[1];
    return x.x > 0 && IsNear(x.x, y.y) && IsNear(x.x + std::abs(x.y) + std::abs(y.x), x.x) && x.w == 0 && y.w == 0;
}

/// While a text grows or shrinks it keeps its glyphs for as long as they look well, and then takes twice or half.
float GlyphScaleInMotion(float glyphScale, float scale, float size) {
    constexpr float SmallestSize = 16;
    if (scale >= glyphScale * 0.5f && scale <= glyphScale * 1.25f) return glyphScale;
    return std::exp2(std::ceil(std::log2(std::max(size * scale, SmallestSize)))) / size;
}

/// Draws the letters of a block, in coordinates that are the pixels of its glyphs.
struct LetterPainter {
    /// `outline` and `drop` are in fractions of each letter's size.
    void Draw(float outline, float drop, std::vector<const Glyph*>& known, auto colorOf) const {
        for (std::size_t i = 0; i < block.letters.size(); ++i) {
            const TextBlock::Letter& letter = block.letters[i];
            const float size = letter.size * glyphScale;
            if (!(size >= 1)) continue;
            const int madeSize = static_cast<int>(std::lround(std::min<float>(size, GlyphCache::LargestSize)));
            const float stretch = std::max(size / GlyphCache::LargestSize, 1.f);

            const float steps = madeSize < SubpixelLimit ? Font::Subpixels : 1;
            const float x = std::round(letter.pen.x * glyphScale * steps) / steps;
            const Vec2 pen{std::floor(x), std::round(letter.pen.y * glyphScale) - std::round(drop * size)};
            if (!painter.CanShow({pen - size, pen + 2 * size})) continue;

            if (!known[i]) {
                const int shift = static_cast<int>((x - pen.x) * Font::Subpixels);
                const Glyph& made = glyphs.Get(letter.letter, madeSize, shift, outline * size / stretch);
                if (glyphs.IsPutOff(made)) continue;
                known[i] = &made;
            }
            const Glyph& glyph = *known[i];
            if (glyph.sprite.texture)
                painter.Draw(glyph.sprite, {pen + glyph.area.min * stretch, pen + glyph.area.max * stretch},
                             colorOf(letter));
        }
    }

    Painter& painter;
    GlyphCache& glyphs;
    const TextBlock& block;
    float glyphScale;
};

} // namespace

bool TextLayout::Setting::IsFor(std::string_view newText, const TextStyle& newStyle, Vec2 newRoom) const {
    // Colours are often animated, and move no letter.
    TextStyle recoloured = style;
    recoloured.color = newStyle.color;
    recoloured.outlineColor = newStyle.outlineColor;
    return room == newRoom && recoloured == newStyle && text == newText;
}

Vec2 TextLayout::Measure(std::string_view text, const TextStyle& style, float width) {
    const Vec2 room{width, 0};
    if (!measured || !measured->IsFor(text, style, room))
        measured = {std::string(text), style, room, {.bounds = {{0, 0}, TypesetterFor(text, style).Measure(width)}}};
    return measured->block.bounds.Size();
}

Rect TextLayout::Extent(std::string_view text, const TextStyle& style, const Rect& box) {
    const TextBlock& block = Fitted(text, style, box.Size());
    return {box.min + block.bounds.min - block.largestSize, box.min + block.bounds.max + block.largestSize};
}

void TextLayout::Draw(Painter& painter, std::string_view text, const TextStyle& style, const Rect& box, float opacity) {
    opacity *= style.color.a;
    if (text.empty() || opacity <= 0 || style.size <= 0 || !painter.CanShow(Extent(text, style, box))) return;
    const TextBlock& block = fitted->block;

    const Mat4 outer = painter.GetTransform();
    const Mat4 toScreen = glm::translate(outer, Vec3(box.min, 0));
    const float scale = ScaleAt(toScreen, block.bounds.Center());
    const bool wasShown = shown.frame >= 0 && Time::FrameCount() - shown.frame <= 1;
    const bool isMoving = wasShown && toScreen != shown.toScreen, isScaling = wasShown && !IsNear(scale, shown.scale);
    const float glyphScale = isScaling ? GlyphScaleInMotion(shown.glyphScale, scale, block.largestSize) : scale;
    shown = {Time::FrameCount(), toScreen, scale, glyphScale};

    // At rest the glyphs lie on the screen's pixels. In motion they glide between them, as sprites do.
    const Vec2 origin = Vec2(toScreen[3]) / toScreen[3].w;
    painter.SetTransform(!isMoving && IsUpright(toScreen) ? glm::translate(Mat4(1), Vec3(glm::round(origin), 0))
                                                          : glm::scale(toScreen, Vec3(1 / glyphScale)));

    // At rest it gives the painter what it gave last time, without a look at the letters.
    GlyphCache& cache = Renderer::Get().Glyphs();
    const Painted::Look look{style.color, style.outlineColor, opacity, glyphScale, cache.Generation()};
    if (painted.look == look && painter.Replay(painted.shapes)) return painter.SetTransform(outer);
    painted.look = look;
    const auto recorder = painter.Record(isMoving || isScaling ? nullptr : &painted.shapes);

    glyphs.Prepare(block.letters.size(), glyphScale, cache.Generation());
    auto& [shadowGlyphs, outlineGlyphs, letterGlyphs] = glyphs.passes;
    const LetterPainter letters{painter, cache, block, glyphScale};
    const auto dark = [&](const TextBlock::Letter&) { return style.outlineColor.Faded(opacity); };
    const Color plain{style.color.r, style.color.g, style.color.b};
    if (style.shadow != 0) letters.Draw(style.outline / style.size, style.shadow / style.size, shadowGlyphs, dark);
    if (style.outline > 0) letters.Draw(style.outline / style.size, 0, outlineGlyphs, dark);
    letters.Draw(0, 0, letterGlyphs,
                 [&](const TextBlock::Letter& letter) { return letter.color.value_or(plain).Faded(opacity); });
    for (const auto& [sprite, area] : block.pictures)
        painter.Draw(*sprite, {area.min * glyphScale, area.max * glyphScale}, Color().Faded(opacity));
    // What was drawn in motion is not kept, nor what lacks a letter that was put off for a later picture.
    if (isMoving || isScaling || cache.IsMissingLetters()) painted.shapes = {};
    painter.SetTransform(outer);
}

const TextBlock& TextLayout::Fitted(std::string_view text, const TextStyle& style, Vec2 room) {
    if (!fitted || !fitted->IsFor(text, style, room)) {
        fitted = {std::string(text), style, room, TypesetterFor(text, style).Set(room)};
        glyphs = {};
        painted = {};
    }
    return fitted->block;
}

void TextLayout::Glyphs::Prepare(std::size_t letterCount, float newScale, std::uint64_t newGeneration) {
    if (glyphScale == newScale && generation == newGeneration && passes[0].size() == letterCount) return;
    glyphScale = newScale;
    generation = newGeneration;
    for (auto& pass : passes) pass.assign(letterCount, nullptr);
}

} // namespace Engine
