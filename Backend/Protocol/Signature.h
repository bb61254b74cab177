#pragma once

#include <string>
#include <string_view>

namespace Backend {

/// HMAC-SHA256, in lower-case hexadecimal.
std::string Sign(std::string_view key, std::string_view text);

/// Compares in a time that does not tell how much of a forgery was right.
bool SameSignature(std::string_view first, std::string_view second);

} // namespace Backend
