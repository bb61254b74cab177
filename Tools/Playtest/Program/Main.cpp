/*
 * Turns a command line into one playtest run. The options fill a PhoneSettings, the phone starts
 * the game from it, and the interpreter feeds that phone commands from a script file or standard
 * input. The start time and data folder are settled only inside the callback given to RunProgram,
 * since both depend on which options were set.
 */
#include "Apps/CommandLine/CommandLine.h"
#include "Tools/Playtest/Interpreter.h"
#include "Tools/Playtest/Phone.h"

#include <cstdlib>
#include <ctime>
#include <fstream>
#include <iostream>

namespace {

namespace fs = std::filesystem;
using namespace std::chrono;

/// The data of a player who is new, and is forgotten afterwards.
struct ScratchFolder {
    ScratchFolder() {
        // mkdtemp writes the unique name over the X's in path itself. If it throws here, the
        // destructor does not run, so nothing is removed.
        if (!mkdtemp(path.data())) throw std::runtime_error("Cannot create " + path);
    }
    ~ScratchFolder() {
        // With an error code remove_all reports failure instead of throwing, which a destructor
        // must not do.
        std::error_code ignored;
        fs::remove_all(path, ignored);
    }

    std::string path = fs::temp_directory_path() / "playtest-XXXXXX";
};

Engine::DateTime ParseDate(const std::string& text) {
    // A format counts only if it uses up the whole text, so 2030-01-31T12:00 fails the first two
    // and matches the third.
    for (const char* format : {"%Y-%m-%dT%H:%M:%S%z", "%Y-%m-%dT%H:%M:%S", "%Y-%m-%dT%H:%M", "%Y-%m-%d"}) {
        std::tm fields{};
        const char* end = strptime(text.c_str(), format, &fields);
        // Read before timegm, which normalises the fields and may overwrite the offset.
        // 12:00:00+0200 gives 7200 s, hence 10:00 UTC; without a zone it stays 0.
        const seconds zone(fields.tm_gmtoff);
        if (end && *end == '\0') return sys_seconds(seconds(timegm(&fields)) - zone);
    }
    throw std::runtime_error("--date: expected a time in UTC such as 2030-01-31 or 2030-01-31T12:00:00Z");
}

/// A real back-end's tokens hold by the real time. Otherwise noon keeps runs alike, and clear of the change of day.
Engine::DateTime DefaultDate(const Playtest::PhoneSettings& settings) {
    const Engine::DateTime now = Engine::SystemClock().UtcNow();
    return settings.backend ? now : floor<days>(now) + 12h;
}

} // namespace

int main(int argc, char** argv) {
    Playtest::PhoneSettings settings;
    std::string date, scriptFile;

    CLI::App app("Plays Borvane from a script, without a window and as fast as it goes.", "playtest");
    app.add_option("--data-dir", settings.dataFolder, "Where progress is kept (default: nowhere)");
    app.add_option("--backend", settings.backend,
                   "A back-end's base address (default: the local one, called directly)");
    app.add_option("--backend-config", settings.backendSettings,
                   "A JSON file with the local back-end's settings that differ from its defaults")
        ->check(CLI::ExistingFile)
        ->excludes(app.get_option("--backend"));
    Apps::AddPartnerKeyOptions(app, settings.partnerKey);
    Apps::AddSizeOption(app, settings.screenSize.x, settings.screenSize.y);
    app.add_option("--seed", settings.seed, "Of the random numbers (default: 1)");
    app.add_option("--fps", settings.framesPerSecond, "Frames a second (default: 60)")->check(CLI::Range(10, 1000));
    app.add_option("--date", date, "When the clock starts, in ISO 8601 (default: today)");
    app.add_flag("--debug", settings.debug, "Switch the SDK's debug mode on, with its console");
    app.add_option("script", scriptFile, "The commands (default: standard input)")->check(CLI::ExistingFile);

    return Apps::RunProgram(app, argc, argv, [&] {
        settings.date = date.empty() ? DefaultDate(settings) : ParseDate(date);
        // Declared before the phone and so destroyed after it: the folder goes only once the game
        // has let go of it.
        std::optional<ScratchFolder> scratch;
        if (settings.dataFolder.empty()) settings.dataFolder = scratch.emplace().path;

        std::ifstream script(scriptFile);
        if (!scriptFile.empty() && !script) throw std::runtime_error("Cannot read " + scriptFile);
        Playtest::Phone phone(settings);
        return Playtest::Interpreter(phone).Run(scriptFile.empty() ? std::cin : script, std::cout) ? 0 : 1;
    });
}
