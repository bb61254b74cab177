/*
 * Checks how the house dialog turns gained bricks into progress along a track of houses. The
 * fixture supplies its own three-house table, loads it, creates the objects the dialog relies on
 * and opens it with the bricks gained, the earlier progress and the house index. Tests then let
 * time run and read the amount text.
 */
#include "Scripts/UISystem/UI/Popup/HouseDialog.h"

#include "Scripts/SaveGame/GameSave.h"
#include "Scripts/UISystem/Widgets/HouseUI.h"
#include "Tests/Scripts/ScreenTest.h"

namespace Borvane {
namespace {

/// The dialog, which nothing in the game opens, over a track of two small houses and a large one.
class HouseProgress : public ScreenTest {
protected:
    void UseHouses(int house) {
        // The table has to be added before LoadTables reads it, and GameSave must exist before its
        // house index can be set.
        AddAsset(AssetKind::Data, "Houses", R"([
            {"icon": "House1", "level": 1, "maxLevel": 10}, {"icon": "House2", "level": 2, "maxLevel": 20},
            {"icon": "House3", "level": 3, "maxLevel": 500}])");
        LoadTables();
        Instantiate("GameSave");
        Instantiate("SpriteManager");
        GameSave::I().SetCurrentHouseIndex(house);
    }

    Ref<HouseDialog> Open(int gained, int progress, int house) {
        UseHouses(house);
        return ScreenTest::Open<HouseDialog>("HouseDialog", {gained, progress, house});
    }

    std::string Amount() const { return TextOf("HouseDialog/Amount"); }
};

TEST_F(HouseProgress, ShowsTheNewTotalThenCountsUpToItFromTheProgress) {
    UseHouses(0);
    Await(CanvasManager::Push("HouseDialog", {4, 3, 0}));
    // 3 bricks plus 4 gained is shown at once as 7 of 10; the count then starts over from 3.
    EXPECT_EQ(Amount(), "7/10");
    std::vector<std::string> seen;
    // One brick is added per 0.2 seconds, and the sixth sample shows that the count stops at 7.
    for (int step = 0; step < 6; ++step) {
        RunFor(0.2);
        seen.push_back(Amount());
    }
    EXPECT_THAT(seen, testing::ElementsAre("3 / 10", "4 / 10", "5 / 10", "6 / 10", "7 / 10", "7 / 10"));
}

TEST_F(HouseProgress, BricksBeyondAFullHouseGoOnToTheNext) {
    const auto dialog = Open(5, 8, 0);
    // 8 + 5 = 13 fills the house of 10 and leaves 3 for the next, which holds 20.
    EXPECT_EQ(dialog->OddBrickCount(), 3);
    RunFor(1);
    EXPECT_EQ(dialog->CurrentHouseIndex(), 1);
    EXPECT_EQ(Amount(), "3/20");
}

TEST_F(HouseProgress, WithoutBricksTheProgressStaysAsItIs) {
    Open(0, 3, 1);
    RunFor(1);
    EXPECT_EQ(Amount(), "3/20");
}

TEST_F(HouseProgress, HasACardAndAToggleForEachHouseAndClosesWithoutLeavingThemBehind) {
    const auto dialog = Open(1, 0, 2);
    ASSERT_EQ(dialog->HouseUIs().size(), 3u);
    std::vector<std::string> levels;
    for (const Ref<SceneObject>& label : canvas->FindAll("HouseDialog/Houses/Level"))
        levels.push_back(label->GetComponent<Label>()->text);
    EXPECT_THAT(levels, testing::ElementsAre("LEVEL 1", "LEVEL 2", "LEVEL 3"));
    EXPECT_TRUE(IsShown("HouseDialog/Thumbs"));
    TapOn("HouseDialog/Close");
    RunFor(0.5);
    EXPECT_FALSE(IsShown("HouseDialog"));
    const auto again = ScreenTest::Open<HouseDialog>("HouseDialog", {1, 0, 2});
    // Still three, not six: cards from the first opening were not kept.
    EXPECT_EQ(again->HouseUIs().size(), 3u);
    EXPECT_EQ(canvas->FindAll("HouseDialog/Houses/Level").size(), 3u);
}

} // namespace
} // namespace Borvane
