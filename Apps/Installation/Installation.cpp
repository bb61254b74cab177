/*
 * Fills in the runtime options that depend on where the program is installed; the caller adds the
 * devices, the lock and the seed.
 */
#include "Apps/Installation/Installation.h"

namespace Apps {

Engine::RuntimeOptions InstalledOptions(Engine::Clock& clock, std::filesystem::path dataFolder) {
    // Follows the running executable and not the current folder: /opt/game/bin/borvane gives the
    // prefix /opt/game, and so the content folder /opt/game/share/borvane.
    const auto prefix = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path();
    return {.clock = clock,
            .identifier = "com.ravlo.borvane",
            .version = BORVANE_VERSION,
            .contentFolder = prefix / "share/borvane",
            .dataFolder = std::move(dataFolder)};
}

} // namespace Apps
