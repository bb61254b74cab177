#pragma once

#include "Scripts/Utilities/GgDataTable.h"
#include "Scripts/Utilities/ParseUtilities.h"

namespace Borvane {

enum class eSkinCategory : std::uint8_t { None, Avatar, Background, Pet, StackObject };

enum class eUnlockCondition { Default, Coin, Gacha, AdsVideo, DailyLogin, Gem };

struct SkinData {
    static void Describe(TypeBuilder<SkinData>& type) {
        type.Field("id", &SkinData::id)
            .Field("nameId", &SkinData::nameId)
            .Field("category", &SkinData::category)
            .Field("prefabName", &SkinData::prefabName)
            .Field("iconName", &SkinData::iconName)
            .Field("unlockCondition", &SkinData::unlockCondition)
            .Field("unlockRequire", &SkinData::unlockRequire);
    }

    int id = 0;
    std::string nameId;
    eSkinCategory category = eSkinCategory::None;
    /// The key of its template.
    std::string prefabName;
    /// Its sprite in the icon atlases.
    std::string iconName;
    eUnlockCondition unlockCondition = eUnlockCondition::Default;
    /// The price, the number of ads, or words for the player.
    std::string unlockRequire;
};

struct SkinConfig : GgDataTable<SkinData> {
    /// By id if the key is a number, and otherwise by name. Null when there is no such skin.
    const SkinData* FindSkin(std::string_view key) const {
        if (const auto id = Utilities::ParseInt(key)) return GetRecord(*id);
        return FindFirst([key](const SkinData& skin) { return skin.nameId == key; });
    }
};

} // namespace Borvane
