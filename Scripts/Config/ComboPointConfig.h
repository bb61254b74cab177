#pragma once

#include "Scripts/Utilities/GgDataTable.h"

namespace Borvane {

struct ComboData {
    static void Describe(TypeBuilder<ComboData>& type) {
        type.Field("combo", &ComboData::combo).Field("score", &ComboData::score);
    }

    /// The centre landings in a row with which the tier begins.
    int combo = 0;
    int score = 0;
};

/// The tiers of the combo bonus, lowest first.
class ComboPointConfig : public GgDataTable<ComboData> {
public:
    /// The top tier pays what the player's perfect-jump upgrade is worth, in place of its own score.
    int GetPoint(int combo) const;
    bool IsHighestComboPoint(int combo) const;
    int GetHighestCombo() const;

private:
    int Highest(int ComboData::* column, int& cached) const;

    mutable int highestCombo = -1;
    mutable int highestComboPoint = -1;
};

} // namespace Borvane
