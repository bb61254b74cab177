#pragma once

#include "Engine/Core/Color.h"
#include "Engine/Core/Math.h"

namespace Engine {

template <class T>
class TypeBuilder;

enum class Align { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

/// How a label looks. Lengths are in the units of the box that the text is set in. Labels derive from it, so that its
/// fields are theirs.
struct TextStyle {
    static void Describe(TypeBuilder<TextStyle>& type);

    float size = 48;
    Color color;
    Align align = Align::Center;
    VerticalAlign verticalAlign = VerticalAlign::Middle;
    /// Its width at `size`, up to a quarter of that. It grows with a <size> tag.
    float outline = 0;
    Color outlineColor;
    /// How far below the text a copy in the outline's colour is drawn.
    float shadow = 0;
    float lineSpacing = 1;
    bool wrap = true;
    /// Text that does not fit its box is set smaller.
    bool shrinkToFit = true;
    /// Off for text from outside, which is shown letter for letter.
    bool richText = true;

    friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

} // namespace Engine
