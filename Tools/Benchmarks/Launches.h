#pragma once

#include <string_view>

// The first frame and the peak memory are a whole process's, so each is measured in a process of its own: this program
// started again with one of these names.
namespace Benchmarks {

/// A bare SDL window that draws 200 sprites.
constexpr std::string_view BareLaunch = "--bare-launch";
/// The game, which plays a round after its first frame.
constexpr std::string_view GameLaunch = "--game-launch";

/// Runs the launch that the name gives, and then ends the process.
[[noreturn]] void RunLaunch(std::string_view name);

struct LaunchFigures {
    /// From the start of the process to the end of its first frame.
    double firstFrameSeconds = 0;
    double peakMiB = 0;
};

/// Starts this program with the launch's name, and waits for it to end.
LaunchFigures MeasureLaunch(std::string_view name);

} // namespace Benchmarks
