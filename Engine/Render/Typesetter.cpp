/*
 * Turns a list of symbols into placed letters and pictures. The constructor filters the symbols
 * and stores each one that is left with its kerning and advance; the other methods only read those
 * pieces. Break cuts them into lines for a given width, and measuring, fitting and setting all
 * rest on it. Set breaks at the room's width divided by the scale, then multiplies places and
 * sizes by that scale.
 */
#include "Engine/Render/Typesetter.h"

#include "Engine/Platform/Font.h"

#include <cmath>

namespace Engine {
namespace {

// In fractions of the text's size.
constexpr float LineGap = 0.2f;
constexpr float PictureHeight = 1.1f;
constexpr float PictureMargin = 0.04f;

/// Keeps rounding from breaking a text that is given just the room that it asked for.
constexpr float Tolerance = 1.001f;

Vec2 PictureSize(const Symbol& symbol) {
    // Needs a sprite. The width keeps the sprite's proportions: 200 by 100 at symbol size 50
    // becomes 110 by 55.
    return symbol.sprite->size * (symbol.size * PictureHeight / symbol.sprite->size.y);
}

/// The share of the spare room that lies left of the text, and the share that lies above it.
Vec2 Alignment(const TextStyle& style) {
    // An enumerator numbered 0, 1 or 2 gives a share of 0, 0.5 or 1, so the numbering matters
    // here.
    return Vec2(static_cast<int>(style.align), static_cast<int>(style.verticalAlign)) / 2.f;
}

} // namespace

// The style is kept by reference and must outlive the Typesetter; the font is read only here.
Typesetter::Typesetter(std::vector<Symbol> symbols, const TextStyle& style, const Font& font)
    : style(style), capHeight(font.CapHeight()) {
    char32_t previous = 0;
    for (Symbol& symbol : symbols) {
        char32_t& letter = symbol.letter;
        if (letter == '\t') letter = ' ';
        if (letter < ' ' && letter != '\n' && !symbol.sprite) continue;

        float kerning = 0, advance = 0;
        if (symbol.sprite) {
            advance = PictureSize(symbol).x + 2 * PictureMargin * symbol.size;
        } else if (letter != '\n') {
            if (!font.Has(letter)) letter = '?';
            // At the start previous is 0, and after a line break it is the break itself. Both lie
            // below the space, so neither is kerned with.
            if (previous >= ' ') kerning = font.Kerning(previous, letter) * symbol.size;
            advance = font.Advance(letter) * symbol.size;
        }
        previous = letter;
        pieces.push_back({std::move(symbol), kerning, advance});
    }
}

Vec2 Typesetter::Measure(float width) const {
    return Break(width).size;
}

TextBlock Typesetter::Set(Vec2 room) const {
    const float scale = style.shrinkToFit ? ScaleToFit(room) : 1;
    const Lines lines = Break(room.x / scale);
    const Vec2 alignment = Alignment(style), size = lines.size * scale, margin = (room - size) * alignment;

    TextBlock block{.bounds = Rect::FromSize({margin.x, room.y - margin.y - size.y}, size)};
    for (const Line& line : lines.all) {
        Vec2 pen{(room.x - line.width * scale) * alignment.x,
                 block.bounds.max.y - (line.top + line.height * (1 + capHeight) / 2) * scale};
        for (std::size_t i = line.begin; i < line.end; ++i) {
            const auto& [symbol, kerning, advance] = pieces[i];
            if (i > line.begin) pen.x += kerning * scale;
            if (symbol.sprite) {
                const Vec2 center = pen + Vec2(advance, capHeight * symbol.size) * scale / 2.f;
                const Vec2 half = PictureSize(symbol) * scale / 2.f;
                block.pictures.push_back({symbol.sprite, {center - half, center + half}});
            } else if (symbol.letter != ' ') {
                block.letters.push_back({symbol.letter, pen, symbol.size * scale, symbol.color});
            }
            pen.x += advance * scale;
        }
        block.largestSize = std::max(block.largestSize, line.height * scale);
    }
    return block;
}

Typesetter::Lines Typesetter::Break(float width) const {
    Lines lines;
    for (std::size_t begin = 0; begin < pieces.size();) {
        begin = TakeLine(begin, style.wrap ? width * Tolerance : INFINITY, lines);
        Line& line = lines.all.back();
        if (lines.all.size() > 1) {
            const Line& above = lines.all[lines.all.size() - 2];
            const float meanHeight = (above.height + line.height) / 2;
            line.top = lines.size.y + meanHeight * ((1 + LineGap) * style.lineSpacing - 1);
        }
        lines.size = {std::max(lines.size.x, line.width), line.top + line.height};
    }
    return lines;
}

std::size_t Typesetter::TakeLine(std::size_t begin, float width, Lines& lines) const {
    std::size_t end = begin, wordStart = begin;
    for (float pen = -pieces[begin].kerning; end < pieces.size() && !Is(end, '\n'); ++end) {
        pen += pieces[end].kerning + pieces[end].advance;
        if (Is(end, ' ')) {
            wordStart = end + 1;
        } else if (pen > width && end > begin) {
            // A line takes at least one symbol before it may break, so even a width of 0 makes
            // progress.
            if (wordStart == begin) lines.splitsAWord = true;
            const std::size_t next = wordStart == begin ? end : wordStart;
            lines.all.push_back(MakeLine(begin, next));
            return next;
        }
    }
    lines.all.push_back(MakeLine(begin, end));
    // Steps over the line break. At the end of the text this gives one more than the number of
    // pieces, which ends the loop in Break.
    return end + 1;
}

Typesetter::Line Typesetter::MakeLine(std::size_t begin, std::size_t end) const {
    while (end > begin && Is(end - 1, ' ')) --end;
    Line line{.begin = begin, .end = end, .height = pieces[begin].symbol.size};
    for (std::size_t i = begin; i < end; ++i) {
        line.width += (i > begin ? pieces[i].kerning : 0) + pieces[i].advance;
        line.height = std::max(line.height, pieces[i].symbol.size);
    }
    return line;
}

float Typesetter::ScaleToFit(Vec2 room) const {
    // Below half its size a text is better served by splitting a long word.
    constexpr float Smallest = 0.1f, SmallestForWholeWords = 0.5f;
    constexpr int Halvings = 8;

    const auto fits = [&](float scale) {
        const Lines lines = Break(room.x / scale);
        const Vec2 size = lines.size * scale / Tolerance;
        // Words may be split only at half size or below, so a long word shrinks the text first.
        return size.x <= room.x && size.y <= room.y && (!lines.splitsAWord || scale <= SmallestForWholeWords);
    };
    if (fits(1)) return 1;

    float fitting = Smallest, tooLarge = 1;
    // Each pass halves the range between 0.1 and 1, which ends about 0.0035 wide. A text that fits
    // nowhere gets 0.1, which is itself not tested.
    for (int i = 0; i < Halvings; ++i) {
        const float middle = (fitting + tooLarge) / 2;
        (fits(middle) ? fitting : tooLarge) = middle;
    }
    return fitting;
}

} // namespace Engine
