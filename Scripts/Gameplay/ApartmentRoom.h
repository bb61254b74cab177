#pragma once

#include "Engine/Scene/SceneObject.h"
#include "Scripts/Config/ApartmentConfig.h"
#include "Scripts/SaveGame/ApartmentRoomData.h"

namespace Engine {
class Animator;
class SortingGroup;
class WorldLabel;
} // namespace Engine

namespace Borvane {

/// One built storey of the apartment, which earns coins into the shared pot.
class ApartmentRoom final : public Component {
public:
    static void Describe(TypeBuilder<ApartmentRoom>& type);

    /// Keeps the row and the saved record, and sorts the room by its level.
    void DoInitialize(const ApartmentData& data, const ApartmentRoomData& roomData, int sortingOrder);
    void CompletedConstruct();
    /// One tick of income, with its popup.
    void PopCoin();
    /// The ticks since the room was last paid, up to 18 hours' worth, and none when the clock has gone back.
    void GetAbsentReward();

    const ApartmentData& Data() const { return apartmentData; }
    const ApartmentRoomData& RoomData() const { return apartmentRoomData; }

private:
    Ref<SortingGroup> sortingGroup;
    Ref<Animator> animator;
    /// The coin popup, which switches itself off once it has played.
    Ref<Animator> rewardAnimator;
    Ref<WorldLabel> rewardText;

    ApartmentData apartmentData;
    ApartmentRoomData apartmentRoomData;
};

} // namespace Borvane
