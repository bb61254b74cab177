/*
 * Takes a finished round through the revive popup, the result dialog and the loading screen to the
 * callback that ends it. The fixture passes in callbacks that write down each revive answer and
 * count the ends, and installs ads that record what is asked of them. Tests tap a button and often
 * call the same handler again at once, then check that the path is walked once. The waits are
 * mostly in game time, so the amounts passed to RunFor matter.
 */
#include "Scripts/Managers/LevelManager.h"
#include "Scripts/SaveGame/GameSave.h"
#include "Scripts/UISystem/UI/AlwaysOnTop/ProgressLoadingDialog.h"
#include "Scripts/UISystem/UI/Popup/ResultDialog.h"
#include "Scripts/UISystem/UI/Popup/RevivePopup.h"
#include "Tests/Scripts/RecordingAds.h"
#include "Tests/Scripts/SaveTest.h"
#include "Tests/Scripts/ScreenTest.h"

namespace Borvane {
namespace {

using testing::ElementsAre, testing::IsEmpty;

/// The two popups that end a round, for a player with an account, with the round's answers written down.
class EndOfRound : public WithScreens<SaveTest> {
protected:
    void Prepare() override {
        WithScreens<SaveTest>::Prepare();
        Ravlo::RavloSupport::SetRavloAds(ads);
    }

    void OpenRevive() {
        // The popup takes two callbacks: one for the answer on reviving, one for the end of the
        // round. Declining uses only the second, so answers stays empty.
        Open("ReviveDialog", {[this](bool revive) { answers.push_back(revive); }, [this] { ++ends; }});
    }

    RecordingAds ads;
    std::vector<bool> answers;
    int ends = 0;
};

TEST_F(EndOfRound, DecliningTheReviveLeadsThroughTheResultToTheEndWithoutAnAnswer) {
    LogIn();
    LoadSave();
    // The result dialog reads the round's coins from here; with 0 it shows "x0" and offers no
    // doubling.
    LevelManager::I().earnCoin = 0;
    OpenRevive();
    EXPECT_THAT(ads.TakeBanners(), ElementsAre("hide", "show Banner"));
    const auto revive = CanvasManager::IsSpecificUIShown("ReviveDialog").As<RevivePopup>();
    TapOn("ReviveDialog/Close");
    // Closing again while the first close is under way must not open a second result, which would
    // end the round twice.
    revive->OnClickButtonClose().Forget();
    RunFor(0.5);
    EXPECT_FALSE(IsShown("ReviveDialog"));
    EXPECT_TRUE(IsShown("ResultDialog"));
    EXPECT_EQ(TextOf("ResultDialog/Reward/Amount"), "x0");
    EXPECT_FALSE(IsShown("ResultDialog/Double"));

    TapOn("ResultDialog/Close");
    // The zoom-out's pause, then three steps of the loading screen and the bar's catch-up, all in game time.
    RunFor(2.9);
    EXPECT_FALSE(IsShown("ProgressLoadingDialog"));
    // Ten seconds with the game stopped must not advance the loading.
    Time::SetScale(0);
    RunFor(10);
    Time::SetScale(1);
    RunFor(3.2);
    EXPECT_TRUE(IsShown("ProgressLoadingDialog"));
    // The target is already full, but the bar is still catching up, so the round has not ended
    // yet.
    EXPECT_EQ(ProgressLoadingDialog::percent(), 1.0f);
    EXPECT_THAT(ads.TakeBanners(), ElementsAre("hide", "show Banner 350x280"));
    EXPECT_EQ(ends, 0);
    ASSERT_TRUE(RunUntil([&] { return ends > 0; }, 20));
    EXPECT_FALSE(IsShown("ProgressLoadingDialog"));
    // The extra time would expose an end that is called a second time.
    RunFor(5);
    EXPECT_EQ(ends, 1);
    EXPECT_THAT(answers, IsEmpty());
}

TEST_F(EndOfRound, ReviveThatIsNotPaidWaitsForItsNoticeThenWorksAgain) {
    LoadTables();
    OpenRevive();
    // A refused ad leaves its notice above the popup.
    Open("NotifyDialog", {"No reward ads available! Please try again later."});
    const auto revive = CanvasManager::IsSpecificUIShown("ReviveDialog").As<RevivePopup>();
    // The handlers are called directly because the notice covers the buttons. Yes is held up by
    // the notice, and Close has no effect while Yes is pending.
    revive->OnClickButtonYes().Forget();
    RunFor(1);
    revive->OnClickButtonClose().Forget();
    RunFor(0.5);
    EXPECT_TRUE(IsShown("ReviveDialog"));

    // Once the notice is gone the unpaid attempt is over, and the popup accepts a tap on Close
    // again.
    TapOn("NotifyDialog/Close");
    RunFor(0.5);
    TapOn("ReviveDialog/Close");
    RunFor(0.5);
    EXPECT_TRUE(IsShown("ResultDialog"));
    EXPECT_THAT(answers, IsEmpty());
}

TEST_F(EndOfRound, ResultShowsTheRoundAndOffersToDoubleOnlyWhatWasEarned) {
    LoadTables();
    LevelManager::I().earnCoin = 25;
    Open("ResultDialog", {[this] { ++ends; }});
    EXPECT_EQ(TextOf("ResultDialog/Reward/Amount"), "x25");
    EXPECT_EQ(TextOf("ResultDialog/Score"), "Your Score: <size=250>0</size>");
    EXPECT_TRUE(IsShown("ResultDialog/Double/Text"));

    // An ad that does not pay closes the dialog all the same, and only once.
    const auto result = CanvasManager::IsSpecificUIShown("ResultDialog").As<ResultDialog>();
    TapOn("ResultDialog/Double");
    // Two more handlers are called while the first tap is still being handled; the end must still
    // be counted once.
    result->OnClickDoubleReward().Forget();
    result->OnClickButtonClose().Forget();
    RunFor(0.5);
    EXPECT_FALSE(IsShown("ResultDialog"));
    // The round's coins are cleared, so they cannot be offered again.
    EXPECT_EQ(LevelManager::I().earnCoin, 0);
    ASSERT_TRUE(RunUntil([&] { return ends > 0; }, 30));
    RunFor(3);
    EXPECT_EQ(ends, 1);
}

TEST_F(EndOfRound, DoubleRewardLeavesTwiceTheRoundsCoins) {
    LogIn();
    GameSave& save = LoadSave();
    ads.pays = true;
    // The round credits its coins as they come.
    save.EarnCoin(40);
    LevelManager::I().earnCoin = 40;
    Open("ResultDialog", {[this] { ++ends; }});
    TapOn("ResultDialog/Double");
    ASSERT_TRUE(RunUntil([&] { return ends > 0; }, 30));
    EXPECT_EQ(ads.rewardedShown, 1);
    // The save already holds the round's 40 coins, so doubling adds another 40 and not 80.
    EXPECT_EQ(save.Coin(), 80);
    EXPECT_EQ(ends, 1);
}

} // namespace
} // namespace Borvane
