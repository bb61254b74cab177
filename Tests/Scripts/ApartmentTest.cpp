#include "Engine/Render/SortingGroup.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Render/WorldLabel.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/World.h"
#include "Scripts/Gameplay/ApartmentConstructArea.h"
#include "Scripts/Gameplay/ApartmentRoom.h"
#include "Scripts/Gameplay/Brick.h"
#include "Scripts/Gameplay/CameraPivot.h"
#include "Scripts/Managers/ApartmentManager.h"
#include "Scripts/Utilities/TimeUtilities.h"
#include "Tests/Scripts/SaveTest.h"

namespace Borvane {
namespace {

using namespace std::chrono_literals;

/// Three storeys: one that is free, and two that take bricks.
constexpr std::string_view SmallBuilding = R"({"primaryKeyName": "id", "records": [
    {"id": 1, "level": 1, "roomPrefabName": "Room1", "price": 0, "rewardValue": 0.5},
    {"id": 2, "level": 2, "roomPrefabName": "Room2", "price": 40, "rewardValue": 1},
    {"id": 3, "level": 3, "roomPrefabName": "Room3", "price": 20, "rewardValue": 2}]})";

/// The apartment's scene on a player's device, entered and left as the main menu does.
class Apartment : public SaveTest {
protected:
    void Enter() {
        scene = Await(KeyedAssetManager::I().LoadScene("Apartment", LoadMode::Additive, true));
        ASSERT_TRUE(scene);
        Await(ApartmentManager::I().DoInitialize(false));
    }

    void Leave() {
        ApartmentManager::I().OnDestroyScreen();
        Await(scene->Unload());
    }

    static float Pot() { return GameSave::I().ApartmentReward(); }
    static const std::vector<ApartmentRoomData>& Saved() { return GameSave::I().GetUnlockedApartmentRooms(); }

    static Ref<ApartmentConstructArea> Site() {
        const auto sites = World::FindAll<ApartmentConstructArea>(Include::Inactive);
        return sites.empty() ? nullptr : sites.front();
    }
    static std::string Counter() { return Site()->Object().Find("Count")->GetComponent<WorldLabel>()->text; }
    /// A neighbour of the site.
    static bool IsActive(std::string_view name) { return Site()->Object().Parent()->Find(name)->IsActive(); }

    Ref<Scene> scene;
};

TEST_F(Apartment, FirstVisitBuildsTheFreeRoomsAndShowsTheSiteOfTheNext) {
    LoadTables();
    LoadSave();
    Enter();
    const ApartmentManager& manager = ApartmentManager::I();
    // The table lets its first three rooms for nothing; the fourth costs 120 bricks.
    ASSERT_EQ(manager.BuiltRooms().size(), 3u);
    for (int storey = 0; storey < 3; ++storey) {
        const Ref<ApartmentRoom> room = manager.BuiltRooms()[storey];
        EXPECT_EQ(room->Data().level, storey + 1);
        EXPECT_FLOAT_EQ(room->GetTransform().LocalPosition().y, static_cast<float>(storey) * manager.ApartmentHeight());
        EXPECT_EQ(room->Object().GetComponent<SortingGroup>()->order, storey + 1);
    }
    ASSERT_EQ(Saved().size(), 4u);
    EXPECT_FALSE(Saved()[3].isCompleted);
    EXPECT_EQ(Saved()[3].brickCount, 0);
    EXPECT_EQ(manager.ConstructingRoom()->level, 4);
    EXPECT_TRUE(Site()->Object().IsActive());
    EXPECT_EQ(Counter(), "0/120");
    EXPECT_FALSE(IsActive("Roof"));
    // The view can be dragged up to the top storey.
    EXPECT_EQ(CameraPivot::I()->maxBound, Vec2(0, 3 * manager.ApartmentHeight()));
    EXPECT_FLOAT_EQ(manager.ConstructingRoomCameraPivot(), manager.ApartmentHeight() * 2.5f);
    EXPECT_EQ(Pot(), 0);
}

TEST_F(Apartment, AbsenceIsPaidInWholeTicksOfUpToEighteenHoursAndNeverTakesCoins) {
    AddAsset(AssetKind::Data, "ApartmentConfig", SmallBuilding);
    LoadTables();
    LoadSave();
    struct Case {
        std::chrono::milliseconds away;
        float paid;
    };
    // Only the free room earns, 0.5 a tick; a clock that has gone back pays nothing.
    for (const Case& test : {Case{30h, 10800}, Case{10s, 1.5f}, Case{2900ms, 0}, Case{-1h, 0}}) {
        SCOPED_TRACE(test.away.count());
        Enter();
        Leave();
        GameSave::I().SetApartmentReward(4);
        clock.Shift(test.away);
        Enter();
        EXPECT_FLOAT_EQ(Pot(), 4 + test.paid);
        Leave();
    }
}

TEST_F(Apartment, AClockSetBackAndForwardAgainPaysOnlyTheTimeSinceTheLastStamp) {
    AddAsset(AssetKind::Data, "ApartmentConfig", SmallBuilding);
    LoadTables();
    LoadSave();
    Enter();
    Leave();
    const std::int64_t stamp = Saved().at(0).lastRewardTime;
    // A visit while the clock is a day behind pays nothing, and must not hand those hours out again later.
    clock.Shift(-24h);
    Enter();
    RunFor(1);
    Leave();
    for (const ApartmentRoomData& saved : Saved()) EXPECT_EQ(saved.lastRewardTime, stamp);
    EXPECT_EQ(Pot(), 0);
    clock.Shift(24h + 10s);
    Enter();
    EXPECT_FLOAT_EQ(Pot(), 1.5f);
}

TEST_F(Apartment, TimeThatIsPaidIsNotPaidAgainWhenTheAppEndsInTheApartment) {
    AddAsset(AssetKind::Data, "ApartmentConfig", SmallBuilding);
    LoadTables();
    LoadSave();
    Enter();
    Leave();
    clock.Shift(1h);
    Enter();
    EXPECT_FLOAT_EQ(Pot(), 600);
    // Ten ticks while the player looks, then the app is closed without leaving.
    RunFor(30.1);
    EXPECT_FLOAT_EQ(Pot(), 605);
    Save();

    Relaunch();
    LoadTables();
    LoadSave();
    EXPECT_FLOAT_EQ(Pot(), 605);
    Enter();
    EXPECT_FLOAT_EQ(Pot(), 605);
}

TEST_F(Apartment, BuiltRoomsEarnEveryThreeSecondsOfRealTimeAndStampTheRoomsOnLeaving) {
    AddAsset(AssetKind::Data, "ApartmentConfig", SmallBuilding);
    LoadTables();
    LoadSave();
    Enter();
    const Ref<ApartmentRoom> room = ApartmentManager::I().BuiltRooms().at(0);
    const Ref<SceneObject> popup = room->Object().Find("CoinPopup");
    EXPECT_FALSE(popup->IsActive());
    // The disconnect pause stops game time, not the rent.
    Time::SetScale(0);
    RunFor(2.9);
    EXPECT_EQ(Pot(), 0);
    RunFor(0.2);
    EXPECT_FLOAT_EQ(Pot(), 0.5f);
    EXPECT_TRUE(popup->IsActive());
    EXPECT_EQ(popup->Find("Amount")->GetComponent<WorldLabel>()->text, "+0.5");
    RunFor(2);
    EXPECT_FALSE(popup->IsActive());
    Time::SetScale(1);

    clock.Shift(20min);
    Leave();
    for (const ApartmentRoomData& saved : Saved()) EXPECT_EQ(saved.lastRewardTime, Utilities::GetUnixTimestamp());
    // Back within 3 s: nothing more.
    clock.Shift(2s);
    Enter();
    EXPECT_FLOAT_EQ(Pot(), 0.5f);
}

TEST_F(Apartment, BricksFillTheSiteAndCompleteEachRoomInTurnUpToTheRoof) {
    AddAsset(AssetKind::Data, "ApartmentConfig", SmallBuilding);
    LoadTables();
    LoadSave();
    Enter();
    ApartmentManager& manager = ApartmentManager::I();
    EXPECT_EQ(Counter(), "0/40");

    Await(manager.PlaceBricks(30));
    EXPECT_EQ(Counter(), "30/40");
    EXPECT_EQ(Saved().at(1).brickCount, 30);
    EXPECT_EQ(manager.BuiltRooms().size(), 1u);

    // Ten complete the second room, and the rest go to the third.
    Await(manager.PlaceBricks(25));
    ASSERT_EQ(manager.BuiltRooms().size(), 2u);
    EXPECT_EQ(manager.BuiltRooms()[1]->Data().level, 2);
    EXPECT_FLOAT_EQ(manager.BuiltRooms()[1]->GetTransform().LocalPosition().y, manager.ApartmentHeight());
    EXPECT_TRUE(Saved().at(1).isCompleted);
    EXPECT_EQ(Saved().at(1).brickCount, 40);
    EXPECT_EQ(Saved().at(2).brickCount, 15);
    EXPECT_EQ(Counter(), "15/20");
    EXPECT_FLOAT_EQ(Site()->GetTransform().LocalPosition().y, 2 * manager.ApartmentHeight() + 1.0533333f);
    EXPECT_EQ(CameraPivot::I()->maxBound.y, 2 * manager.ApartmentHeight());

    Await(manager.PlaceBricks(5));
    EXPECT_EQ(manager.BuiltRooms().size(), 3u);
    EXPECT_FALSE(Site()->Object().IsActive());
    EXPECT_TRUE(IsActive("Roof"));
    EXPECT_FALSE(manager.ConstructingRoom());
    EXPECT_EQ(manager.ConstructingRoomCameraPivot(), 0);
    Await(manager.PlaceBricks(5));
    EXPECT_EQ(manager.BuiltRooms().size(), 3u);

    // Next time every room is there, and earns.
    const float pot = Pot();
    Leave();
    clock.Shift(3s);
    Enter();
    EXPECT_EQ(ApartmentManager::I().BuiltRooms().size(), 3u);
    EXPECT_TRUE(IsActive("Roof"));
    EXPECT_FLOAT_EQ(Pot(), pot + 3.5f);
}

/// A site on its own, with a grid of four columns, two rows and two layers.
class BuildingSite : public GameTest {
protected:
    Ref<ApartmentConstructArea> MakeSite() {
        LoadTables();
        return Spawn(R"({"ApartmentConstructArea": {
                "spriteRenderer": "Blueprint", "brickPrefab": "@Brick", "constructWHD": [4, 2, 2],
                "constructSize": [4, 1, 0.2], "constructInterval": 0.1, "countText": "Count"},
            "children": [{"name": "Blueprint", "SpriteRenderer": {}}, {"name": "Count", "WorldLabel": {}}]})")
            .GetComponent<ApartmentConstructArea>();
    }
};

TEST_F(BuildingSite, EachBrickObjectStandsForSeveralBricksInLinesThatStepBackByLayer) {
    const Ref<ApartmentConstructArea> site = MakeSite();
    // 40 bricks in 16 cells: 3 to an object, 14 objects, so both layers are used.
    site->DoInitialize(nullptr, 10, 40, false, 4);
    RunFrames(1);
    EXPECT_EQ(site->PlacedBrickCount(), 4);
    EXPECT_EQ(site->PlacedBrickValue(), 10);
    EXPECT_EQ(site->Object().Find("Count")->GetComponent<WorldLabel>()->text, "10/40");
    for (const Ref<Brick>& brick : site->PlacedBricks()) {
        EXPECT_EQ(brick->iconRenderer->order, 5);
        EXPECT_EQ(brick->GetTransform().LocalScale(), Vec3(1.5f));
    }
    struct Case {
        int index;
        Vec3 position;
    };
    // A cell is 1 wide and 0.5 high; the second layer is drawn 0.1 lower and one unit nearer.
    for (const Case& test : {Case{0, {-1.5f, -0.25f, 0}}, Case{3, {1.5f, -0.25f, 0}}, Case{4, {-1.5f, -0.35f, -1}},
                             Case{9, {-0.5f, 0.25f, 0}}, Case{13, {-0.5f, 0.15f, -1}}}) {
        SCOPED_TRACE(test.index);
        const Vec3 position = site->IndexToPosition(test.index, 2);
        EXPECT_NEAR(position.x, test.position.x, 1e-5);
        EXPECT_NEAR(position.y, test.position.y, 1e-5);
        EXPECT_EQ(position.z, test.position.z);
    }
    EXPECT_NEAR(site->IndexToPosition(4, 1).y, 0.25f, 1e-5);

    // Placing drops them in one by one, and a full site goes away with its bricks.
    const Task<> placing = site->Construct(30, true);
    RunFor(0.25);
    EXPECT_EQ(site->PlacedBrickValue(), 16);
    Await(placing);
    EXPECT_EQ(site->PlacedBrickValue(), 40);
    EXPECT_FALSE(site->Object().IsActive());
    EXPECT_TRUE(site->PlacedBricks().empty());
}

TEST_F(BuildingSite, NeedsAGridOfAtLeastOneCell) {
    LoadTables();
    const Ref<ApartmentConstructArea> site =
        Spawn(R"({"ApartmentConstructArea": {"brickPrefab": "@Brick", "constructWHD": [4, 0, 1]}})")
            .GetComponent<ApartmentConstructArea>();
    EXPECT_THROWS_SAYING(site->DoInitialize(nullptr, 0, 10, false, 0), "constructWHD");
}

} // namespace
} // namespace Borvane
