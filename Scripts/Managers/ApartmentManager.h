#pragma once

#include "Scripts/Config/ApartmentConfig.h"
#include "Scripts/SaveGame/ApartmentRoomData.h"
#include "Scripts/Utilities/SingletonComponent.h"

#include <optional>

namespace Borvane {

class ApartmentConstructArea;
class ApartmentRoom;
class ParticleEffect;

/// The building of the "Apartment" scene: its rooms, one storey per row of the table, the building site of the first
/// room that is not complete, and the coins that the built rooms earn. It lives as long as its scene is loaded.
class ApartmentManager final : public SingletonComponent<ApartmentManager> {
public:
    static void Describe(TypeBuilder<ApartmentManager>& type);

    /// Builds the rooms up to the first one that is not complete, and unless `isConstructingFlow` pays what they earned
    /// while the player was away and starts the income.
    Task<> DoInitialize(bool isConstructingFlow);
    /// Gives the site's bricks back to their pool, before the scene goes.
    void OnDestroyScreen();

    /// Makes the room of the row on top of the others. The saved record is not used.
    Task<Ref<ApartmentRoom>> BuildRoom(ApartmentData apartmentData, ApartmentRoomData roomData);
    void ShowConstructArea(bool constructing);
    void HideConstructArea();

    void StartMakeCoin();
    /// Every 3 s of real time, each built room earns its tick.
    Routine MakeCoin();

    /// Adds bricks to the room under construction, completing it and those above it as far as they go.
    Task<> PlaceBricks(int amount);
    /// The camera's height that shows the room under construction, or 0.
    float ConstructingRoomCameraPivot() const;

    float ApartmentHeight() const { return apartmentHeight; }
    const std::vector<Ref<ApartmentRoom>>& BuiltRooms() const { return builtRooms; }
    const std::optional<ApartmentData>& ConstructingRoomConfig() const { return constructingRoomConfig; }
    const std::optional<ApartmentRoomData>& ConstructingRoom() const { return constructingRoom; }

private:
    void OnDisable() override;
    /// What stands on top of the building once every room is built.
    void ShowRoof(bool shown);

    float apartmentHeight = 1;
    Ref<SceneObject> roomPivot;
    Ref<ApartmentConstructArea> apartmentConstructArea;
    Vec3 apartmentConstructAreaOffset{0};
    Ref<ParticleEffect> constructEffect;
    Ref<SceneObject> roof;

    std::vector<Ref<ApartmentRoom>> builtRooms;
    std::optional<ApartmentData> constructingRoomConfig;
    std::optional<ApartmentRoomData> constructingRoom;
    bool isConstructingFlow = false;
    Routine makeCoin;
};

} // namespace Borvane
