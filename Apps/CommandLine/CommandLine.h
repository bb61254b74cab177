#pragma once

#include <CLI/CLI.hpp>

#include <filesystem>
#include <functional>

// What the programs' main functions have in common.
namespace Apps {

/// Parses the arguments and runs the program. Whatever goes wrong becomes one line on standard error, and status 1.
int RunProgram(CLI::App& app, int argc, char** argv, const std::function<int()>& run);

/// Adds `--size WxH`.
void AddSizeOption(CLI::App& app, int& width, int& height);

/// Adds `--partner-key KEY` and `--partner-key-file FILE`, for the key that a back-end gives its partners. Without
/// them the key is $BORVANE_PARTNER_KEY, if set.
void AddPartnerKeyOptions(CLI::App& app, std::string& key);

/// The folder of this name in $XDG_DATA_HOME.
std::filesystem::path DefaultDataFolder(std::string_view name);

} // namespace Apps
