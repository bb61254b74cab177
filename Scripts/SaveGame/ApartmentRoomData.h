#pragma once

#include "Engine/Core/Reflection.h"
#include "Scripts/Namespace.h"

namespace Borvane {

/// How far the player has come with one room of the apartment.
struct ApartmentRoomData {
    static void Describe(TypeBuilder<ApartmentRoomData>& type);

    /// To now, or where it is when that is later.
    void UpdateLastRewardTime();
    /// Since the last reward, and at most 18 hours. Negative when the clock has been turned back.
    double TotalSeconds() const;

    bool isCompleted = false;
    int level = 0;
    int apartmentDataId = 0;
    int brickCount = 0;
    std::int64_t lastRewardTime = 0;
    std::vector<int> storeIdList;
};

} // namespace Borvane
