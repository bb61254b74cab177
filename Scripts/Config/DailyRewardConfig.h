#pragma once

#include "Scripts/Utilities/GgDataTable.h"

namespace Borvane {

enum class eRewardType : std::uint8_t { Coin, Avatar, StackObject, Background, Pet };

struct DailyRewardData {
    static void Describe(TypeBuilder<DailyRewardData>& type) {
        type.Field("day", &DailyRewardData::day)
            .Field("rewardType", &DailyRewardData::rewardType)
            .Field("value", &DailyRewardData::value);
    }

    int day = 0;
    eRewardType rewardType = eRewardType::Coin;
    /// An amount of coins, or a skin's id or name.
    std::string value;
};

using DailyRewardConfig = GgDataTable<DailyRewardData>;

} // namespace Borvane
