#pragma once

#include "Engine/Runtime/Runtime.h"

#include <filesystem>

namespace Apps {

/// The identity that the game and the SDK's harness share, and the content that they find beside themselves, in
/// `share/borvane` under their prefix.
Engine::RuntimeOptions InstalledOptions(Engine::Clock& clock, std::filesystem::path dataFolder);

} // namespace Apps
