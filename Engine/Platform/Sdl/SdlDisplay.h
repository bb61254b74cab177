#pragma once

#include "Engine/Platform/Display.h"

#include <string>

// There is one display at a time. Both functions throw an error of one line when they cannot give one.
namespace Engine {

/// A window of this size, or a smaller one of the same shape where the desktop has no room for it. While it is open,
/// SIGINT and SIGTERM arrive as a QuitEvent.
std::unique_ptr<Display> OpenWindow(const std::string& title, IVec2 size);

/// A display that nobody sees, which needs no desktop.
std::unique_ptr<Display> OpenOffscreen(IVec2 size);

} // namespace Engine
