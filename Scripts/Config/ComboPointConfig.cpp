/*
 * Turns a combo count into points by its tier, with the top tier's points taken from the player's
 * upgrade level.
 */
#include "Scripts/Config/ComboPointConfig.h"

#include "Scripts/Managers/DataTableManager.h"
#include "Scripts/SaveGame/GameSave.h"

namespace Borvane {

int ComboPointConfig::GetPoint(int combo) const {
    if (combo <= 0) return 0;
    // Searching from the end finds the highest tier reached, which relies on ascending rows: with
    // tiers at 1, 3 and 5, a combo of 4 gets the one at 3.
    const auto tier =
        std::find_if(records.rbegin(), records.rend(), [combo](const ComboData& row) { return row.combo <= combo; });
    if (tier == records.rend()) return 0;
    if (tier != records.rbegin()) return tier->score;

    const int level = GameSave::I().GetPowerLevel(ePowerUpType::AdditionalComboLimit);
    const UpgradeData* upgrade = DataTableManager::PerfectJumpUpgradeConfig().GetRecord(level);
    // The fraction is cut off, so 7.9 pays 7.
    return upgrade ? static_cast<int>(upgrade->value) : tier->score;
}

bool ComboPointConfig::IsHighestComboPoint(int combo) const {
    return GetPoint(combo) >= Highest(&ComboData::score, highestComboPoint);
}

int ComboPointConfig::GetHighestCombo() const {
    return Highest(&ComboData::combo, highestCombo);
}

int ComboPointConfig::Highest(int ComboData::* column, int& cached) const {
    // A negative cache means not yet computed; an empty table leaves it at -1.
    if (cached < 0)
        for (const ComboData& row : records) cached = std::max(cached, row.*column);
    return cached;
}

} // namespace Borvane
