#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace Engine {

/// Channels run from 0 to 1, and alpha is not premultiplied. The default is opaque white.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    /// Reads "#RRGGBB", "#RRGGBBAA", or one of the few names that rich text uses, such as "red".
    static std::optional<Color> Parse(std::string_view text);

    std::array<std::uint8_t, 4> ToBytes() const;

    Color Faded(float opacity) const { return {r, g, b, a * opacity}; }

    friend Color operator*(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
    friend bool operator==(const Color&, const Color&) = default;
};

Color Mix(Color from, Color to, float fraction);

} // namespace Engine
