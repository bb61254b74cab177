/*
 * Plays the daily reward screen against a small reward table and a save prepared for each case.
 * The table has to be in place before LoadTables reads it, and the save has to be filled before
 * the screen opens. Taps then go through the day cells, and the tests compare the claimed days and
 * coins in GameSave with what the cells show.
 */
#include "Engine/UI/Image.h"
#include "Scripts/Managers/SpriteManager.h"
#include "Scripts/SaveGame/GameSave.h"
#include "Scripts/UISystem/UI/Popup/DailyRewardDialog.h"
#include "Tests/Scripts/ScreenTest.h"

#include <fmt/format.h>

namespace Borvane {
namespace {

using testing::ElementsAre, testing::ElementsAreArray, testing::IsEmpty;

/// The screen over a track of coins, with a cat on day 5 and a pet on day 6.
class DailyRewards : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        // The value is text for every reward type, because it holds an amount for coins but a
        // skin's name for an avatar.
        AddAsset(AssetKind::Data, "DailyRewardConfig", R"({"primaryKeyName": "day", "records": [
            {"day": 1, "rewardType": "Coin", "value": "100"}, {"day": 2, "rewardType": "Coin", "value": "150"},
            {"day": 3, "rewardType": "Coin", "value": "300"}, {"day": 4, "rewardType": "Coin", "value": "400"},
            {"day": 5, "rewardType": "Avatar", "value": "Plum"}, {"day": 6, "rewardType": "Pet", "value": "1"},
            {"day": 7, "rewardType": "Coin", "value": "700"}]})");
        LoadTables();
        Instantiate("SpriteManager");
    }

    /// Opens the screen for a player who has logged in on so many days and claimed these.
    void OpenFor(int logins, const std::vector<int>& claimed) {
        GameSave& save = GameSave::I();
        // Clearing first keeps the coins and claims of one case out of the next. Claiming through
        // the save only marks the day and pays nothing, which is why the expected coins count just
        // the days that are tapped.
        save.ClearData();
        save.SetDailyLoginCount(logins);
        for (const int day : claimed) save.ClaimDailyReward(day);
        Open("DailyRewardDialog");
    }

    /// The days that show the current-day frame.
    std::vector<int> CurrentDays() const {
        // Days are gathered from 1 to 7, so the result is in ascending order and empty when no
        // cell has the frame.
        std::vector<int> days;
        for (int day = 1; day <= 7; ++day)
            if (IsShown(fmt::format("DailyRewardDialog/Day{}/Current", day))) days.push_back(day);
        return days;
    }

    void TapDay(int day) {
        // The wait gives what the tap starts time to finish before the test taps again or looks at
        // the cells.
        TapOn(fmt::format("DailyRewardDialog/Day{}", day));
        RunFor(0.5);
    }
};

TEST_F(DailyRewards, OnlyTheNextDayThatTheLoginsReachCanBeClaimedAndTheNextOpensAtOnce) {
    // In the second row, 4 logins with days 1 and 2 claimed make day 3 current. The tap on 5 does
    // nothing, 3 pays 300 and opens 4, 4 pays 400, and 5 is beyond the logins: 700 coins in all.
    const struct {
        int logins;
        std::vector<int> claimed;
        std::vector<int> current;
        /// Tapped in turn; each of them that is claimable pays.
        std::vector<int> taps;
        std::vector<int> claimedAfter;
        int coins;
    } cases[] = {
        {1, {}, {1}, {2, 1, 1}, {1}, 100},
        {4, {1, 2}, {3}, {5, 3, 4, 5}, {1, 2, 3, 4}, 700},
        {3, {1, 2, 3}, {}, {4, 3}, {1, 2, 3}, 0},
        {2, {2}, {}, {1, 3}, {2}, 0},
        {12, {1, 2, 3, 4, 5, 6}, {7}, {7, 7}, {1, 2, 3, 4, 5, 6, 7}, 700},
    };
    // The fourth row shows that a skipped day cannot be made up: with day 2 claimed, a tap on day
    // 1 pays nothing, and day 3 is beyond the 2 logins. In the last row 12 logins exceed the 7
    // days, and the second tap on day 7 pays nothing.
    for (const auto& player : cases) {
        SCOPED_TRACE(fmt::format("{} logins, {} claimed", player.logins, player.claimed.size()));
        OpenFor(player.logins, player.claimed);
        EXPECT_THAT(CurrentDays(), ElementsAreArray(player.current));
        for (const int day : player.taps) TapDay(day);
        EXPECT_THAT(GameSave::I().ClaimedDailyRewards(), ElementsAreArray(player.claimedAfter));
        EXPECT_EQ(GameSave::I().Coin(), player.coins);
        // The taps of each row use up all that its logins allow, so no day may still be current.
        EXPECT_THAT(CurrentDays(), IsEmpty());
        TapOn("DailyRewardDialog/Close");
        RunFor(0.5);
        EXPECT_FALSE(CanvasManager::IsPopupShown());
    }
}

TEST_F(DailyRewards, CellsShowTheirRewardAndAClaimLooksAsAClaimedDayDoesWhenOpenedAgain) {
    OpenFor(2, {});
    EXPECT_EQ(TextOf("Day2/Coins/Amount"), "150");
    EXPECT_EQ(TextOf("Day2/Day"), "Day 2");
    EXPECT_FALSE(IsShown("Day2/Skin"));
    const auto cat = canvas->Find("Day5/Skin")->GetComponent<Image>();
    // An avatar day swaps the coin display for the skin picture, the reverse of day 2 above.
    EXPECT_TRUE(IsShown("Day5/Skin") && !IsShown("Day5/Coins"));
    EXPECT_EQ(cat->sprite, SpriteManager::I().avatarBodyIconAtlas->Find("Plum"));

    TapDay(1);
    EXPECT_TRUE(IsShown("Day1/Claimed") && !IsShown("Day1/Day"));
    // Two logins already reach day 2, so it becomes current right after the claim, without
    // reopening the screen.
    EXPECT_EQ(CurrentDays(), std::vector{2});
    TapOn("Close");
    RunFor(0.5);

    Open("DailyRewardDialog");
    EXPECT_TRUE(IsShown("Day1/Claimed") && !IsShown("Day1/Day"));
    EXPECT_FALSE(IsShown("Day2/Claimed"));
    EXPECT_EQ(CurrentDays(), std::vector{2});
}

TEST_F(DailyRewards, APetDayIsMarkedClaimedAndGivesNothing) {
    OpenFor(6, {1, 2, 3, 4, 5});
    TapDay(6);
    EXPECT_THAT(GameSave::I().ClaimedDailyRewards(), ElementsAre(1, 2, 3, 4, 5, 6));
    // The save was cleared and days 1 to 5 were marked without pay, so any coin here would come
    // from the pet day.
    EXPECT_EQ(GameSave::I().Coin(), 0);
    EXPECT_TRUE(IsShown("Day6/Claimed"));
}

TEST_F(DailyRewards, CloseTakesOneTap) {
    Open("DailyRewardDialog");
    const auto screen = CanvasManager::IsSpecificUIShown("DailyRewardDialog").As<DailyRewardDialog>();
    ASSERT_TRUE(screen);
    // The second call comes while the first is still closing the screen. Both tasks are kept so
    // that the test can see that neither is left waiting.
    const Task<> first = screen->OnClickButtonCLose();
    const Task<> second = screen->OnClickButtonCLose();
    RunFor(0.5);
    EXPECT_TRUE(first.IsDone() && second.IsDone());
    EXPECT_FALSE(CanvasManager::IsPopupShown());
}

} // namespace
} // namespace Borvane
