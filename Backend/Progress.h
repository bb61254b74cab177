#pragma once

#include <cstddef>
#include <string>

namespace Backend {

/// A real record is about 1 KB, and so far below this, which stops a client from filling the disk with it.
constexpr std::size_t MaxGameDataSize = 64 << 10;

/// What a player has earned, under the names that it has on the wire.
struct Progress {
    int coin = 0;
    /// The game shows it as diamonds. It is never below 0.
    int money = 0;
    int exp = 0;
    int levelMapCurrent = 0;
    int highRecord = 0;
    /// The game's own save text, in Base64. Longer than MaxGameDataSize, it is answered 413.
    std::string gameData;
    bool buyNoAds = false;
    bool firstRewardAd = false;
};

} // namespace Backend
