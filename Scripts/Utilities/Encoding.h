#pragma once

#include <string>

/// A text's 16-bit code units as pairs of bytes, the low one first.
namespace Borvane::Encoding {

inline std::string GetBytes(std::u16string_view text) {
    std::string bytes;
    for (const char16_t unit : text) bytes += {static_cast<char>(unit), static_cast<char>(unit >> 8)};
    return bytes;
}

/// A last byte without a partner is dropped.
inline std::u16string GetString(std::string_view bytes) {
    const auto at = [bytes](std::size_t index) { return static_cast<unsigned char>(bytes[index]); };
    std::u16string text;
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) text += static_cast<char16_t>(at(i) | at(i + 1) << 8);
    return text;
}

} // namespace Borvane::Encoding
