/*
 * Turns a string into symbols, each a letter or an inline sprite with its size and colour. The
 * parser walks the text once: at each place it tries a tag, and otherwise takes one UTF-8 letter.
 * Open tags lie on one stack for sizes and another for colours, whose tops hold for the symbols
 * that follow.
 */
#include "Engine/Render/RichText.h"

#include "Engine/Core/ParseNumber.h"
#include "Engine/Render/TextStyle.h"

#include <bit>
#include <cmath>

namespace Engine {
namespace {

constexpr float LargestSize = 1000;
constexpr std::size_t LongestTag = 32;

/// Takes one letter off the text, or as much as there is of a broken one.
char32_t TakeLetter(std::string_view& text) {
    const auto take = [&text] {
        const auto byte = static_cast<unsigned char>(text.front());
        text.remove_prefix(1);
        return byte;
    };
    const unsigned char lead = take();
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return ReplacementLetter;

    char32_t letter = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        // The byte that does not belong stays in the text, so a good letter after a broken one is
        // not lost.
        if (text.empty() || (text.front() & 0xC0) != 0x80) return ReplacementLetter;
        letter = letter << 6 | (take() & 0x3F);
    }
    constexpr char32_t LowestOfLength[] = {0, 0, 0x80, 0x800, 0x10000};
    // A letter written in more bytes than it needs is refused: C0 80 gives 0, which is below 0x80.
    return letter < LowestOfLength[length] ? ReplacementLetter : letter;
}

class Parser {
public:
    Parser(const TextStyle& style, std::span<const std::string> sprites) : style(style), sprites(sprites) {}

    std::vector<Symbol> Parse(std::string_view text) {
        while (!text.empty())
            if (!style.richText || !TakeTag(text)) Add(TakeLetter(text), nullptr);
        // This empties the parser, so each one parses a single text.
        return std::move(symbols);
    }

private:
    void Add(char32_t letter, Asset<Sprite> sprite) {
        // Unlike std::max, fmax passes over a NaN, which thus becomes 0.
        const float size = std::fmin(std::fmax(sizes.empty() ? style.size : sizes.back(), 0.f), LargestSize);
        symbols.push_back(
            {letter, std::move(sprite), size, colors.empty() ? std::nullopt : std::optional(colors.back())});
    }

    bool TakeTag(std::string_view& text) {
        if (!text.starts_with('<')) return false;
        // Both brackets count towards the limit, which also keeps a text full of '<' from being
        // searched to its end each time.
        const std::size_t end = text.substr(0, LongestTag).find('>');
        if (end == std::string_view::npos || !Apply(text.substr(1, end - 1))) return false;
        text.remove_prefix(end + 1);
        return true;
    }

    bool Apply(std::string_view tag) {
        // Without a '=', npos + 1 wraps to 0 and the value is the whole tag, which the closing
        // tags ignore.
        const std::string_view value = tag.substr(tag.find('=') + 1);
        if (tag.starts_with("color=")) return Open(colors, Color::Parse(value));
        if (tag.starts_with("size=")) return Open(sizes, TryParseNumber<float>(value));
        if (tag.starts_with("sprite=")) return AddSprite(TryParseNumber<std::size_t>(value));
        if (tag == "/color") return Close(colors);
        if (tag == "/size") return Close(sizes);
        return false;
    }

    // A bad number, a place past the end or an unknown sprite gives false, and the tag then shows
    // as text.
    bool AddSprite(std::optional<std::size_t> index) {
        const auto sprite = index && *index < sprites.size() ? Sprite::Find(sprites[*index]) : nullptr;
        if (sprite) Add(0, sprite);
        return sprite != nullptr;
    }

    static bool Open(auto& stack, const auto& value) {
        if (value) stack.push_back(*value);
        return value.has_value();
    }

    // A closing tag with nothing open is still taken off the text.
    static bool Close(auto& stack) {
        if (!stack.empty()) stack.pop_back();
        return true;
    }

    const TextStyle& style;
    std::span<const std::string> sprites;
    std::vector<float> sizes;
    std::vector<Color> colors;
    std::vector<Symbol> symbols;
};

} // namespace

std::vector<Symbol> ParseRichText(std::string_view text, const TextStyle& style, std::span<const std::string> sprites) {
    return Parser(style, sprites).Parse(text);
}

} // namespace Engine
