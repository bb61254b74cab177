#pragma once

#include "Engine/Runtime/Runtime.h"
#include "RavloSDK/Install.h"
#include "Services/Local/LocalAdNetwork.h"

// The wiring that the game's window and playtest share.
namespace Apps {

/// Provides the services, installs the SDK and the game, and opens the first scene. The partners are the back-end's,
/// whose address the settings hold.
void LaunchGame(Engine::Runtime& runtime, const Ravlo::SettingsOverrides& settings, std::string partnerKey = {});

} // namespace Apps
