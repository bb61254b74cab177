/*
 * Runs the back-end as a program of its own until it is told to stop. The options are parsed
 * first, then the data folder, the handler and the server are set up in that order inside
 * RunProgram, so an exception from them ends as its one-line error. The handler is made before the
 * server that is built on it, and is destroyed after it.
 */
#include "Apps/CommandLine/CommandLine.h"
#include "Backend/Handler.h"
#include "Backend/Server.h"
#include "Engine/Storage/Files.h"

#include <fmt/format.h>

#include <csignal>

namespace {

void ServeUntilSignalled(Backend::Handler& handler, int port) {
    // Blocked before the server's threads exist, which inherit that, the signals can only arrive at the wait below.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);

    const Backend::Server server(handler, port);
    fmt::print("{}\n", server.Address());
    // Into a pipe the output is buffered in blocks, so without this a program that starts the
    // back-end and waits for the address would not see it yet.
    std::fflush(stdout);

    int received = 0;
    // Takes the pending signal without a handler or a sudden exit, so the function returns and the
    // destructors of the server and then the handler run.
    sigwait(&signals, &received);
}

} // namespace

int main(int argc, char** argv) {
    int port = 0;
    std::filesystem::path dataFolder;
    std::string settingsFile;
    CLI::App app("The Ravlo back-end, on the loopback interface. Prints its address once it is ready.",
                 "ravlo-backend");
    app.add_option("--port", port, "The port (default: a free one)")->check(CLI::Range(0, 65535));
    app.add_option("--data-dir", dataFolder, "Its database and keys (default: $XDG_DATA_HOME/ravlo-backend)");
    app.add_option("--config", settingsFile, "A JSON file with the settings that differ from the defaults");

    return Apps::RunProgram(app, argc, argv, [&] {
        // Looked up only when no folder is named, so a missing HOME matters only then.
        if (dataFolder.empty()) dataFolder = Apps::DefaultDataFolder("ravlo-backend");
        Engine::Files::PreparePrivateFolder(dataFolder);
        Backend::Handler handler(dataFolder,
                                 settingsFile.empty() ? Backend::Settings() : Backend::Settings::Load(settingsFile));
        ServeUntilSignalled(handler, port);
        return 0;
    });
}
