/*
 * Rebuilds the building from the table and the save, then keeps it earning and growing.
 * DoInitialize stacks the completed rooms and stops at the first unfinished one, whose row and
 * record go into constructingRoomConfig and constructingRoom, which are set and cleared together.
 * PlaceBricks fills that room, turns it into a built one and moves the pair on to the next row.
 * Heights come from the size of builtRooms, so a room must be placed before it joins that list.
 */
#include "Scripts/Managers/ApartmentManager.h"

#include "Engine/Tasks/Wait.h"
#include "Scripts/Gameplay/ApartmentConstructArea.h"
#include "Scripts/Gameplay/ApartmentRoom.h"
#include "Scripts/Gameplay/CameraPivot.h"
#include "Scripts/Gameplay/ParticleEffect.h"
#include "Scripts/Managers/DataTableManager.h"
#include "Scripts/Managers/KeyedAssetManager.h"
#include "Scripts/SaveGame/GameSave.h"
#include "Scripts/SoundSystem/SoundManager.h"

namespace Borvane {
namespace {

constexpr double TickSeconds = 3;
constexpr double PauseAfterBuilding = 2;

} // namespace

void ApartmentManager::Describe(TypeBuilder<ApartmentManager>& type) {
    type.Field("apartmentHeight", &ApartmentManager::apartmentHeight)
        .Field("roomPivot", &ApartmentManager::roomPivot)
        .Field("apartmentConstructArea", &ApartmentManager::apartmentConstructArea)
        .Field("apartmentConstructAreaOffset", &ApartmentManager::apartmentConstructAreaOffset)
        .Field("constructEffect", &ApartmentManager::constructEffect)
        .Field("roof", &ApartmentManager::roof);
}

Task<> ApartmentManager::DoInitialize(bool constructingFlow) {
    isConstructingFlow = constructingFlow;
    builtRooms.clear();
    constructingRoom.reset();
    constructingRoomConfig.reset();

    GameSave& save = GameSave::I();
    const std::vector<ApartmentData> rows = DataTableManager::ApartmentConfig().records;
    for (const ApartmentData& row : rows) {
        // Level n is kept at index n - 1: level 3 needs three records and reads index 2. One
        // record is added at a time, so the rows have to come in level order without gaps.
        if (std::ssize(save.GetUnlockedApartmentRooms()) < row.level) save.AddNewApartmentRoom(row);
        const ApartmentRoomData room = save.GetUnlockedApartmentRooms().at(row.level - 1);
        if (!room.isCompleted) {
            constructingRoom = room;
            constructingRoomConfig = row;
            ShowConstructArea(false);
            break;
        }
        const Ref<ApartmentRoom> built = co_await BuildRoom(row, room);
        // The next room takes the storey of the one left out, so no gap shows.
        if (!built) continue;
        built->DoInitialize(row, room, row.level);
        builtRooms.push_back(built);
    }
    // The roof shows only if the loop found no unfinished room.
    ShowRoof(!constructingRoom);

    if (!isConstructingFlow) StartMakeCoin();
}

void ApartmentManager::OnDestroyScreen() {
    if (apartmentConstructArea) apartmentConstructArea->OnDestroyScreen();
}

// The room comes back neither initialised nor listed in builtRooms. The caller does both, after
// checking for null.
Task<Ref<ApartmentRoom>> ApartmentManager::BuildRoom(ApartmentData apartmentData, ApartmentRoomData /*roomData*/) {
    const Ref<SceneObject> original =
        co_await KeyedAssetManager::I().Load<SceneObject>(apartmentData.roomPrefabName, false);
    const Ref<ApartmentRoom> template_ = original ? original->GetComponent<ApartmentRoom>() : nullptr;
    if (!template_) {
        // The storey is left out, rather than leaving the player with a building that never opens.
        Log::Error("The room \"{0}\" of level {1} has no template with an ApartmentRoom", apartmentData.roomPrefabName,
                   apartmentData.level);
        co_return nullptr;
    }

    const Ref<ApartmentRoom> room = Instantiate(template_, roomPivot);
    // With two rooms built and a height of 3, the new room stands at 6 and the camera may rise to
    // 9.
    const auto storey = static_cast<float>(builtRooms.size());
    room->GetTransform().SetLocalPosition({0, storey * apartmentHeight, 0});
    if (const Ref<CameraPivot> rig = CameraPivot::I()) rig->SetMaxBound(0, (storey + 1) * apartmentHeight);
    co_return room;
}

// Both constructingRoom and constructingRoomConfig must hold a value here, as they are read
// without a check.
void ApartmentManager::ShowConstructArea(bool constructing) {
    const auto storey = static_cast<float>(builtRooms.size());
    apartmentConstructArea->GetTransform().SetLocalPosition(apartmentConstructAreaOffset +
                                                            Vec3(0, storey * apartmentHeight, 0));
    apartmentConstructArea->DoInitialize(nullptr, constructingRoom->brickCount, constructingRoomConfig->price,
                                         constructing, constructingRoomConfig->level);
    apartmentConstructArea->Object().SetActive(true);
}

void ApartmentManager::HideConstructArea() {
    apartmentConstructArea->Object().SetActive(false);
}

void ApartmentManager::ShowRoof(bool shown) {
    if (!roof) return;
    const auto storey = static_cast<float>(builtRooms.size());
    roof->transform.SetLocalPosition({0, storey * apartmentHeight, 0});
    roof->SetActive(shown);
}

// Income

void ApartmentManager::StartMakeCoin() {
    for (const Ref<ApartmentRoom>& room : builtRooms) room->GetAbsentReward();
    // What has been paid is stamped at once, so that an app that is killed here does not pay it again.
    GameSave::I().UpdateApartmentLasTimeReward();
    makeCoin.Cancel();
    makeCoin = MakeCoin();
}

Routine ApartmentManager::MakeCoin() {
    while (true) {
        // The wait comes first, so the first tick is paid 3 s after the start. Being real time, it
        // goes on while the game's time scale is 0.
        co_await RealSeconds(TickSeconds);
        for (const Ref<ApartmentRoom>& room : builtRooms)
            if (room) room->PopCoin();
        // The pot and the stamps are saved together, so a tick is never paid twice.
        GameSave::I().UpdateApartmentLasTimeReward();
    }
}

void ApartmentManager::OnDisable() {
    makeCoin.Cancel();
    // At the end of the run the record may be gone already, and is not to be made again.
    if (!isConstructingFlow && GameSave::Instantiated()) GameSave::I().UpdateApartmentLasTimeReward();
}

// Construction

Task<> ApartmentManager::PlaceBricks(int amount) {
    // The zero case also ends the recursion below, when a room took exactly the bricks there were.
    if (!constructingRoom || !constructingRoomConfig || amount == 0) co_return;
    GameSave& save = GameSave::I();
    // A copy, because the optional it comes from is reset before the row is last used.
    const ApartmentData row = *constructingRoomConfig;
    const int index = row.level - 1;
    const int missing = row.price - constructingRoom->brickCount;
    // With a price of 10 and 7 bricks laid, 3 are missing: 5 bricks leave 2 for the next room, 3
    // complete this one with 0 left, and 2 give -1, so the room stays unfinished.
    const int leftover = amount - missing;

    if (leftover < 0) {
        // Recorded before the animation, so that leaving during it does not lose the bricks. The
        // member is a copy of the saved record and has to be read again.
        save.BuildAppartmentRoom(index, amount, false);
        constructingRoom = save.GetUnlockedApartmentRooms().at(index);
        co_await apartmentConstructArea->Construct(amount, true);
        co_return;
    }

    save.BuildAppartmentRoom(index, missing, true);
    const ApartmentRoomData completed = save.GetUnlockedApartmentRooms().at(index);
    // Cleared at once, so that bricks that come meanwhile do not complete the same room twice.
    constructingRoom.reset();
    constructingRoomConfig.reset();
    co_await apartmentConstructArea->Construct(missing, true);
    // Without a template there is no room to celebrate, but the building site still moves on to
    // the next row.
    if (const Ref<ApartmentRoom> room = co_await BuildRoom(row, completed)) {
        room->DoInitialize(row, completed, row.level);
        builtRooms.push_back(room);
        room->CompletedConstruct();
        if (constructEffect) {
            constructEffect->GetTransform().SetPosition(room->GetTransform().Position());
            constructEffect->Play(true);
        }
    }
    SoundManager::I().PlaySound("new_building");
    co_await Seconds(PauseAfterBuilding);

    const std::vector<ApartmentData>& rows = DataTableManager::ApartmentConfig().records;
    // Levels count from 1, so a level used as an index names the following row: after level 3
    // comes rows.at(3), and a table of three rows is finished.
    if (row.level >= std::ssize(rows)) {
        HideConstructArea();
        ShowRoof(true);
        co_return;
    }
    constructingRoomConfig = rows.at(row.level);
    constructingRoom = save.AddNewApartmentRoom(*constructingRoomConfig);
    ShowConstructArea(true);
    co_await PlaceBricks(leftover);
}

float ApartmentManager::ConstructingRoomCameraPivot() const {
    if (!constructingRoom) return 0;
    // Level 3 with a height of 4 gives 4 * 1.5 = 6, the middle of the storey just below the site
    // if no room was left out.
    return apartmentHeight * (static_cast<float>(constructingRoom->level) - 2 + 0.5f);
}

} // namespace Borvane
