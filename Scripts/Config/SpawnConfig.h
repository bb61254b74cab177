/*
 * Describes the table that sets the blocks of a round: when each sets off, how fast, from where
 * and of which kind. The fields shared by spawn rows sit in a parent struct, to which SpawnData
 * adds its group.
 */
#pragma once

#include "Scripts/Utilities/GgDataTable.h"

namespace Borvane {

// Numbered from 1, so Left is 2, Right is 3, and a 0 matches no value.
enum class eSpawnPositionType { Random = 1, Left, Right };

/// The kinds of block.
enum class ePlatformType { Default = 1, Avatar, Rocket, Shield, PetEgg };

struct SpawnDataParent {
    static void Describe(TypeBuilder<SpawnDataParent>& type) {
        type.Field("id", &SpawnDataParent::id)
            .Field("intervalMin", &SpawnDataParent::intervalMin)
            .Field("intervalMax", &SpawnDataParent::intervalMax)
            .Field("speedMin", &SpawnDataParent::speedMin)
            .Field("speedMax", &SpawnDataParent::speedMax)
            .Field("spawnPositionType", &SpawnDataParent::spawnPositionType)
            .Field("tofuType", &SpawnDataParent::tofuType);
    }

    int id = 0;
    /// Seconds before the block sets off.
    float intervalMin = 0;
    // The upper end of the range that intervalMin begins.
    float intervalMax = 0;
    float speedMin = 0;
    float speedMax = 0;
    eSpawnPositionType spawnPositionType = eSpawnPositionType::Random;
    ePlatformType tofuType = ePlatformType::Default;
};

struct SpawnData : SpawnDataParent {
    static void Describe(TypeBuilder<SpawnData>& type) {
        // Extends brings in the parent's fields, so a new shared field is described only there.
        type.Extends<SpawnDataParent>().Field("group", &SpawnData::group);
    }

    int group = 0;
};

/// One row for each block of a round.
using SpawnConfig = GgDataTable<SpawnData>;

} // namespace Borvane
