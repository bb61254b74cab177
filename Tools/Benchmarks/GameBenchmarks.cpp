#include "Backend/Handler.h"
#include "Backend/Server.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Render/Texture.h"
#include "Tools/Benchmarks/Game.h"
#include "Tools/Benchmarks/Launches.h"

#include <benchmark/benchmark.h>
#include <fmt/core.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <numeric>
#include <thread>
#include <utility>

// The game as a player meets it, on a simulated phone at 1080x1920. Each figure is a counter, in milliseconds or MiB,
// and each ratio is taken between figures of the same run. Except where a benchmark starts one on loopback, the
// phone calls the back-end's handler directly, so that the back-end's work is counted in the frames that take its
// answers: those figures are upper bounds. What the main thread is held for is measured with the back-end on
// loopback, where a device has it, since its writes to disk would otherwise count as the game's.
namespace Benchmarks {
namespace {

using namespace Engine;

constexpr double Milli = 1000;

double Median(const std::vector<double>& seconds) {
    return Percentile(seconds, 0.5) * Milli;
}

double Mean(const std::vector<double>& values) {
    return std::reduce(values.begin(), values.end()) / static_cast<double>(values.size());
}

double Worst(const std::vector<double>& seconds) {
    return std::ranges::max(seconds) * Milli;
}

/// The back-end on threads of its own, reached over loopback.
struct Loopback {
    static std::filesystem::path FreshFolder() {
        auto folder = std::filesystem::temp_directory_path() / fmt::format("borvane-benchmarks-{}-server", getpid());
        std::filesystem::remove_all(folder);
        return folder;
    }

    Backend::Handler handler{FreshFolder()};
    const Backend::Server server{handler};
};

double DrawCalls() {
    return static_cast<double>(Renderer::Batches().size());
}

/// The frames of a round, without their drawing: while the first blocks land, and once 2,000 have.
void FramesOfARound(benchmark::State& state) {
    for ([[maybe_unused]] auto run : state) {
        Game game({});
        game.ToTheMenu();
        game.Do("tap MainUI/Play");
        game.Do("bot 20");
        const auto early = game.Time("bot 100");
        game.Do("bot 1880");
        const auto late = game.Time("bot 100");
        state.counters["median_ms"] = Median(early);
        state.counters["p99_ms"] = Percentile(early, 0.99) * Milli;
        state.counters["median2000_ms"] = Median(late);
        state.counters["p99_2000_ms"] = Percentile(late, 0.99) * Milli;
        state.counters["ratio2000"] = Median(late) / Median(early);
    }
}
BENCHMARK(FramesOfARound)->Iterations(1)->Unit(benchmark::kSecond);

/// Draws what the last frame drew, straight through the display, as a bare SDL program would.
double Replay(Display& display) {
    // As the game's frame does, it starts once the last picture has been drawn.
    while (display.IsBusy()) std::this_thread::sleep_for(std::chrono::microseconds(100));
    const auto start = std::chrono::steady_clock::now();
    display.Clear({0, 0, 0});
    for (const Batch& batch : Renderer::Batches())
        display.Draw(batch.texture ? batch.texture->OnDisplay() : nullptr, batch.vertices, batch.indices);
    display.Present();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

/// The page faults that this thread takes from one look to the next. Each costs microseconds, and the driver's memory
/// for a picture, were the heap to give it back each time, would take one on each of its pages again.
class PageFaults {
public:
    double SinceLastLook() {
        const double now = Count();
        return now - std::exchange(last, now);
    }

private:
    static double Count() {
        rusage usage{};
        getrusage(RUSAGE_THREAD, &usage);
        return static_cast<double>(usage.ru_minflt + usage.ru_majflt);
    }

    double last = Count();
};

/// Right after a frame: whether it showed its picture, which the display is then still drawing. A frame shows none
/// while a texture it draws is not yet made.
bool ShowedItsPicture(Game& game) {
    return game.phone.Screen().IsBusy();
}

/// Frames on the simulated clock come faster than pages can be read and made, which takes real time. This gives it,
/// until a frame has shown its picture.
void Settle(Game& game) {
    constexpr int MostFrames = 300;
    for (int i = 0; i < MostFrames; ++i) {
        game.phone.Step();
        if (ShowedItsPicture(game)) return;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

/// Whole drawn frames against replays of their vertices, each timed as it runs frame after frame, as the game does on
/// a device and a bare program would: every tenth frame is replayed ten times in a row, and neither the first replay,
/// which follows the game's frame, nor the first frame after the replays is counted. Timed in turns, each frame found
/// the caches and the driver as a replay had left them, and a round's simulation and painting took 1.5 to 1.7 times
/// as long as in a row. A frame that waits for a texture shows no picture, so it is not counted, and its batches are
/// not replayed. Each is timed over hundreds of frames: the median of the menu's first hundred moved by a tenth from
/// run to run.
void DrawnFrames(benchmark::State& state, const char* name, const std::vector<const char*>& toIt, const char* during) {
    constexpr int RunLength = 10;
    for ([[maybe_unused]] auto run : state) {
        Game game({.drawn = true});
        game.ToTheMenu();
        for (const char* command : toIt) game.Do(command);
        Settle(game);
        std::vector<double> frames, replays, frameFaults, replayFaults;
        int inRow = 0, unshown = 0;
        // A frame's faults are those since the last frame or replay, which include the wait for the display.
        PageFaults faults;
        game.phone.onFrame = [&](double seconds) {
            const double faulted = faults.SinceLastLook();
            if (!ShowedItsPicture(game)) {
                ++unshown;
                inRow = 0;
                return;
            }
            if (inRow++ > 0) {
                frames.push_back(seconds);
                frameFaults.push_back(faulted);
            }
            if (inRow < RunLength) return;
            inRow = 0;
            for (int i = 0; i < RunLength; ++i) {
                const double replay = Replay(game.phone.Screen());
                const double replayFaulted = faults.SinceLastLook();
                if (i == 0) continue;
                replays.push_back(replay);
                replayFaults.push_back(replayFaulted);
            }
        };
        game.Do(during);
        game.phone.onFrame = nullptr;
        state.counters["frames"] = static_cast<double>(frames.size());
        state.counters["unshown"] = unshown;
        state.counters["frame_ms"] = Median(frames);
        state.counters["replay_ms"] = Median(replays);
        state.counters["ratio"] = Median(frames) / Median(replays);
        state.counters["frameFaults"] = Mean(frameFaults);
        state.counters["replayFaults"] = Mean(replayFaults);
        state.counters["drawCalls"] = DrawCalls();
        state.SetLabel(name);
    }
}
BENCHMARK_CAPTURE(DrawnFrames, Round, "round", {"tap MainUI/Play", "bot 20"}, "bot 30")
    ->Iterations(1)
    ->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(DrawnFrames, Menu, "menu", {"wait 1"}, "wait 10")->Iterations(1)->Unit(benchmark::kSecond);

/// Opens each screen from the menu, drawing every frame, against the back-end on loopback, and takes the longest frame
/// from the tap until a second later.
void OpeningScreens(benchmark::State& state) {
    struct Screen {
        const char* name;
        const char* button;
        const char* close;
    };
    static const Screen Screens[] = {
        {"Shop", "MainUI/Shop", "ShopUI/Close"},
        {"Skins", "MainUI/Skins", "SkinDialog/Close"},
        {"Gacha", "MainUI/Gacha", "GachaUI/Close"},
        {"Apartment", "MainUI/Apartment", "ApartmentUI/Close"},
        {"Daily", "MainUI/Daily", "DailyRewardDialog/Close"},
        {"PowerUp", "MainUI/PowerUp", "PowerUpDialog/Close"},
        {"Settings", "MainUI/Settings", "SettingDialog/Close"},
    };
    for ([[maybe_unused]] auto run : state) {
        Loopback backend;
        Game game({.backend = backend.server.Address(), .partnerKey = backend.handler.SharedKey(), .drawn = true});
        auto launch = game.Time("until MainUI/Play 90");
        // The start-up goes on under the menu, setting up the stage, until it shows the app-open ad.
        const auto underTheMenu = game.Time("until Ad/Close 10");
        launch.insert(launch.end(), underTheMenu.begin(), underTheMenu.end());
        state.counters["Launch_max_ms"] = Worst(launch);
        game.ToTheMenu();
        double mostCalls = DrawCalls();
        state.counters["Menu_drawCalls"] = mostCalls;
        for (const Screen& screen : Screens) {
            auto opening = game.Time(fmt::format("tap {}", screen.button));
            const auto settling = game.Time(fmt::format("until {} 5", screen.close));
            const auto shown = game.Time("wait 1");
            opening.insert(opening.end(), settling.begin(), settling.end());
            opening.insert(opening.end(), shown.begin(), shown.end());
            state.counters[fmt::format("{}_max_ms", screen.name)] = Worst(opening);
            state.counters[fmt::format("{}_drawCalls", screen.name)] = DrawCalls();
            mostCalls = std::max(mostCalls, DrawCalls());
            game.Do(fmt::format("tap {}", screen.close));
            game.Do("until MainUI/Play 10");
            game.Do("wait 0.5");
        }
        auto round = game.Time("tap MainUI/Play");
        const auto playing = game.Time("bot 10");
        round.insert(round.end(), playing.begin(), playing.end());
        state.counters["Round_max_ms"] = Worst(round);
        state.counters["Round_drawCalls"] = DrawCalls();
        state.counters["mostScreenDrawCalls"] = mostCalls;
    }
}
BENCHMARK(OpeningScreens)->Iterations(1)->Unit(benchmark::kSecond);

/// The first frame and the peak memory of the game against those of a bare SDL window with 200 sprites, launched in
/// turn.
void Launch(benchmark::State& state) {
    for ([[maybe_unused]] auto run : state) {
        const LaunchFigures bare = MeasureLaunch(BareLaunch);
        const LaunchFigures game = MeasureLaunch(GameLaunch);
        state.counters["bareFirstFrame_ms"] = bare.firstFrameSeconds * Milli;
        state.counters["firstFrame_ms"] = game.firstFrameSeconds * Milli;
        state.counters["firstFrameRatio"] = game.firstFrameSeconds / bare.firstFrameSeconds;
        state.counters["barePeak_MiB"] = bare.peakMiB;
        state.counters["peak_MiB"] = game.peakMiB;
        state.counters["peakAbove_MiB"] = game.peakMiB - bare.peakMiB;
    }
}
BENCHMARK(Launch)->Iterations(1)->Unit(benchmark::kSecond);

double ResidentMiB() {
    std::ifstream statm("/proc/self/statm");
    double pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024 * 1024);
}

/// The memory in use after 10 rounds and after 100.
void MemoryOverRounds(benchmark::State& state) {
    for ([[maybe_unused]] auto run : state) {
        Game game({});
        game.ToTheMenu();
        constexpr int Early = 10, Rounds = 100;
        double early = 0;
        for (int round = 1; round <= Rounds; ++round) {
            game.PlayAShortRound();
            if (round == Early) early = ResidentMiB();
        }
        state.counters["after10_MiB"] = early;
        state.counters["after100_MiB"] = ResidentMiB();
        state.counters["growth_MiB"] = ResidentMiB() - early;
    }
}
BENCHMARK(MemoryOverRounds)->Iterations(1)->Unit(benchmark::kSecond);

/// Quitting from the menu, against the back-end on loopback.
void Quitting(benchmark::State& state) {
    for ([[maybe_unused]] auto run : state) {
        Loopback backend;
        Game game({.backend = backend.server.Address(), .partnerKey = backend.handler.SharedKey()});
        game.ToTheMenu();
        game.Do("wait 2");
        const auto start = std::chrono::steady_clock::now();
        game.phone.Quit();
        state.counters["quit_ms"] =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() * Milli;
    }
}
BENCHMARK(Quitting)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
} // namespace Benchmarks
