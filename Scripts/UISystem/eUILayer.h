#pragma once

#include <cstdint>

namespace Borvane {

/// A higher layer is drawn above a lower one.
enum class eUILayer : std::uint8_t { Background, Menu, Popup, AlwaysOnTop };

} // namespace Borvane
