/*
 * Starts the game on a prepared runtime: the services and the SDK go in first, then the game's
 * components are registered, all before the launch opens the scene.
 */
#include "Apps/Setup/GameSetup.h"

#include "Scripts/Components.h"
#include "Services/Local/LocalServices.h"

namespace Apps {

void LaunchGame(Engine::Runtime& runtime, const Ravlo::SettingsOverrides& settings, std::string partnerKey) {
    Services::ProvideLocalServices(runtime,
                                   {.backend = settings.backend.value_or(""), .sharedKey = std::move(partnerKey)});
    Ravlo::Install(runtime, settings);
    Borvane::RegisterComponents();
    runtime.Launch("Main");
}

} // namespace Apps
