/*
 * Measures a launch by running it in a child process that answers through a pipe. MeasureLaunch
 * forks, runs this same program again with the launch's name, and reads the pipe; in the child,
 * main passes the name to RunLaunch. The child writes one byte when its first frame is done, then
 * its peak memory as decimal digits, and then ends, which closes the pipe. The two sides must keep
 * to that order, since the parent takes the first byte as the time signal and all later ones as
 * the number.
 */
#include "Tools/Benchmarks/Launches.h"

#include "Tools/Benchmarks/Game.h"

#include <SDL.h>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace Benchmarks {
namespace {

constexpr int Width = 1080, Height = 1920;

void ReportFirstFrame() {
    const char done = 1;
    if (write(STDOUT_FILENO, &done, 1) != 1) std::_Exit(1);
}

/// The most memory that the process has had in use, in KiB, after the first frame's byte. Only the process can say:
/// the figure that waiting for it gives starts from what the benchmarks had in use when they started it.
void ReportPeak() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmHWM:")) {
            // For a line such as "VmHWM:   51200 kB", std::stol skips the blanks after the
            // six-character label and stops at the unit, so "51200" is sent.
            const std::string kibibytes = std::to_string(std::stol(line.substr(6)));
            if (write(STDOUT_FILENO, kibibytes.data(), kibibytes.size()) != static_cast<ssize_t>(kibibytes.size()))
                std::_Exit(1);
            return;
        }
    std::_Exit(1);
}

void RunBare() {
    constexpr int Sprites = 200, SpriteSize = 128, Frames = 60;
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) std::_Exit(1);
    SDL_Window* window = SDL_CreateWindow("", 0, 0, Width, Height, SDL_WINDOW_OPENGL);
    // Each step runs only if the one before it gave an object, so the single check of `sprite`
    // below covers all three.
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, 0) : nullptr;
    SDL_Texture* sprite =
        renderer ? SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, SpriteSize, SpriteSize)
                 : nullptr;
    if (!sprite) std::_Exit(1);
    const std::vector<Uint32> pixels(SpriteSize * SpriteSize, 0xff3080f0);
    SDL_UpdateTexture(sprite, nullptr, pixels.data(), SpriteSize * 4);
    SDL_SetTextureBlendMode(sprite, SDL_BLENDMODE_BLEND);
    for (int frame = 0; frame < Frames; ++frame) {
        SDL_SetRenderDrawColor(renderer, 20, 30, 60, 255);
        SDL_RenderClear(renderer);
        for (int index = 0; index < Sprites; ++index) {
            // The remainders keep a sprite wholly inside the window: x is at most 951, and 951 +
            // 128 = 1079 is the last column. Adding `frame` moves each sprite one pixel to the
            // right per frame until it wraps round.
            const SDL_Rect place{(index * 97 + frame) % (Width - SpriteSize), (index * 53) % (Height - SpriteSize),
                                 SpriteSize, SpriteSize};
            SDL_RenderCopy(renderer, sprite, nullptr, &place);
        }
        SDL_RenderPresent(renderer);
        if (frame == 0) ReportFirstFrame();
    }
    SDL_DestroyTexture(sprite);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
}

void RunGame() {
    Game game({.screenSize = {Width, Height}, .drawn = true});
    bool first = true;
    game.phone.onFrame = [&](double) {
        // std::exchange returns the old value, so only the first call reports. A second byte would
        // land in front of the peak's digits, and std::stod would then throw in the parent.
        if (std::exchange(first, false)) ReportFirstFrame();
    };
    game.Do("wait 0");
    game.ToTheMenu();
    game.Do("tap MainUI/Play");
    game.Do("bot 10");
}

} // namespace

void RunLaunch(std::string_view name) {
    try {
        name == GameLaunch ? RunGame() : RunBare();
        // This can wait until the launch is over, because the figure is a high-water mark that
        // does not sink when memory is given back.
        ReportPeak();
    } catch (const std::exception&) {
        std::_Exit(1);
    }
    std::_Exit(0);
}

LaunchFigures MeasureLaunch(std::string_view name) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) throw std::runtime_error("Cannot make a pipe");
    const std::string argument(name);
    // The clock starts before the fork, so the time includes starting the process and loading the
    // program.
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        dup2(pipeEnds[1], STDOUT_FILENO);
        const int nowhere = open("/dev/null", O_WRONLY);
        dup2(nowhere, STDERR_FILENO);
        close(pipeEnds[0]);
        // The name becomes the only argument, which is what main looks for. execl returns only if
        // it fails, and the exit after it keeps the child from running on in the parent's code.
        execl("/proc/self/exe", "benchmarks", argument.c_str(), nullptr);
        std::_Exit(1);
    }
    // While the parent held this end open, the loop that reads the peak would never see the end of
    // the pipe.
    close(pipeEnds[1]);
    LaunchFigures figures;
    char done = 0;
    // If the child ends before its first frame, read returns 0 and the time stays 0, which the
    // check below takes as a failure.
    if (read(pipeEnds[0], &done, 1) == 1)
        figures.firstFrameSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::string peak;
    for (char byte; read(pipeEnds[0], &byte, 1) == 1;) peak += byte;
    close(pipeEnds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || figures.firstFrameSeconds == 0 || peak.empty())
        throw std::runtime_error("The launch " + argument + " failed");
    constexpr double KiBInMiB = 1024;
    // The child sends KiB: 51200 becomes 50 MiB.
    figures.peakMiB = std::stod(peak) / KiBInMiB;
    return figures;
}

} // namespace Benchmarks
