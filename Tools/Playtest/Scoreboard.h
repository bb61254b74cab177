#pragma once

#include <nlohmann/json.hpp>

// What the game shows of the round and of the player's balances. Nothing here changes the game.
namespace Playtest {

/// The score, combo, landed blocks, whether a round runs, the balances, the best score, the open screens from the
/// bottom up, and the number of error lines logged so far.
nlohmann::ordered_json ReadState();

} // namespace Playtest
