#include "Apps/CommandLine/CommandLine.h"

#include <fmt/core.h>

#include <cstdlib>
#include <regex>

namespace Apps {

namespace fs = std::filesystem;

int RunProgram(CLI::App& app, int argc, char** argv, const std::function<int()>& run) {
    try {
        app.parse(argc, argv);
        return run();
    } catch (const CLI::Success& help) {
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
        const bool matches = std::regex_match(text, numbers, std::regex(R"((\d{1,4})x(\d{1,4}))"));
        width = matches ? std::stoi(numbers[1]) : 0;
        height = matches ? std::stoi(numbers[2]) : 0;
        if (std::min(width, height) < Least || std::max(width, height) > Most)
            throw CLI::ValidationError("--size", fmt::format("expected WxH, each from {} to {}", Least, Most));
    };
    app.add_option_function<std::string>("--size", read, fmt::format("In pixels (default: {}x{})", width, height));
}

fs::path DefaultDataFolder(std::string_view name) {
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) return fs::path(data) / name;
    if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".local/share" / name;
    throw std::runtime_error("HOME is not set: name a folder with --data-dir");
}

} // namespace Apps
