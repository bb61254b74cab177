#pragma once

#include <string>

namespace Engine {

/// A random identifier in the standard form: "3f2b8c1e-9d4a-4c7b-a1e5-6f0d2b9c8e47".
std::string NewGuid();

} // namespace Engine
