#include "Backend/Handler.h"
#include "Backend/Server.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <csignal>
#include <cstdlib>

namespace {

namespace fs = std::filesystem;

fs::path DefaultDataFolder() {
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) return fs::path(data) / "ravlo-backend";
    if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".local/share/ravlo-backend";
    throw std::runtime_error("HOME is not set: name a folder with --data-dir");
}

void ServeUntilSignalled(Backend::Handler& handler, int port) {
    // Blocked before the server's threads exist, which inherit that, the signals can only arrive at the wait below.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);

    const Backend::Server server(handler, port);
    fmt::print("{}\n", server.Address());
    std::fflush(stdout);

    int received = 0;
    sigwait(&signals, &received);
}

} // namespace

int main(int argc, char** argv) {
    int port = 0;
    std::string dataFolder;
    std::string settingsFile;
    CLI::App app("The Ravlo back-end, on the loopback interface. Prints its address once it is ready.");
    app.add_option("--port", port, "The port (default: a free one)")->check(CLI::Range(0, 65535));
    app.add_option("--data-dir", dataFolder, "Its database and keys (default: $XDG_DATA_HOME/ravlo-backend)");
    app.add_option("--config", settingsFile, "A JSON file with the settings that differ from the defaults");

    try {
        app.parse(argc, argv);
        Backend::Handler handler(dataFolder.empty() ? DefaultDataFolder() : fs::path(dataFolder),
                                 settingsFile.empty() ? Backend::Settings() : Backend::Settings::Load(settingsFile));
        ServeUntilSignalled(handler, port);
        return 0;
    } catch (const CLI::Success& help) {
        return app.exit(help);
    } catch (const std::exception& error) {
        fmt::print(stderr, "ravlo-backend: {}\n", error.what());
        return 1;
    }
}
