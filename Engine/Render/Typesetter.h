#pragma once

#include "Engine/Render/RichText.h"
#include "Engine/Render/TextStyle.h"

namespace Engine {

class Font;

/// A text that has been set. Its places count from the lower-left corner of the room that it was given.
struct TextBlock {
    struct Letter {
        char32_t letter;
        /// On the baseline.
        Vec2 pen;
        float size;
        std::optional<Color> color;
    };

    struct Picture {
        Asset<Sprite> sprite;
        Rect area;
    };

    std::vector<Letter> letters;
    std::vector<Picture> pictures;
    /// A line is as high as the size of its largest letter, and its capitals stand in the middle of that.
    Rect bounds;
    float largestSize = 0;
};

/// Breaks a text into lines, and places them.
class Typesetter {
public:
    Typesetter(std::vector<Symbol> symbols, const TextStyle& style, const Font& font);

    /// At its own size, with lines that may be this wide.
    Vec2 Measure(float width) const;
    TextBlock Set(Vec2 room) const;

private:
    struct Piece {
        Symbol symbol;
        /// Before the symbol, unless it begins a line.
        float kerning = 0;
        float advance = 0;
    };

    struct Line {
        std::size_t begin = 0;
        std::size_t end = 0;
        float width = 0;
        float height = 0;
        /// How far its top lies below that of the first line.
        float top = 0;
    };

    struct Lines {
        std::vector<Line> all;
        Vec2 size{0};
        bool splitsAWord = false;
    };

    Lines Break(float width) const;
    /// Adds the line that starts at `begin`, and tells where the next one starts.
    std::size_t TakeLine(std::size_t begin, float width, Lines& lines) const;
    Line MakeLine(std::size_t begin, std::size_t end) const;
    float ScaleToFit(Vec2 room) const;
    bool Is(std::size_t index, char32_t letter) const { return pieces[index].symbol.letter == letter; }

    const TextStyle& style;
    float capHeight;
    std::vector<Piece> pieces;
};

} // namespace Engine
