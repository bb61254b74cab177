/*
 * Drives the apartment screen and its reward dialog by taps and drags, and checks what they show
 * and what they pay. Enter loads the tables, the save and the scene, sets the pot and opens the
 * screen, after which a pot of one coin or more brings up the dialog unasked. Claims move whole
 * coins from the pot to the player's balance, doubled if an ad pays.
 */
#include "Engine/Scene/Scene.h"
#include "Scripts/Gameplay/CameraPivot.h"
#include "Scripts/Managers/ApartmentManager.h"
#include "Scripts/UISystem/UI/Menu/ApartmentUI.h"
#include "Scripts/UISystem/UI/Popup/ApartmentRewardDialog.h"
#include "Scripts/Utilities/TimeUtilities.h"
#include "Tests/Scripts/RecordingAds.h"
#include "Tests/Scripts/SaveTest.h"
#include "Tests/Scripts/ScreenTest.h"

namespace Borvane {
namespace {

using namespace std::chrono_literals;

/// The apartment's screen over its scene, with a pot of coins waiting, and ads that pay when told to.
class ApartmentScreens : public WithScreens<SaveTest> {
protected:
    void Prepare() override {
        WithScreens<SaveTest>::Prepare();
        Ravlo::RavloSupport::SetRavloAds(ads);
    }

    /// As the main menu enters, with the pot as given once the absent reward is in.
    void Enter(float pot) {
        LoadTables();
        LoadSave();
        ASSERT_TRUE(Await(KeyedAssetManager::I().LoadScene("Apartment", LoadMode::Additive, true)));
        Await(ApartmentManager::I().DoInitialize(false));
        // Set after DoInitialize, which pays for absence into the pot, so that the tests start
        // from exactly this amount.
        GameSave::I().SetApartmentReward(pot);
        // The hour passes after DoInitialize and so is not added to the pot.
        clock.Shift(1h);
        Open("ApartmentUI", {[this] { ++closed; }});
    }

    static float CameraHeight() { return CameraPivot::I()->Camera()->transform.LocalPosition().y; }
    /// Pulls the building down, to look at the storeys above.
    void LookUp() { Drag({300, 700}, {300, 200}); }

    RecordingAds ads;
    int closed = 0;
};

TEST_F(ApartmentScreens, AWholeCoinOpensTheDialogWhichPaysTheFloorAndStampsTheRooms) {
    Enter(7.9f);
    EXPECT_TRUE(IsShown("ApartmentUI/GetReward"));
    ASSERT_TRUE(IsShown("ApartmentRewardDialog"));
    EXPECT_EQ(TextOf("ApartmentRewardDialog/Reward"), "7");
    // The pot is floored before it is doubled: 7.9 gives 7 and then 14, not 15 from 15.8.
    EXPECT_EQ(TextOf("ApartmentRewardDialog/DoubleReward"), "14");
    EXPECT_FALSE(IsShown("ApartmentRewardDialog/Close"));
    // The building stays put under the dialog.
    LookUp();
    EXPECT_EQ(CameraHeight(), 0);

    // The amounts follow the income while the dialog is open.
    RunFor(3);
    // One tick of 0.1 falls within the 3 s and lifts the pot from 7.9 to 8.
    EXPECT_EQ(TextOf("ApartmentRewardDialog/Reward"), "8");
    const auto dialog = CanvasManager::IsSpecificUIShown("ApartmentRewardDialog").As<ApartmentRewardDialog>();
    TapOn("ApartmentRewardDialog/Claim");
    // A second claim while the first is still under way must pay nothing: the balance ends at 8,
    // not 16.
    dialog->OnClickButtonGetReward().Forget();
    RunFor(0.5);
    EXPECT_EQ(GameSave::I().Coin(), 8);
    EXPECT_EQ(GameSave::I().ApartmentReward(), 0);
    // Enter moved the clock by 3600 s, so a stamp from before that falls outside the 600 s allowed
    // here.
    for (const ApartmentRoomData& room : GameSave::I().GetUnlockedApartmentRooms())
        EXPECT_NEAR(room.lastRewardTime, Utilities::GetUnixTimestamp(), 600);
    EXPECT_FALSE(IsShown("ApartmentRewardDialog"));
    EXPECT_FALSE(IsShown("ApartmentUI/GetReward"));
    // The same drag that did nothing under the dialog now moves the camera.
    LookUp();
    EXPECT_GT(CameraHeight(), 0);

    // Ten more ticks of 0.1 make a coin, and the button comes back.
    RunFor(33);
    EXPECT_TRUE(IsShown("ApartmentUI/GetReward"));
    EXPECT_FALSE(IsShown("ApartmentRewardDialog"));
    TapOn("ApartmentUI/GetReward");
    RunFor(0.5);
    EXPECT_EQ(TextOf("ApartmentRewardDialog/Reward"), "1");
}

TEST_F(ApartmentScreens, APotFromTheSaveBeyondWhatACounterHoldsShowsTheMost) {
    Enter(1e10f);
    ASSERT_TRUE(IsShown("ApartmentRewardDialog"));
    // 1e10 is beyond a 32-bit int, so both amounts stop at its maximum, and doubling doesn't wrap
    // round.
    EXPECT_EQ(TextOf("ApartmentRewardDialog/Reward"), "2147483647");
    EXPECT_EQ(TextOf("ApartmentRewardDialog/DoubleReward"), "2147483647");
}

TEST_F(ApartmentScreens, LessThanACoinShowsNoButtonAndNoDialog) {
    Enter(0.59f);
    EXPECT_FALSE(IsShown("ApartmentUI/GetReward"));
    EXPECT_FALSE(IsShown("ApartmentRewardDialog"));
    const auto screen = CanvasManager::IsSpecificUIShown("ApartmentUI").As<ApartmentUI>();
    TapOn("ApartmentUI/Close");
    // Closing twice in a row must run the screen's callback once.
    screen->OnClickButtonHome().Forget();
    RunFor(0.5);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(IsShown("ApartmentUI"));
}

TEST_F(ApartmentScreens, TheDoubleClaimPaysTwiceThePotAfterTheAdAndARefusedAdChangesNothing) {
    Enter(5.5f);
    TapOn("ApartmentRewardDialog/DoubleClaim");
    RunFor(1);
    EXPECT_EQ(ads.rewardedShown, 1);
    EXPECT_TRUE(IsShown("ApartmentRewardDialog"));
    EXPECT_EQ(GameSave::I().Coin(), 0);
    // The fraction is kept too, so the claim can be tried again on the same pot.
    EXPECT_FLOAT_EQ(GameSave::I().ApartmentReward(), 5.5f);

    ads.pays = true;
    TapOn("ApartmentRewardDialog/DoubleClaim");
    RunFor(1);
    // Twice the floor of 5.5 is 10; the left-over half coin is dropped with the pot.
    EXPECT_EQ(GameSave::I().Coin(), 10);
    EXPECT_EQ(GameSave::I().ApartmentReward(), 0);
    EXPECT_FALSE(IsShown("ApartmentRewardDialog"));
}

} // namespace
} // namespace Borvane
