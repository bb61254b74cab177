#pragma once

#include "Scripts/Utilities/GgDataTable.h"

namespace Borvane {

struct ApartmentData {
    static void Describe(TypeBuilder<ApartmentData>& type) {
        type.Field("id", &ApartmentData::id)
            .Field("level", &ApartmentData::level)
            .Field("roomPrefabName", &ApartmentData::roomPrefabName)
            .Field("residentPrefabName", &ApartmentData::residentPrefabName)
            .Field("price", &ApartmentData::price)
            .Field("rewardValue", &ApartmentData::rewardValue)
            .Field("rewardAvatarId", &ApartmentData::rewardAvatarId)
            .Field("unlockableInteriorCount", &ApartmentData::unlockableInteriorCount);
    }

    int id = 0;
    int level = 0;
    std::string roomPrefabName;
    std::string residentPrefabName;
    /// The bricks that complete the room.
    int price = 0;
    /// The coins that it earns with each tick.
    float rewardValue = 0;
    int rewardAvatarId = 0;
    int unlockableInteriorCount = 0;
};

/// A row for each storey from 1, in order.
using ApartmentConfig = GgDataTable<ApartmentData>;

} // namespace Borvane
