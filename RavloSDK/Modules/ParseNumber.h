#pragma once

#include <charconv>
#include <stdexcept>
#include <string>

namespace Ravlo {

/// Throws unless the whole text is a decimal number that fits a T.
template <class T>
T ParseNumber(std::string_view text) {
    T number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size())
        throw std::invalid_argument('"' + std::string(text) + "\" is not a number in range");
    return number;
}

} // namespace Ravlo
