/*
 * Turns colour text into four float channels and back into bytes, and blends two colours. Parse
 * first swaps a known name for its hex code, so names and codes share one path of checks. Text
 * that fails a check gives nullopt, not an exception.
 */
#include "Engine/Core/Color.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace Engine {
namespace {

constexpr std::pair<std::string_view, std::string_view> NamedColours[] = {
    {"black", "#000000"}, {"blue", "#4A90F0"},  {"green", "#3CB454"},  {"orange", "#FF9A2E"},
    {"red", "#F0483C"},   {"white", "#FFFFFF"}, {"yellow", "#E6BE1E"},
};

std::uint8_t ToByte(float channel) {
    // Without the clamp, a channel of 1.2 would give 306, which wraps to 50 in a byte.
    return static_cast<std::uint8_t>(std::lrint(std::clamp(channel, 0.f, 1.f) * 255));
}

} // namespace

std::optional<Color> Color::Parse(std::string_view text) {
    for (const auto& [name, code] : NamedColours)
        if (text == name) text = code;
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;

    std::uint32_t bits = 0;
    if (std::from_chars(text.begin() + 1, text.end(), bits, 16).ptr != text.end()) return std::nullopt;
    // Six digits get an opaque alpha: FF9A2E becomes FF9A2EFF, so red is always the top byte.
    if (text.size() == 7) bits = bits << 8 | 0xFF;

    const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xFF) / 255; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

std::array<std::uint8_t, 4> Color::ToBytes() const {
    return {ToByte(r), ToByte(g), ToByte(b), ToByte(a)};
}

Color Mix(Color from, Color to, float fraction) {
    // A fraction outside 0 to 1 is not clamped and extrapolates.
    return {std::lerp(from.r, to.r, fraction), std::lerp(from.g, to.g, fraction), std::lerp(from.b, to.b, fraction),
            std::lerp(from.a, to.a, fraction)};
}

} // namespace Engine
