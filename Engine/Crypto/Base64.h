#pragma once

#include <stdexcept>
#include <string>

namespace Engine {

struct Base64Error : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The standard alphabet, with padding.
namespace Base64 {

std::string Encode(std::string_view bytes);

/// Throws a Base64Error at any other character, white space included, and at missing or misplaced padding.
std::string Decode(std::string_view text);

} // namespace Base64

} // namespace Engine
