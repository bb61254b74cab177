#include "Engine/Scene/Scene.h"
#include "Scripts/Managers/LevelManager.h"
#include "Scripts/SaveGame/GameSave.h"
#include "Scripts/UISystem/UI/AlwaysOnTop/ProgressLoadingDialog.h"
#include "Scripts/UISystem/UI/Menu/MainMenuUI.h"
#include "Tests/Scripts/RecordingAds.h"
#include "Tests/Scripts/SaveTest.h"
#include "Tests/Scripts/ScreenTest.h"

namespace Borvane {
namespace {

using testing::ElementsAre, testing::HasSubstr, testing::IsEmpty;

/// The main menu, opened as at start-up, for a player with an account.
class MainMenu : public WithScreens<SaveTest> {
protected:
    void Prepare() override {
        // Ads are handed over once the base has prepared the run, so banner requests made when the
        // menu opens are recorded as well.
        WithScreens<SaveTest>::Prepare();
        Ravlo::RavloSupport::SetRavloAds(ads);
    }

    // Call this after the save is loaded. It also checks that the opened menu is the one
    // MainMenuUI::I() returns, since Pose reads its state from there.
    Ref<MainMenuUI> OpenMenu() {
        LoadTables();
        const auto menu = Open<MainMenuUI>("MainUI");
        EXPECT_EQ(MainMenuUI::I(), menu);
        return menu;
    }

    // The pose tells which screen the menu has made way for: Default when it stands alone,
    // Play_Normal in a round, Open_Shop under the shop.
    std::string_view Pose() const { return MainMenuUI::I()->Object().GetComponent<Animator>()->State(); }

    RecordingAds ads;
};

/// The same without an account, as after a refused login.
class MainMenuWithoutAccount : public WithScreens<SaveTest> {
protected:
    void Prepare() override {
        WithScreens<SaveTest>::Prepare();
        Ravlo::RavloSupport::SetRavloAds(ads);
    }

    RecordingAds ads;
};

TEST_F(MainMenu, CountersFollowTheRecordAndTheRoundsTextsFloatOnlyWhenEarned) {
    LogIn();
    GameSave& save = LoadSave();
    save.EarnCoin(120);
    save.SetHighScore(42);
    const auto menu = OpenMenu();
    EXPECT_EQ(TextOf("MainUI/Best/HighScore"), "42");
    EXPECT_EQ(TextOf("MainUI/Coins/Amount"), "120");
    // The diamond balance comes from the account, so it is compared with the save rather than with
    // a fixed number.
    EXPECT_EQ(TextOf("MainUI/Diamonds/Amount"), std::to_string(save.Diamond()));
    EXPECT_FALSE(IsShown("MainUI/Reward"));

    save.EarnCoin(1234567);
    // 120 + 1234567, written without separators or shortening.
    EXPECT_EQ(TextOf("MainUI/Coins/Amount"), "1234687");
    save.SpendCoin(1234687);
    EXPECT_EQ(TextOf("MainUI/Coins/Amount"), "0");

    // The round's pose.
    menu->Object().GetComponent<Animator>()->Play("Play_Normal");
    RunFor(0.5);
    // A combo of 0 shows nothing, whereas a milestone of 0 further down does appear, as "+0".
    menu->ShowComboFloatingText(0);
    EXPECT_FALSE(IsShown("MainUI/Combo"));
    menu->ShowComboFloatingText(3);
    EXPECT_EQ(TextOf("MainUI/Combo"), "+3");
    menu->ShowMiltstoneFloatingText(0);
    EXPECT_EQ(TextOf("MainUI/Milestone"), "+0");
    RunFor(3);
    EXPECT_FALSE(IsShown("MainUI/Combo") || IsShown("MainUI/Milestone"));

    menu->ShowRewardAvatar(true);
    menu->PlayCountDown();
    EXPECT_TRUE(IsShown("MainUI/Reward"));
    EXPECT_EQ(TextOf("MainUI/CountDown"), "3");
    // Half-way through the second number. Another 2 seconds make 3.5 in total, past the end of a
    // count from 3 at one number a second.
    RunFor(1.5);
    EXPECT_EQ(TextOf("MainUI/CountDown"), "2");
    RunFor(2);
    EXPECT_FALSE(IsShown("MainUI/CountDown"));
    menu->ReturnMainUI();
    EXPECT_FALSE(IsShown("MainUI/Reward"));
}

TEST_F(MainMenu, PlayStagesTheLoadingScreenInGameTimeUnderTheLargeBanner) {
    LogIn();
    LoadSave();
    const auto menu = OpenMenu();
    EXPECT_THAT(ads.TakeBanners(), ElementsAre("show Banner"));
    // Leaves a score on the display, so that the 0 read after Play proves it was reset.
    menu->UpdateCurrentScore(17);
    // The sequence ends with the round, which needs its stage.
    Instantiate("SoundManager");
    Instantiate("Stage");
    Await(LevelManager::I().DoInitialize());

    TapOn("MainUI/Play");
    // A second press while the first flow is running; the banner lists below would show a repeat
    // if it were not ignored.
    menu->OnClickButtonPlay().Forget();
    EXPECT_EQ(Pose(), "Play_Normal");
    EXPECT_EQ(TextOf("MainUI/HUD/Score"), "0");
    RunFor(2.5);
    EXPECT_FALSE(IsShown("MainUI/Play"));
    // The loading bar waits at 40% after 2.5 seconds of game time.
    EXPECT_NEAR(ProgressLoadingDialog::percent(), 0.4f, 1e-6);

    // With time stopped, 5 more seconds must not move the bar, which shows that it follows game
    // time and not the real clock.
    Time::SetScale(0);
    RunFor(5);
    EXPECT_NEAR(ProgressLoadingDialog::percent(), 0.4f, 1e-6);
    Time::SetScale(1);
    // Brings game time to 5.2 seconds, when the bar is full but the screen has not gone yet.
    RunFor(2.7);
    EXPECT_EQ(ProgressLoadingDialog::percent(), 1.0f);
    EXPECT_TRUE(IsShown("ProgressLoadingDialog"));
    // The normal banner is hidden before the large one is shown; the reverse exchange follows once
    // loading ends.
    EXPECT_THAT(ads.TakeBanners(), ElementsAre("hide", "show Banner 350x280"));

    ASSERT_TRUE(RunUntil([&] { return !IsShown("ProgressLoadingDialog"); }, 10));
    RunFrames(2);
    EXPECT_THAT(ads.TakeBanners(), ElementsAre("hide", "show Banner"));
    EXPECT_TRUE(IsShown("MainUI/HUD/Score"));

    menu->ReturnMainUI();
    EXPECT_EQ(Pose(), "Default");
    RunFor(0.5);
    EXPECT_TRUE(IsShown("MainUI/Play"));
}

TEST_F(MainMenuWithoutAccount, WorksWithoutBanners) {
    LoadTables();
    Open("MainUI");
    EXPECT_EQ(TextOf("MainUI/Best/HighScore"), "0");
    EXPECT_EQ(TextOf("MainUI/Diamonds/Amount"), "0");
    TapOn("MainUI/Play");
    ASSERT_TRUE(RunUntil([&] { return !IsShown("ProgressLoadingDialog"); }, 20));
    EXPECT_TRUE(IsShown("MainUI/HUD/Score"));
    // The ads object is in place, so the empty list means that the menu asked for no banner at
    // all.
    EXPECT_THAT(ads.TakeBanners(), IsEmpty());
}

TEST_F(MainMenuWithoutAccount, ScreensThatAreNotThereLeaveTheMenuAsItWas) {
    LoadTables();
    Open("MainUI");
    // Content that cannot be read stands for a screen or a scene that the device cannot load.
    for (const char* screen : {"ShopUI", "SkinDialog", "DailyRewardDialog", "PowerUpDialog"})
        AddAsset(AssetKind::Template, screen, "[]");
    for (const char* scene : {"Gacha", "Apartment"}) AddAsset(AssetKind::Scene, scene, "[]");
    for (const char* button : {"Shop", "Skins", "Gacha", "Apartment", "Daily", "PowerUp"}) {
        SCOPED_TRACE(button);
        TapOn(fmt::format("MainUI/{}", button));
        RunFor(0.5);
        // After a failed opening the menu must be back in its resting pose with Play showing, or
        // the next button in the loop could not be tapped.
        EXPECT_EQ(MainMenuUI::I()->Object().GetComponent<Animator>()->State(), "Default");
        EXPECT_TRUE(IsShown("MainUI/Play"));
        TakeErrors();
    }
    // This dialog's content was left intact, so opening it proves that the menu still responds
    // after six failures.
    TapOn("MainUI/Settings");
    RunFor(0.5);
    EXPECT_TRUE(IsShown("SettingDialog"));
}

TEST_F(MainMenu, ShopFirstClosesTheGachaAndItsScene) {
    AddAsset(AssetKind::Scene, "Gacha", R"({"objects": [{"name": "Machine"}]})");
    // A stand-in for the gacha's screen, on the menu layer as that will be.
    AddAsset(AssetKind::Template, "GachaUI", R"({"template": "SettingDialog", "SettingDialog": {"layer": "Menu"}})");
    LoadSave();
    const auto menu = OpenMenu();

    TapOn("MainUI/Gacha");
    RunFor(0.5);
    EXPECT_EQ(Pose(), "Open_Gacha");
    EXPECT_TRUE(KeyedAssetManager::I().GetScene("Gacha"));
    EXPECT_EQ(CanvasManager::GetCurrentMenuByLayer(eUILayer::Menu)->UIIdentifier, "GachaUI");

    // As the gacha's shortage message would.
    Open("NotifyDialog", {"No diamonds"});
    // Adding diamonds leads to the shop. The gacha's screen, its scene and the message on top must
    // be gone by the time the shop is the current menu.
    menu->OnClickAddDiamond().Forget();
    RunFor(0.5);
    EXPECT_FALSE(KeyedAssetManager::I().GetScene("Gacha"));
    EXPECT_FALSE(IsShown("GachaUI") || IsShown("NotifyDialog"));
    EXPECT_EQ(CanvasManager::GetCurrentMenuByLayer(eUILayer::Menu)->UIIdentifier, "ShopUI");
    EXPECT_EQ(Pose(), "Open_Shop");
}

TEST_F(MainMenu, ClearDataIsForDebugModeAndEmptiesTheRecord) {
    for (const bool debug : {false, true}) {
        SCOPED_TRACE(debug);
        // Set before the relaunch so that the new run starts with it; the ads are then handed over
        // again for that run.
        settings.isDebugMode = debug;
        Relaunch();
        Ravlo::RavloSupport::SetRavloAds(ads);
        LogIn();
        GameSave& save = LoadSave();
        save.EarnCoin(300);
        save.SetHighScore(9);
        OpenMenu();
        ASSERT_EQ(IsShown("MainUI/ClearData"), debug);
        if (!debug) continue;

        TapOn("MainUI/ClearData");
        EXPECT_EQ(save.Coin(), 0);
        EXPECT_EQ(TextOf("MainUI/Coins/Amount"), "0");
        // The coin text follows the cleared record at once, while the best score on display stays
        // at 9.
        EXPECT_EQ(TextOf("MainUI/Best/HighScore"), "9");
    }
}

TEST_F(MainMenu, SecondTapWhileAFlowRunsIsIgnored) {
    LogIn();
    LoadSave();
    const auto menu = OpenMenu();
    // Discards the banner shown on opening, so that the check below sees only what the flow
    // requests.
    ads.TakeBanners();
    menu->OnClickButtonPlay().Forget();
    menu->OnClickButtonPlay().Forget();
    menu->OnClickButtonShop().Forget();
    RunFrames(2);
    // A single exchange of banners for three calls, and a pose that is not the shop's: the first
    // flow shut out both later ones.
    EXPECT_THAT(ads.TakeBanners(), ElementsAre("hide", "show Banner 350x280"));
    EXPECT_EQ(Pose(), "Play_Normal");
}

TEST_F(MainMenu, PlayDoesNothingUnderAScreenThatIsOpeningOverTheMenu) {
    LogIn();
    LoadSave();
    const auto menu = OpenMenu();
    TapOn("MainUI/Skins");
    // The pose changes as soon as the collection begins to open, which catches the moment when
    // Play can still be pressed.
    ASSERT_TRUE(RunUntil([&] { return Pose() == "Open_Avatar"; }, 5));
    // Until the menu has moved away, the play button shows between the collection's tabs.
    menu->OnClickButtonPlay().Forget();
    RunFor(1);
    EXPECT_FALSE(IsShown("ProgressLoadingDialog"));
    EXPECT_EQ(Pose(), "Open_Avatar");
}

} // namespace
} // namespace Borvane
