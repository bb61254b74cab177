#pragma once

#include "Engine/Core/Random.h"

#include <memory>

namespace Playtest {

class Bot;
class Phone;

/// Plays at random, the same for the same seed: taps on anything, drags, rounds, focus changes, the network lost and
/// bad answers from the local back-end (time-outs, 401, 500, truncated or mistyped bodies). After each of its moves
/// the balances must still be 0 or more.
class RandomPlayer {
public:
    struct Tally {
        /// Rounds counts the bot's turns at play.
        int taps = 0, drags = 0, rounds = 0, focusChanges = 0, outages = 0, faults = 0;
    };

    RandomPlayer(Phone& phone, std::uint64_t seed);
    ~RandomPlayer();

    /// For so many seconds. Throws if a balance has gone below 0.
    Tally Play(double seconds);
    /// Ends every fault, lets the late answers come, and then takes the ways out that a player would until the main
    /// menu's play button can be tapped. Gives the seconds that took; throws if it is not done within `patience`, or,
    /// after faults of its own, if the game does not then log in and show the back-end's balance of diamonds.
    double GoHome(double patience);

private:
    void TapSomething();
    void Tap(float x, float y);
    void Drag();
    void Fault();
    void Rest(double seconds);
    void EndSpans(bool all);
    void CheckBalances() const;
    void CheckServer();

    Phone& phone;
    /// Its own, since what a bot learns of the jump from a round that is interrupted is wrong.
    std::unique_ptr<Bot> bot;
    Engine::RandomStream random;
    Tally tally;
    /// When the network comes back, and when answers come at once again.
    double offlineUntil = -1, slowUntil = -1;
    bool hasPlayed = false;
};

} // namespace Playtest
