/*
 * Drives a whole game on a simulated phone by text commands, for the benchmarks to time. Do, Try
 * and Time all pass a command to the interpreter and differ in what they make of the answer.
 * ToTheMenu has to come before the first PlayAShortRound, which starts from the menu and ends
 * there, so that rounds can follow one another.
 */
#include "Tools/Benchmarks/Game.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cmath>

namespace Benchmarks {
namespace {

Playtest::PhoneSettings InAFreshFolder(Playtest::PhoneSettings settings) {
    static std::atomic<int> count;
    // The process number keeps processes apart and the counter keeps games within one apart. A
    // folder left under the same name is removed, so each game starts without saved data.
    settings.dataFolder =
        std::filesystem::temp_directory_path() / fmt::format("borvane-benchmarks-{}-{}", getpid(), count++);
    std::filesystem::remove_all(settings.dataFolder);
    return settings;
}

} // namespace

Game::Game(Playtest::PhoneSettings settings) : phone(InAFreshFolder(std::move(settings))) {}

Game::~Game() {
    // The Quitting benchmark has already called Quit by the time this runs, so Quit must bear a
    // second call.
    phone.Quit();
}

void Game::Do(std::string_view command) {
    const auto answer = commands.Answer(command);
    if (!answer["ok"].get<bool>()) throw std::runtime_error(fmt::format("{}: {}", command, answer.dump()));
}

bool Game::Try(std::string_view command) {
    return commands.Answer(command)["ok"].get<bool>();
}

std::vector<double> Game::Time(std::string_view command) {
    std::vector<double> times;
    // Takes the place of any onFrame set before, and none is set afterwards.
    phone.onFrame = [&](double seconds) { times.push_back(seconds); };
    Do(command);
    phone.onFrame = nullptr;
    return times;
}

void Game::ToTheMenu() {
    for (const char* command :
         {"until MainUI/Play 90", "until Ad/Close 10", "tap Ad/Close", "until AdsFirstRewardPopup/Close 5",
          "tap AdsFirstRewardPopup/Close", "gone AdsFirstRewardPopup/Close 2"})
        Do(command);
}

void Game::PlayAShortRound() {
    Do("tap MainUI/Play");
    // A wide scatter of taps soon misses.
    Do("bot 100 400");
    Do("until ReviveDialog/Close 30");
    Do("tap ReviveDialog/Close");
    Do("until ResultDialog/Close 10");
    Do("tap ResultDialog/Close");
    // Going home brings an interstitial, unless one was shown a short while ago.
    if (Try("until Ad/Close 30")) {
        Do("tap Ad/Close");
        Do("gone Ad/Close 5");
    }
    // Waits for the menu with or without an ad, so the next round can tap Play at once.
    Do("until MainUI/Play 60");
}

double Percentile(std::vector<double> values, double fraction) {
    std::ranges::sort(values);
    // Picks a value that is there and never blends two: of 101 values, 0.99 gives index 99, and of
    // two, 0.5 gives the greater. It needs at least one value.
    const auto index = static_cast<std::size_t>(std::lround(fraction * static_cast<double>(values.size() - 1)));
    return values.at(index);
}

} // namespace Benchmarks
