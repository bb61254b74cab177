/*
 * Runs the game in a window, with a back-end in the same process unless the command line names
 * another. main gathers the options, and Play builds what the runtime needs from the bottom up:
 * folder, lock, back-end, clock, network, window and speakers. The runtime gets pointers to these
 * locals, so it is declared last and destroyed first. Control then stays in the window loop until
 * the game ends.
 */
#include "Apps/CommandLine/CommandLine.h"
#include "Apps/Installation/Installation.h"
#include "Apps/Setup/GameSetup.h"
#include "Backend/Handler.h"
#include "Backend/Server.h"
#include "Engine/Audio/OpenAL/OpenALDevice.h"
#include "Engine/Net/Curl/CurlTransport.h"
#include "Engine/Platform/Sdl/SdlDisplay.h"
#include "Engine/Runtime/WindowLoop.h"
#include "Engine/Storage/Files.h"
#include "Engine/Storage/FolderLock.h"

#include <random>

namespace {

using namespace Engine;

// The order of the members matters: the server is built on the handler, so the handler must come
// first, which also makes it the last to be destroyed.
struct BuiltInBackend {
    explicit BuiltInBackend(const std::filesystem::path& dataFolder) : handler(dataFolder), server(handler) {}

    Backend::Handler handler;
    Backend::Server server;
};

void Play(const std::filesystem::path& dataFolder, IVec2 size, Ravlo::SettingsOverrides settings,
          std::string partnerKey) {
    Files::PreparePrivateFolder(dataFolder);
    // Before the back-end and the window, so that a second launch only says why it cannot start.
    const FolderLock lock(dataFolder);
    // Declared outside the branch so that a back-end started there lives until Play returns, past
    // the end of the runtime that talks to it.
    std::optional<BuiltInBackend> backend;
    if (!settings.backend) {
        settings.backend = backend.emplace(dataFolder).server.Address();
        // The built-in back-end has its own key, which replaces any key from the options or the
        // environment. That key counts only together with --backend.
        partnerKey = backend->handler.SharedKey();
    }

    SystemClock clock;
    CurlTransport network;
    const auto window = OpenWindow("Borvane", size);
    const auto speakers = OpenALDevice::OpenSpeakers();

    RuntimeOptions options = Apps::InstalledOptions(clock, dataFolder);
    options.dataFolderLock = &lock;
    options.seed = std::random_device()();
    options.httpTransport = &network;
    options.display = window.get();
    options.audioDevice = speakers.get();

    Runtime runtime(options);
    Apps::LaunchGame(runtime, settings, partnerKey);
    RunInWindow(runtime, *window, clock);
}

} // namespace

int main(int argc, char** argv) {
    std::filesystem::path dataFolder;
    // Set before AddSizeOption, which reads these values for its help text. They stay in force
    // when --size is absent.
    IVec2 size(540, 960);
    Ravlo::SettingsOverrides settings;
    std::string partnerKey;

    CLI::App app("Borvane: help a cat build a tower.", "borvane");
    app.add_option("--data-dir", dataFolder, "Where progress is kept (default: $XDG_DATA_HOME/borvane)");
    app.add_option("--backend", settings.backend, "The back-end's base address (default: a local one, started here)");
    Apps::AddSizeOption(app, size.x, size.y);
    Apps::AddPartnerKeyOptions(app, partnerKey);
    app.add_flag_callback("--debug", [&] { settings.isDebugMode = true; }, "Switch the SDK's debug mode on");
    app.add_flag_callback("--fake-server", [&] { settings.isFakeServer = true; }, "Let the SDK answer itself, offline");

    return Apps::RunProgram(app, argc, argv, [&] {
        Play(dataFolder.empty() ? Apps::DefaultDataFolder("borvane") : dataFolder, size, settings, partnerKey);
        return 0;
    });
}
