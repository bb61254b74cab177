#pragma once

#include "Scripts/Config/SkinConfig.h"

namespace Borvane {

/// How far the player has come with one skin.
struct SkinSaveData {
    static void Describe(TypeBuilder<SkinSaveData>& type) {
        type.Field("id", &SkinSaveData::id)
            .Field("category", &SkinSaveData::category)
            .Field("isUnlocked", &SkinSaveData::isUnlocked)
            .Field("watchAdsCount", &SkinSaveData::watchAdsCount);
    }

    int id = 0;
    eSkinCategory category = eSkinCategory::None;
    bool isUnlocked = false;
    int watchAdsCount = 0;
};

} // namespace Borvane
