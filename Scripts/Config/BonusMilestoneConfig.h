#pragma once

#include "Scripts/Utilities/GgDataTable.h"

namespace Borvane {

struct BonusMilestoneData {
    static void Describe(TypeBuilder<BonusMilestoneData>& type) {
        type.Field("point", &BonusMilestoneData::point).Field("bonus", &BonusMilestoneData::bonus);
    }

    /// The score at which it is reached.
    int point = 0;
    /// The coins that it pays.
    int bonus = 0;
};

struct BonusMilestoneConfig : GgDataTable<BonusMilestoneData> {
    /// The next milestone above this score, or null.
    const BonusMilestoneData* GetMilestone(int point) const {
        return FindFirst([point](const BonusMilestoneData& milestone) { return milestone.point > point; });
    }
};

} // namespace Borvane
