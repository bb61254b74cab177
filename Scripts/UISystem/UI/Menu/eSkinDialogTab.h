#pragma once

#include <cstdint>

namespace Borvane {

/// The tabs of the skin collection, in the order of their buttons.
enum class eSkinDialogTab : std::uint8_t { Avatar, StackObject, Pet, Background };

} // namespace Borvane
