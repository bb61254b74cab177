/*
 * Holds the parts of a command line that the programs share. The option helpers bind to the
 * caller's variables, which must outlive the parsing; RunProgram then parses and calls the
 * program's own function. The checks throw, and RunProgram turns what they throw into a message
 * and an exit status.
 */
#include "Apps/CommandLine/CommandLine.h"

#include <fmt/core.h>

#include <cstdlib>
#include <fstream>
#include <regex>

namespace Apps {

namespace fs = std::filesystem;

namespace {

/// The first line, without the spaces around it: an editor or echo ends the file with a line break.
std::string ReadKey(const std::string& file) {
    std::ifstream stream(file);
    std::string key;
    // An empty file also fails to give a line, but sets the end-of-file flag, so it goes on to the
    // clearer error below. A file that did not open sets no such flag.
    if (!std::getline(stream, key) && !stream.eof()) throw std::runtime_error("Cannot read " + file);
    key.erase(0, key.find_first_not_of(" \t\r"));
    // For a line of blanks the erase above has already emptied the string. The search then returns
    // npos, which plus one wraps to 0, and erasing from 0 is valid on an empty string.
    key.erase(key.find_last_not_of(" \t\r") + 1);
    if (key.empty()) throw std::runtime_error(file + " holds no key");
    return key;
}

} // namespace

int RunProgram(CLI::App& app, int argc, char** argv, const std::function<int()>& run) {
    try {
        app.parse(argc, argv);
        return run();
    } catch (const CLI::Success& help) {
        // A request for help arrives as an exception too. It must be caught before std::exception,
        // its base, or the help would be reported as an error.
        return app.exit(help);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", app.get_name(), error.what());
        return 1;
    }
}

void AddSizeOption(CLI::App& app, int& width, int& height) {
    static constexpr int Least = 100, Most = 4096;
    const auto read = [&width, &height](const std::string& text) {
        std::smatch numbers;
        // The whole text must match, and four digits at most keep stoi within range. "540x960"
        // gives 540 and 960; "50x960" matches but falls below the least; "540" does not match, and
        // its zeros fail the same check.
        const bool matches = std::regex_match(text, numbers, std::regex(R"((\d{1,4})x(\d{1,4}))"));
        width = matches ? std::stoi(numbers[1]) : 0;
        height = matches ? std::stoi(numbers[2]) : 0;
        if (std::min(width, height) < Least || std::max(width, height) > Most)
            throw CLI::ValidationError("--size", fmt::format("expected WxH, each from {} to {}", Least, Most));
    };
    app.add_option_function<std::string>("--size", read, fmt::format("In pixels (default: {}x{})", width, height));
}

// The variable is read at once and the options only in parsing, so either option overrides the
// environment.
void AddPartnerKeyOptions(CLI::App& app, std::string& key) {
    // Other users see the command line, but not the environment, nor a file of the user's own.
    if (const char* given = std::getenv("BORVANE_PARTNER_KEY")) key = given;
    CLI::Option* option =
        app.add_option("--partner-key", key,
                       "The key that the back-end named by --backend gives its partners, such as the ad network; "
                       "every user sees it in the list of processes, so rather use --partner-key-file or "
                       "$BORVANE_PARTNER_KEY");
    app.add_option_function<std::string>(
           "--partner-key-file", [&key](const std::string& file) { key = ReadKey(file); },
           "A file whose first line is that key")
        ->check(CLI::ExistingFile)
        ->excludes(option);
}

fs::path DefaultDataFolder(std::string_view name) {
    // A variable that is set but empty counts as unset, since it would otherwise give a path
    // relative to the current folder.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) return fs::path(data) / name;
    if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".local/share" / name;
    throw std::runtime_error("HOME is not set: name a folder with --data-dir");
}

} // namespace Apps
