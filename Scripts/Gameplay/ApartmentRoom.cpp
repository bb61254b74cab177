/*
 * Pays a room's income into the reward total held by GameSave, either one tick at a time with a
 * popup or in one sum for the time away. Both add to the value read from the save, and both need
 * the row that DoInitialize has stored.
 */
#include "Scripts/Gameplay/ApartmentRoom.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Render/SortingGroup.h"
#include "Engine/Render/WorldLabel.h"
#include "Scripts/SaveGame/GameSave.h"

#include <fmt/core.h>

#include <cmath>

namespace Borvane {
namespace {

constexpr double TickSeconds = 3;

} // namespace

void ApartmentRoom::Describe(TypeBuilder<ApartmentRoom>& type) {
    type.Field("sortingGroup", &ApartmentRoom::sortingGroup)
        .Field("animator", &ApartmentRoom::animator)
        .Field("rewardAnimator", &ApartmentRoom::rewardAnimator)
        .Field("rewardText", &ApartmentRoom::rewardText);
}

void ApartmentRoom::DoInitialize(const ApartmentData& data, const ApartmentRoomData& roomData, int /*sortingOrder*/) {
    apartmentData = data;
    apartmentRoomData = roomData;
    if (sortingGroup) sortingGroup->order = data.level;
}

void ApartmentRoom::CompletedConstruct() {
    if (animator) animator->Play("Unlock");
}

void ApartmentRoom::PopCoin() {
    GameSave& save = GameSave::I();
    save.SetApartmentReward(save.ApartmentReward() + apartmentData.rewardValue);
    rewardText->text = fmt::format("+{0}", apartmentData.rewardValue);
    // Shown after the text is set, so that the popup appears with the right amount.
    rewardAnimator->Object().SetActive(true);
}

void ApartmentRoom::GetAbsentReward() {
    // A clock that has been set back pays nothing, rather than taking coins from the pot.
    const double ticks = std::max(0.0, std::trunc(apartmentRoomData.TotalSeconds() / TickSeconds));
    GameSave& save = GameSave::I();
    // After 10 seconds there are 3 whole ticks, so a rewardValue of 2 adds 6; the odd second is
    // not paid here.
    save.SetApartmentReward(save.ApartmentReward() + static_cast<float>(ticks * apartmentData.rewardValue));
}

} // namespace Borvane
