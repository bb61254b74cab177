/*
 * Checks the pulse that animates a reward button, and the menu's reward buttons against a
 * simulated back-end and recorded ads. The online tests depend on three steps: the login, the
 * game's own connection check, and the creation of the buttons.
 */
#include "Backend/Fault.h"
#include "Scripts/Managers/GameManager.h"
#include "Scripts/UISystem/Widgets/RewardPopupButton.h"
#include "Scripts/UISystem/Widgets/RewardPulse.h"
#include "Tests/Scripts/RecordingAds.h"
#include "Tests/Scripts/SaveTest.h"
#include "Tests/Scripts/ScreenTest.h"

namespace Borvane {
namespace {

class RewardButtons : public GameTest {};

TEST_F(RewardButtons, NewPulseReplacesTheRunningOneAndStoppingLeavesTheRestScale) {
    // The rest scale is 1.5 and not 1, so a Stop that simply reset the scale to one would be
    // caught.
    SceneObject& graphic = Spawn(R"({"name": "Graphic", "scale": 1.5})");
    RewardPulse pulse;
    pulse.punch = Vec3(0.1f);
    pulse.vibrato = 4;
    pulse.elasticity = 0.2f;
    pulse.Start(graphic);
    RunFor(0.3);
    EXPECT_NE(graphic.transform.LocalScale(), Vec3(1.5f)) << "it pulses";
    // Restarted in mid-pulse: if this took the current scale as the rest scale, Stop would leave
    // the graphic at a wrong size.
    pulse.Start(graphic);
    RunFor(0.45);
    pulse.Stop(graphic);
    RunFor(0.5);
    EXPECT_EQ(graphic.transform.LocalScale(), Vec3(1.5f)) << "no earlier pulse is left running";
}

/// The menu's two buttons, for a player who is logged in and online, with ads that pay.
class RewardButtonsOnline : public WithScreens<SaveTest> {
protected:
    void Prepare() override {
        WithScreens<SaveTest>::Prepare();
        Ravlo::RavloSupport::SetRavloAds(ads);
        ads.pays = true;
    }

    // Logs in and lets the game see the connection first, so that the buttons may show. The result
    // is null if no such button exists, which the caller has to check.
    Ref<RewardPopupButton> FreeReward() {
        LogIn();
        Await(GameManager::I().TryGetConnection());
        Instantiate("RewardButtons", canvas);
        RunFor(0.5);
        return World::FindAny<RewardPopupButton>();
    }

    RecordingAds ads;
};

TEST_F(RewardButtonsOnline, BothStayHiddenUntilThePlayerIsLoggedInAndOnline) {
    network.SetOnline(false);
    Instantiate("RewardButtons", canvas);
    RunFor(1);
    EXPECT_FALSE(IsShown("RewardButtons/FirstReward"));
    EXPECT_FALSE(IsShown("RewardButtons/FreeReward"));
    // Logged in, but the game has not yet seen the connection.
    network.SetOnline(true);
    LogIn();
    RunFor(1);
    EXPECT_FALSE(IsShown("RewardButtons/FirstReward"));
    EXPECT_FALSE(IsShown("RewardButtons/FreeReward"));
    Await(GameManager::I().TryGetConnection());
    RunFor(1);
    EXPECT_TRUE(IsShown("RewardButtons/FirstReward"));
    EXPECT_TRUE(IsShown("RewardButtons/FreeReward"));
}

TEST_F(RewardButtonsOnline, FreeRewardTakesItsCoverAwayWhateverTheReloadAfterTheAdBrings) {
    const Ref<RewardPopupButton> button = FreeReward();
    ASSERT_TRUE(button);
    // The ad pays in each pass, and then the account reload gets a cut, a mistyped or a failed
    // answer.
    for (const Backend::Fault::Kind kind : {Backend::Fault::Truncate, Backend::Fault::Mistype, Backend::Fault::Fail}) {
        SCOPED_TRACE(kind);
        backend->Inject({.kind = kind, .path = "/api/v1/user/info"});
        // The task is kept so that the loop can ask whether the click has run to its end; a click
        // that hung would fail after 10 seconds.
        const Task<> click = button->OnClickButton();
        EXPECT_TRUE(RunUntil([&] { return click.IsDone(); }, 10));
        RunFor(0.5);
        EXPECT_FALSE(IsShown("LoadingDialog"));
        TakeErrors();
    }
    EXPECT_EQ(ads.rewardedShown, 3);
}

} // namespace
} // namespace Borvane
