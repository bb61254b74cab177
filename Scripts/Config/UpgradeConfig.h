#pragma once

#include "Scripts/Utilities/GgDataTable.h"

namespace Borvane {

/// The player's levels are saved in this order.
enum class ePowerUpType {
    AdditionalComboLimit,
    JustJumpPointBonus,
    AdditionalRocketJumpCount,
    AdditionalShieldReflectCount,
    AdditionalScoreLineBonus,
    Count
};

struct UpgradeData {
    static void Describe(TypeBuilder<UpgradeData>& type) {
        type.Field("level", &UpgradeData::level).Field("cost", &UpgradeData::cost).Field("value", &UpgradeData::value);
    }

    int level = 0;
    /// The coins that buy this level.
    int cost = 0;
    /// The power-up's effect at this level.
    float value = 0;
};

/// A row for each level from 1, in order.
using UpgradeConfig = GgDataTable<UpgradeData>;

} // namespace Borvane
