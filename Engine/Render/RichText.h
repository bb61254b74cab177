#pragma once

#include "Engine/Core/Color.h"
#include "Engine/Render/Sprite.h"

#include <span>

namespace Engine {

struct TextStyle;

/// A letter or an inline sprite, with what the tags around it say.
struct Symbol {
    char32_t letter = 0;
    Asset<Sprite> sprite;
    float size = 0;
    /// Without one it has the style's colour.
    std::optional<Color> color;
};

/// What stands in for bytes that are not UTF-8.
constexpr char32_t ReplacementLetter = 0xFFFD;

/// Reads UTF-8 with the tags `<color=#FF7A6B>`, `<size=60>` and `<sprite=0>`, whose number is a place among the paths
/// of sprites. What is not such a tag is text; a tag that is left open holds to the end.
std::vector<Symbol> ParseRichText(std::string_view text, const TextStyle& style, std::span<const std::string> sprites);

} // namespace Engine
