/*
 * Drives the skin dialog by taps on a running stage and checks the shown widgets against the save,
 * the requests sent and the stage itself. Start must come first in a test that opens the dialog,
 * since it logs in, loads the save and tables and builds the stage; OpenSkins then pushes the
 * dialog. Tapping a locked skin opens a detail with its way to unlock, while an owned one is worn
 * at once. The spending tests also bend the backend or the network to see what happens between the
 * tap and the server's answer.
 */
#include "Scripts/UISystem/UI/Menu/SkinDialog.h"

#include "Engine/Core/Time.h"
#include "Engine/UI/Toggle.h"
#include "Scripts/Config/GlobalInfo.h"
#include "Scripts/Gameplay/Block.h"
#include "Scripts/Gameplay/CameraPivot.h"
#include "Scripts/Gameplay/ScrollBackground.h"
#include "Scripts/Managers/BackgroundManager.h"
#include "Scripts/Managers/LevelManager.h"
#include "Scripts/SaveGame/GameSave.h"
#include "Scripts/UISystem/Widgets/SkinNode.h"
#include "Tests/Scripts/RecordingAds.h"
#include "Tests/Scripts/SaveTest.h"
#include "Tests/Scripts/ScreenTest.h"

namespace Borvane {
namespace {

using testing::ElementsAre, testing::IsEmpty;

constexpr std::string_view ShortageText = "You don't have enough coins. Do you want to go to the shop to get more?";

/// The skin collection over the stage, for a player with an account, whose ads pay when told to.
class Skins : public WithScreens<SaveTest> {
protected:
    void Prepare() override {
        WithScreens<SaveTest>::Prepare();
        Ravlo::RavloSupport::SetRavloAds(ads);
    }

    GameSave& Start() {
        LogIn();
        GameSave& save = LoadSave();
        LoadTables();
        Instantiate("SpriteManager");
        Instantiate("SoundManager");
        Instantiate("Stage");
        Await(LevelManager::I().DoInitialize());
        RunFor(0.5);
        return save;
    }

    Ref<SkinDialog> OpenSkins() {
        // The callback handed to the dialog counts closings, so a test can tell leaving the
        // detail, which adds nothing, from closing the whole dialog.
        return Open<SkinDialog>("SkinDialog", {Callback<>([this] { ++closes; })});
    }

    void TapAndWait(std::string_view path, double seconds = 0.5) {
        TapOn(path);
        RunFor(seconds);
    }

    static const SkinData& Avatar(int id) { return *DataTableManager::AvatarConfig().GetRecord(id); }
    static const SkinData& Block(int id) { return *DataTableManager::StackObjectConfig().GetRecord(id); }

    // Counts only the requests logged since the last take, because TakeRequests empties the log.
    // That is why tests call it bare before the step they measure, and why a second count can be 0
    // after a first of 1.
    int MoneyRequests() {
        int count = 0;
        for (const std::string& request : TakeRequests()) count += request == "PUT /api/v1/user/money";
        return count;
    }

    RecordingAds ads;
    int closes = 0;
};

TEST_F(Skins, PagesTheCatsAndWearsAnOwnedOneAtOnce) {
    GameSave& save = Start();
    save.UnlockSkin(Avatar(16));
    save.SetAvatarId(1);
    const auto dialog = OpenSkins();

    // 18 cats, 12 to a page on a phone.
    EXPECT_EQ(dialog->PageGrid(), IVec2(4, 3));
    // 18 cats at 12 to a page round up to two pages, with one dot for each.
    EXPECT_EQ(dialog->Pages(eSkinDialogTab::Avatar).size(), 2u);
    EXPECT_EQ(canvas->Find("SkinDialog/Dots")->ChildCount(), 2);
    EXPECT_EQ(TextOf("SkinDialog/Name/Title"), "Mochi");
    EXPECT_TRUE(IsShown("SkinDialog/Cell1/Selected"));
    EXPECT_TRUE(IsShown("SkinDialog/Cell2/Lock"));
    EXPECT_FALSE(IsShown("SkinDialog/Previous"));
    // Indexes are zero-based: the first cat is worn and so not locked, which puts the first locked
    // one at 1, and the last of the 18 is at 17.
    EXPECT_EQ(dialog->LockedFirstIndex(), 1);
    EXPECT_EQ(dialog->LockedLastIndex(), 17);

    TapAndWait("SkinDialog/Next");
    EXPECT_EQ(dialog->ViewingPageIndex(), 1);
    EXPECT_TRUE(IsShown("SkinDialog/Previous"));
    EXPECT_FALSE(IsShown("SkinDialog/Next"));
    EXPECT_FALSE(IsShown("SkinDialog/Cell16/Lock"));
    TapAndWait("SkinDialog/Cell16");
    EXPECT_EQ(save.AvatarId(), 16);
    EXPECT_EQ(TextOf("SkinDialog/Name/Title"), "Truffle");
    EXPECT_TRUE(IsShown("SkinDialog/Cell16/Selected"));
    EXPECT_FALSE(IsShown("SkinDialog/Detail"));
    // Tapping the worn cat again must leave it on, not take it off.
    TapAndWait("SkinDialog/Cell16");
    EXPECT_EQ(save.AvatarId(), 16);

    // The choice is the player's on the next opening too.
    TapAndWait("SkinDialog/Close");
    EXPECT_EQ(closes, 1);
    OpenSkins();
    EXPECT_EQ(TextOf("SkinDialog/Name/Title"), "Truffle");
}

/// The same on a tablet.
class SkinsOnATablet : public Skins {
protected:
    void Configure(RuntimeOptions& options) override {
        Skins::Configure(options);
        // Set after the base configuration, so the tablet size is the one that stands.
        options.screenSize = {1536, 2048};
    }
};

TEST_F(SkinsOnATablet, PagesHoldFourRowsWhateverTheTemplateSays) {
    Start();
    const auto dialog = OpenSkins();
    EXPECT_EQ(dialog->PageGrid(), IVec2(4, 4));
    const auto pages = dialog->Pages(eSkinDialogTab::Avatar);
    ASSERT_EQ(pages.size(), 2u);
    // The same 18 cats now split into 16 and 2, so the number of dots stays at two although the
    // page is larger.
    EXPECT_EQ(pages[0]->ChildCount(), 16);
    EXPECT_EQ(pages[1]->ChildCount(), 2);
    EXPECT_EQ(canvas->Find("SkinDialog/Dots")->ChildCount(), 2);
}

TEST_F(Skins, CloseLeavesTheDetailFirstAndTheCameraComesBackToRest) {
    Start();
    // Read before the dialog opens, because opening moves this camera child; the last check
    // compares against the same value.
    const Vec3 rest = CameraPivot::I()->Camera()->Child(0).transform.LocalPosition();
    OpenSkins();
    EXPECT_NE(CameraPivot::I()->Camera()->Child(0).transform.LocalPosition(), rest);

    TapAndWait("SkinDialog/Cell3");
    EXPECT_TRUE(IsShown("SkinDialog/Detail"));
    EXPECT_FALSE(IsShown("SkinDialog/Grid"));
    EXPECT_EQ(TextOf("SkinDialog/Detail/SkinName"), "Honey");
    // Through the locked cats, in table order.
    TapAndWait("SkinDialog/Next");
    EXPECT_EQ(TextOf("SkinDialog/Detail/SkinName"), "Plum");
    TapAndWait("SkinDialog/Previous");
    TapAndWait("SkinDialog/Previous");
    EXPECT_EQ(TextOf("SkinDialog/Detail/SkinName"), "Miso");
    EXPECT_FALSE(IsShown("SkinDialog/Previous"));

    // The first close only returns to the grid, and the count stays at 0. The second closes the
    // dialog, and the longer wait gives the camera time to come back to rest.
    TapAndWait("SkinDialog/Close");
    EXPECT_TRUE(IsShown("SkinDialog/Grid"));
    EXPECT_EQ(closes, 0);
    TapAndWait("SkinDialog/Close", 1);
    EXPECT_FALSE(IsShown("SkinDialog"));
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(CameraPivot::I()->Camera()->Child(0).transform.LocalPosition(), rest);
}

TEST_F(Skins, ShowsTheWayToUnlockThatEachRowNames) {
    GameSave& save = Start();
    // One coin short of the second cat's price of 200, so its Buy button is shown under the mask.
    save.EarnCoin(199);
    OpenSkins();
    struct Case {
        const char* cell;
        std::vector<const char*> shown;
        std::vector<const char*> hidden;
    };
    // One cell for each way to unlock: coins, gems, ads, the capsule machine and the daily reward.
    // The hidden parts matter as much as the shown ones, since the same detail is used again for
    // the next cell and could keep parts of the last.
    const std::vector<Case> cases = {
        {"Cell2", {"Requirement/Coin", "Buy", "Buy/Mask"}, {"Condition", "Requirement/Gem", "Progress", "Ads"}},
        {"Cell7", {"Requirement/Gem", "Condition", "Buy"}, {"Buy/Mask", "Requirement/Coin", "Ads", "GoGacha"}},
        {"Cell3", {"Condition", "Progress", "Ads"}, {"Buy", "GoGacha", "GoDaily"}},
        {"Cell6", {"Condition", "GoGacha"}, {"Buy", "Ads", "GoDaily", "Progress"}},
        {"Cell4", {"Condition", "GoDaily"}, {"Buy", "Ads", "GoGacha", "Progress"}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.cell);
        TapAndWait(fmt::format("SkinDialog/{}", test.cell));
        for (const char* part : test.shown) EXPECT_TRUE(IsShown(fmt::format("SkinDialog/Detail/{}", part))) << part;
        for (const char* part : test.hidden) EXPECT_FALSE(IsShown(fmt::format("SkinDialog/Detail/{}", part))) << part;
        // Back to the grid, where the next case's cell can be tapped.
        TapAndWait("SkinDialog/Close");
    }
    TapAndWait("SkinDialog/Cell3");
    EXPECT_EQ(TextOf("SkinDialog/Condition/Text"), "Watch Ads");
    EXPECT_EQ(TextOf("SkinDialog/Progress/Count"), "0/2");
    TapAndWait("SkinDialog/Close");
    TapAndWait("SkinDialog/Cell6");
    EXPECT_EQ(TextOf("SkinDialog/Condition/Text"), "Win it from the capsule machine");
}

TEST_F(Skins, CoinsBuyASkinAtItsPriceAndAShortfallAsksForTheShop) {
    GameSave& save = Start();
    save.EarnCoin(199);
    OpenSkins();
    TapAndWait("SkinDialog/Cell2");
    TapAndWait("SkinDialog/Buy");
    // The shortfall opens the question and takes nothing: the balance is still 199.
    EXPECT_EQ(TextOf("NotifyDialog/Message"), ShortageText);
    EXPECT_TRUE(IsShown("NotifyDialog/Confirm"));
    EXPECT_EQ(save.Coin(), 199);
    TapAndWait("NotifyDialog/Close");

    save.EarnCoin(1);
    // The detail is closed and opened again so that it is drawn with the new balance. 199 + 1
    // covers the price exactly: the mask goes, and buying leaves 0.
    TapAndWait("SkinDialog/Close");
    TapAndWait("SkinDialog/Cell2");
    EXPECT_FALSE(IsShown("SkinDialog/Buy/Mask"));
    TapAndWait("SkinDialog/Buy");
    EXPECT_EQ(save.Coin(), 0);
    EXPECT_TRUE(save.IsOwnedSkin(Avatar(2)));
    // Buying also wears the skin and returns to the grid, with no further tap.
    EXPECT_EQ(save.AvatarId(), 2);
    EXPECT_FALSE(IsShown("SkinDialog/Detail"));
    EXPECT_TRUE(IsShown("SkinDialog/Cell2/Selected"));
    EXPECT_FALSE(IsShown("SkinDialog/Cell2/Lock"));
    EXPECT_EQ(TextOf("SkinDialog/Name/Title"), "Miso");
}

TEST_F(Skins, DiamondsBuyASkinOnlyOnceTheServerHasTakenThem) {
    GameSave& save = Start();
    // The rest of the test counts on this balance: the block costs all 10, which leaves 0 for the
    // last step.
    ASSERT_EQ(save.Diamond(), 10);
    const auto dialog = OpenSkins();
    TapAndWait("SkinDialog/TabBlock");
    TapAndWait("SkinDialog/Cell3");

    // The server refuses: nothing changes, and the player hears why.
    backend->Inject({.kind = Backend::Fault::Refuse, .path = "/api/v1/user/money"});
    TakeRequests();
    TapAndWait("SkinDialog/Buy", 1);
    EXPECT_EQ(TextOf("NotifyDialog/Message"), GlobalInfo::SomethingWentWrongText);
    EXPECT_FALSE(save.IsOwnedSkin(Block(3)));
    EXPECT_EQ(save.StackObjectId(), 1);
    EXPECT_EQ(save.Diamond(), 10);
    EXPECT_TRUE(IsShown("SkinDialog/Detail"));
    TakeErrors();
    TapAndWait("NotifyDialog/Close");

    // Taps that come while the server answers make no second spend.
    TakeRequests();
    // Called directly and with no frame between, so the second and third calls surely come before
    // the answer. The pending spend has to turn them away; otherwise MoneyRequests would count
    // more than one.
    for (int tap = 0; tap < 3; ++tap) dialog->OnBuy().Forget();
    EXPECT_TRUE(save.DiamondSpendPending());
    RunFor(1);
    EXPECT_EQ(MoneyRequests(), 1);
    EXPECT_EQ(save.Diamond(), 0);
    EXPECT_TRUE(save.IsOwnedSkin(Block(3)));
    EXPECT_EQ(save.StackObjectId(), 3);
    EXPECT_EQ(TextOf("SkinDialog/Name/Title"), "Toy Blocks");
    // The type needs its namespace here, because the fixture's Block function hides the name. The
    // check reaches past the save to the stage, whose default block must already wear the new
    // skin.
    const Ref<Borvane::Block> tofu = BackgroundManager::I().DefaultTofu();
    ASSERT_TRUE(tofu);
    ASSERT_TRUE(tofu->Skin());
    EXPECT_EQ(tofu->Skin()->name, "BlockToy");

    // A diamond skin beyond the balance asks the coins' question.
    TapAndWait("SkinDialog/Cell8");
    TapAndWait("SkinDialog/Buy");
    EXPECT_EQ(TextOf("NotifyDialog/Message"), ShortageText);
    // The balance of 0 is enough to refuse, so no request goes out. The earlier count emptied the
    // log, so this one covers the last tap alone.
    EXPECT_EQ(MoneyRequests(), 0);
}

TEST_F(Skins, DiamondSkinWhoseAnswerIsLostIsHandedOutOnceTheBalanceShowsTheServerTookThem) {
    GameSave& save = Start();
    OpenSkins();
    TapAndWait("SkinDialog/TabBlock");
    TapAndWait("SkinDialog/Cell3");
    // The fault is limited to PUT, so a request that reads the balance is not cut short. The
    // balance going from 10 to 0 is then the sign that the spend went through, and the skin is
    // handed over without an error dialog.
    backend->Inject({.kind = Backend::Fault::Truncate, .path = "/api/v1/user/money", .method = "PUT"});
    TapAndWait("SkinDialog/Buy", 3);
    EXPECT_FALSE(IsShown("NotifyDialog"));
    EXPECT_TRUE(save.IsOwnedSkin(Block(3)));
    EXPECT_EQ(save.StackObjectId(), 3);
    EXPECT_EQ(save.Diamond(), 0);
    TakeErrors();
}

TEST_F(Skins, EachPaidAdCountsAndTheLastUnlocks) {
    GameSave& save = Start();
    OpenSkins();
    TapAndWait("SkinDialog/Cell3");
    TapAndWait("SkinDialog/Ads", 1);
    // The ad was shown but did not pay, so the count stays at 0/2. Showing an ad is not enough to
    // move the progress.
    EXPECT_EQ(ads.rewardedShown, 1);
    EXPECT_EQ(TextOf("SkinDialog/Progress/Count"), "0/2");

    ads.pays = true;
    TapAndWait("SkinDialog/Ads", 1);
    EXPECT_EQ(TextOf("SkinDialog/Progress/Count"), "1/2");
    EXPECT_FALSE(save.IsOwnedSkin(Avatar(3)));
    // The second paid ad completes 2/2, which unlocks the cat, wears it and closes the detail in
    // one go.
    TapAndWait("SkinDialog/Ads", 1);
    EXPECT_TRUE(save.IsOwnedSkin(Avatar(3)));
    EXPECT_EQ(save.AvatarId(), 3);
    EXPECT_FALSE(IsShown("SkinDialog/Detail"));
    EXPECT_EQ(TextOf("SkinDialog/Name/Title"), "Honey");
}

TEST_F(Skins, TabsShowTheirOwnSkinsAndLeaveAnOpenDetail) {
    GameSave& save = Start();
    const auto dialog = OpenSkins();
    TapAndWait("SkinDialog/Cell7");
    TapAndWait("SkinDialog/TabBackground");
    EXPECT_FALSE(IsShown("SkinDialog/Detail"));
    EXPECT_EQ(dialog->CurrentTab(), eSkinDialogTab::Background);
    EXPECT_EQ(dialog->Nodes(eSkinDialogTab::Background).size(), 6u);
    EXPECT_EQ(TextOf("SkinDialog/Name/Title"), "Kitchen");

    // The save changes underneath the open dialog, so the test leaves the tab and returns to have
    // the cells drawn from the new state. Cell4 is then owned, and one tap wears it with no detail
    // between.
    save.UnlockSkin(*DataTableManager::BackgroundConfig().GetRecord(4));
    save.SetBackgroundId(1);
    TapAndWait("SkinDialog/TabAvatar");
    TapAndWait("SkinDialog/TabBackground");
    TapAndWait("SkinDialog/Cell4", 1);
    EXPECT_EQ(save.BackgroundId(), 4);
    EXPECT_EQ(BackgroundManager::I().ScrollBackground()->Object().name, "BackgroundSea");

    TapAndWait("SkinDialog/TabPet");
    EXPECT_THAT(dialog->Nodes(eSkinDialogTab::Pet), IsEmpty());
    EXPECT_FALSE(IsShown("SkinDialog/Next") || IsShown("SkinDialog/Previous"));
    // Comes to the empty tab again from one with two pages, so dots left over from the cats would
    // be counted here.
    TapAndWait("SkinDialog/TabAvatar");
    TapAndWait("SkinDialog/TabPet");
    EXPECT_EQ(canvas->Find("SkinDialog/Dots")->ChildCount(), 0);
}

TEST_F(Skins, TheLockedSkinsOfTheSelectedCellsPageLeaveThePagerWhereItIs) {
    Start();
    const auto dialog = OpenSkins();
    // The worn cat is on the first page; the second is in view, and the arrows go through the locked cats.
    TapAndWait("SkinDialog/Next");
    TapAndWait("SkinDialog/Cell13");
    EXPECT_TRUE(IsShown("SkinDialog/Detail"));
    // Goes from the 13th cat to the 12th, which belongs to the first page. The detail follows, but
    // the pager behind it must stay on the second page.
    TapAndWait("SkinDialog/Previous");
    EXPECT_EQ(TextOf("SkinDialog/SkinName"), Avatar(12).nameId);
    EXPECT_EQ(dialog->ViewingPageIndex(), 1);
    TapAndWait("SkinDialog/Close");
    // Back on the grid the arrows mean pages again: the second is the last, so only Previous is
    // shown.
    EXPECT_TRUE(IsShown("SkinDialog/Previous"));
    EXPECT_FALSE(IsShown("SkinDialog/Next"));
}

TEST_F(Skins, ATabTappedWhileADiamondSpendWaitsKeepsTheHighlightOnTheGridsTab) {
    GameSave& save = Start();
    const auto dialog = OpenSkins();
    TapAndWait("SkinDialog/TabBlock");
    TapAndWait("SkinDialog/Cell3");
    // Two seconds of latency keep the spend pending through the half second that follows the tab
    // tap. The later run of three seconds is long enough for the answer to arrive.
    network.SetLatency(2);
    TapOn("SkinDialog/Buy");
    ASSERT_TRUE(save.DiamondSpendPending());
    TapAndWait("SkinDialog/TabBackground");
    EXPECT_EQ(dialog->CurrentTab(), eSkinDialogTab::StackObject);
    const auto isOn = [this](std::string_view tab) {
        return canvas->Find(fmt::format("SkinDialog/{}", tab))->GetComponent<Toggle>()->IsOn();
    };
    // The refused tap must not leave its toggle lit: the highlight has to agree with CurrentTab,
    // which is still the blocks.
    EXPECT_TRUE(isOn("TabBlock"));
    EXPECT_FALSE(isOn("TabBackground"));
    RunFor(3);
    EXPECT_FALSE(save.DiamondSpendPending());
    EXPECT_EQ(save.StackObjectId(), 3);
    TapAndWait("SkinDialog/TabBackground");
    EXPECT_EQ(dialog->CurrentTab(), eSkinDialogTab::Background);
    EXPECT_TRUE(isOn("TabBackground"));
    EXPECT_FALSE(isOn("TabBlock"));
}

TEST_F(Skins, NewSkinPopupClosesItselfAfterFiveSecondsOfGameTime) {
    Start();
    // The task is done only when the popup has closed, so IsDone tells the moment of closing.
    const Task<Ref<BaseUIComp>> push = CanvasManager::Push("NewSkinDialog", {Avatar(5)});
    RunFor(1);
    EXPECT_TRUE(IsShown("NewSkinDialog/Picture"));
    Time::SetScale(0);
    RunFor(10);
    EXPECT_TRUE(IsShown("NewSkinDialog"));
    Time::SetScale(1);
    // One second has counted so far, and the ten at scale 0 add nothing. 1 + 3.8 = 4.8 is still
    // short of five seconds; 0.4 more makes 5.2 and the popup is gone.
    RunFor(3.8);
    EXPECT_FALSE(push.IsDone());
    RunFor(0.4);
    EXPECT_TRUE(push.IsDone());
    EXPECT_FALSE(IsShown("NewSkinDialog"));
}

} // namespace
} // namespace Borvane
