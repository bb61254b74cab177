#include "Apps/Setup/GameSetup.h"

#include "Scripts/Components.h"
#include "Services/Local/LocalServices.h"

namespace Apps {

Engine::RuntimeOptions GameOptions(Engine::Clock& clock, std::filesystem::path dataFolder) {
    const auto prefix = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path();
    return {.clock = clock,
            .identifier = "com.ravlo.borvane",
            .version = BORVANE_VERSION,
            .contentFolder = prefix / "share/borvane",
            .dataFolder = std::move(dataFolder)};
}

void LaunchGame(Engine::Runtime& runtime, const Ravlo::SettingsOverrides& settings, std::string partnerKey) {
    Services::ProvideLocalServices(runtime,
                                   {.backend = settings.backend.value_or(""), .sharedKey = std::move(partnerKey)});
    Ravlo::Install(runtime, settings);
    Borvane::RegisterComponents();
    runtime.Launch("Main");
}

} // namespace Apps
