#pragma once

#include "Scripts/Utilities/GgDataTable.h"

namespace Borvane {

struct GachaCostData {
    static void Describe(TypeBuilder<GachaCostData>& type) {
        type.Field("time", &GachaCostData::time).Field("cost", &GachaCostData::cost);
    }

    int time = 0;
    int cost = 0;
};

struct GachaCostConfig : GgDataTable<GachaCostData> {
    /// The price of the player's first, second or later draw. The last row holds for ever.
    int GetCost(int time) const {
        return records.at(std::min<std::size_t>(std::max(time, 1), records.size()) - 1).cost;
    }
};

} // namespace Borvane
