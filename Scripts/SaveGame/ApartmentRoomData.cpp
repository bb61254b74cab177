#include "Scripts/SaveGame/ApartmentRoomData.h"

#include "Scripts/Utilities/TimeUtilities.h"

#include <algorithm>

namespace Borvane {

void ApartmentRoomData::Describe(TypeBuilder<ApartmentRoomData>& type) {
    type.Field("isCompleted", &ApartmentRoomData::isCompleted)
        .Field("level", &ApartmentRoomData::level)
        .Field("apartmentDataId", &ApartmentRoomData::apartmentDataId)
        .Field("brickCount", &ApartmentRoomData::brickCount)
        .Field("lastRewardTime", &ApartmentRoomData::lastRewardTime)
        .Field("storeIdList", &ApartmentRoomData::storeIdList);
}

void ApartmentRoomData::UpdateLastRewardTime() {
    // Never backwards: a clock that was set back would otherwise have the hours up to the stamp paid again.
    lastRewardTime = std::max(lastRewardTime, Utilities::GetUnixTimestamp());
}

double ApartmentRoomData::TotalSeconds() const {
    constexpr double Longest = 18 * 60 * 60;
    // In floating point, since a stored time can be anything.
    const double elapsed = static_cast<double>(Utilities::GetUnixTimestamp()) - static_cast<double>(lastRewardTime);
    return std::min(elapsed / 1000, Longest);
}

} // namespace Borvane
