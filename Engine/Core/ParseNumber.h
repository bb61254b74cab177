#pragma once

#include <charconv>
#include <optional>
#include <stdexcept>
#include <string>

namespace Engine {

/// Nothing unless the whole text is a decimal number that fits a T.
template <class T>
std::optional<T> TryParseNumber(std::string_view text) {
    T number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

/// Throws where TryParseNumber gives nothing.
template <class T>
T ParseNumber(std::string_view text) {
    if (const auto number = TryParseNumber<T>(text)) return *number;
    throw std::invalid_argument('"' + std::string(text) + "\" is not a number in range");
}

} // namespace Engine
