/*
 * Turns the command line into settings, runs the build and reports the outcome through its exit
 * code.
 */
#include "Tools/Content/Build.h"
#include "Tools/Content/Digest.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <exception>

int main(int argc, char** argv) {
    Content::BuildSettings settings;
    CLI::App app("Turns the sources of Borvane's assets into what the game loads.");
    app.add_option("--assets", settings.assets, "The sources")->required()->check(CLI::ExistingDirectory);
    app.add_option("--output", settings.output, "The content folder")->required();
    app.add_option("--cache", settings.cache, "A folder for intermediate files")->required();
    app.add_option("--font", settings.font, "The game's font")->required()->check(CLI::ExistingFile);
    app.add_option("--sound-font", settings.soundFont, "The instruments")->required()->check(CLI::ExistingFile);
    // Returns from main by itself for bad arguments or a request for help, before any building
    // starts.
    CLI11_PARSE(app, argc, argv);

    try {
        // The link leads to the running executable, so the version follows from the program's own
        // bytes and changes whenever they do.
        settings.toolVersion = Content::Digest().AddFile("/proc/self/exe").Text();
        const std::vector<std::string> made = Content::Build(settings);
        // Stays quiet when nothing had to be made.
        if (!made.empty()) fmt::print("Content: {} made afresh\n", made.size());
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
