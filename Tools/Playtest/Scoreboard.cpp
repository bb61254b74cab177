/*
 * Gathers a snapshot of the running game as JSON, which the random player reads to choose moves
 * and check balances. Each manager is looked up afresh on every call, and one that does not exist
 * yet yields 0 or false instead of an error.
 */
#include "Tools/Playtest/Scoreboard.h"

#include "Engine/Core/Log.h"
#include "Scripts/Managers/LevelManager.h"
#include "Scripts/Managers/ScoreManager.h"
#include "Scripts/Managers/TofuManager.h"
#include "Scripts/SaveGame/GameSave.h"
#include "Scripts/UISystem/CanvasManager.h"

namespace Playtest {

using namespace Borvane;

namespace {

/// Looks for a manager without making one, which its accessor would do.
template <class T>
Ref<T> Find() {
    return World::FindAny<T>(Include::Inactive);
}

} // namespace

nlohmann::ordered_json ReadState() {
    const Ref<ScoreManager> score = Find<ScoreManager>();
    const Ref<LevelManager> level = Find<LevelManager>();
    const Ref<TofuManager> tower = Find<TofuManager>();
    const Ref<GameSave> save = Find<GameSave>();
    // Until the save is loaded, balances and best score read 0, so a 0 may mean "not known yet".
    const bool loaded = save && save->Loaded();

    nlohmann::ordered_json state = {
        {"score", score ? score->Score() : 0},
        {"combo", level ? level->Combo() : 0},
        {"landed", tower ? tower->LandedTofuCount() : 0},
        {"playing", level && level->IsPlaying()},
        {"coins", loaded ? save->Coin() : 0},
        {"diamonds", loaded ? save->Diamond() : 0},
        {"best", loaded ? save->HighScore() : 0},
    };
    auto& screens = state["screens"] = nlohmann::ordered_json::array();
    for (const CanvasManager::Menu& menu : CanvasManager::GetAllOpenedUI()) screens.push_back(menu->UIIdentifier);
    // Added after the screens are filled: a new key can move the ordered object's entries and
    // leave the screens reference dangling.
    state["errors"] = Log::Get().ErrorCount();
    return state;
}

} // namespace Playtest
