#pragma once

#include "Tools/Playtest/Interpreter.h"
#include "Tools/Playtest/Phone.h"

#include <vector>

namespace Benchmarks {

/// The game on a simulated phone, in a data folder of its own, driven by playtest's commands.
struct Game {
    explicit Game(Playtest::PhoneSettings settings);
    ~Game();

    /// Carries out a command, and throws when it fails.
    void Do(std::string_view command);
    /// Whether the command succeeded.
    bool Try(std::string_view command);
    /// The seconds that each frame of the command held the main thread.
    std::vector<double> Time(std::string_view command);

    /// Past the app-open ad and the first-reward popup.
    void ToTheMenu();
    /// Plays a round that soon fails, and comes back to the menu.
    void PlayAShortRound();

    Playtest::Phone phone;
    Playtest::Interpreter commands{phone};
};

/// The one at that fraction of the way from the least to the most.
double Percentile(std::vector<double> values, double fraction);

} // namespace Benchmarks
