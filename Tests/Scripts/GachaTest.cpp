/*
 * Plays the capsule machine for a logged-in player, first through its manager alone, then through
 * its screen and its scene. A case sets the draw count and the coins in the save, lets the machine
 * initialize itself from them, draws, and reads back the save, the pool, the sounds, the labels or
 * the podium. Save and machine are singletons, so what one draw changes is the starting point of
 * the next within a case.
 */
#include "Engine/Animation/Skin.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Scene/Scene.h"
#include "Scripts/Managers/GachaManager.h"
#include "Scripts/Managers/KeyedAssetManager.h"
#include "Scripts/Managers/LevelManager.h"
#include "Scripts/UISystem/UI/Menu/GachaUI.h"
#include "Tests/Scripts/RecordingAds.h"
#include "Tests/Scripts/SaveTest.h"
#include "Tests/Scripts/ScreenTest.h"

namespace Borvane {
namespace {

using testing::ElementsAre, testing::ElementsAreArray, testing::HasSubstr, testing::IsEmpty;

/// Every cat that a new player can win, in table order: those for coins, for the machine and for diamonds.
constexpr int DrawableCats[] = {2, 5, 6, 7, 8, 9, 11, 12, 13, 15, 16, 17};

/// A logged-in player's capsule machine, with the stage that shows the won cat.
class Gacha : public WithScreens<SaveTest> {
protected:
    void Prepare() override {
        WithScreens<SaveTest>::Prepare();
        Ravlo::RavloSupport::SetRavloAds(ads);
    }

    void SetUp() override {
        WithScreens<SaveTest>::SetUp();
        LogIn();
        LoadSave();
        LoadTables();
        Instantiate("SoundManager");
        Instantiate("Stage");
        Await(LevelManager::I().DoInitialize());
        // Takes away what the set-up itself logged, so that a case finds only its own errors.
        TakeErrors();
    }

    // Brings the balance to exactly the wanted coins by spending the difference, which may be
    // negative: with 999 held and 1000 wanted it spends -1. The save has to be set before
    // DoInitialize, because the machine takes its price from the draw count there. It can be
    // called again within a case to start over from other numbers.
    static GachaManager& Machine(int draws = 0, int coins = 0) {
        GameSave& save = GameSave::I();
        save.SetGachaCount(draws);
        save.SpendCoin(save.Coin() - coins);
        GachaManager& machine = GachaManager::I();
        machine.DoInitialize();
        return machine;
    }

    static std::vector<int> Ids(const std::vector<SkinData>& skins) {
        std::vector<int> ids;
        for (const SkinData& skin : skins) ids.push_back(skin.id);
        return ids;
    }

    /// Owns every drawable cat but the last.
    static void OwnAllButOne() {
        for (const int id : DrawableCats)
            if (id != std::end(DrawableCats)[-1])
                GameSave::I().UnlockSkin(*DataTableManager::AvatarConfig().GetRecord(id));
    }

    // The two fields are independent: a draw that cannot be paid fails and still names a cat,
    // while an empty pool gives neither.
    struct Outcome {
        bool success = false;
        std::optional<SkinData> skin;
    };

    static Outcome Draw(GachaManager& machine) {
        Outcome outcome;
        // The callback writes to a local by reference, so this relies on OnGacha calling it before
        // it returns.
        machine.OnGacha([&](bool success, std::optional<SkinData> skin) { outcome = {success, std::move(skin)}; });
        return outcome;
    }

    static std::vector<Asset<AudioClip>> Sounds() {
        std::vector<Asset<AudioClip>> playing;
        for (const Ref<AudioSource>& source : World::FindAll<AudioSource>())
            if (source->IsPlaying()) playing.push_back(source->Clip());
        return playing;
    }

    static Asset<AudioClip> Clip(std::string_view key) { return Assets::Load<AudioClip>(key); }

    Ref<GachaUI> OpenScreen() {
        // The callback given to the screen counts its calls, so a case can tell a screen that has
        // closed from one that ignored the tap.
        const auto screen = Open<GachaUI>("GachaUI", {[this] { ++closed; }});
        // A player with diamonds sees no prompt.
        EXPECT_FALSE(IsShown("NotifyDialog"));
        return screen;
    }

    RecordingAds ads;
    int closed = 0;
};

TEST_F(Gacha, PoolHoldsTheCatsForSaleAndOfTheMachineThatAreNotOwned) {
    GachaManager& machine = Machine();
    EXPECT_THAT(Ids(machine.GetChooseableSkins()), ElementsAreArray(DrawableCats));
    EXPECT_TRUE(machine.HasGachaRemain());

    // The machine is not initialized again, so this shows that the pool follows the save at each
    // call.
    GameSave::I().UnlockSkin(*DataTableManager::AvatarConfig().GetRecord(6));
    EXPECT_THAT(Ids(machine.GetChooseableSkins()), ElementsAre(2, 5, 7, 8, 9, 11, 12, 13, 15, 16, 17));
}

TEST_F(Gacha, PriceFollowsTheDrawCountAndTheLastRowHoldsForEver) {
    // Pairs of draws already made and the price of the next one. The prices for 11 and for 40
    // draws are equal, because a count past the end of the table keeps the last price.
    const std::pair<int, int> cases[] = {{0, 300}, {1, 600}, {2, 1000}, {10, 5000}, {11, 6000}, {40, 6000}};
    for (const auto [draws, cost] : cases) {
        SCOPED_TRACE(draws);
        EXPECT_EQ(Machine(draws).GachaCost(), cost);
    }
}

TEST_F(Gacha, DrawThatCanBePaidUnlocksWearsAndPricesTheNextWithTheMeowInRealTime) {
    // The second draw costs 600 and the player holds just that: the balance ends at 0, the count
    // at 2, and the next price is the 1000 listed for two draws.
    GachaManager& machine = Machine(1, 600);
    // Game time stands still from here, so the delayed meow can only come if its wait runs in real
    // time.
    Time::SetScale(0);
    const Outcome outcome = Draw(machine);
    ASSERT_TRUE(outcome.success);
    ASSERT_TRUE(outcome.skin);
    EXPECT_THAT(DrawableCats, testing::Contains(outcome.skin->id));

    const GameSave& save = GameSave::I();
    EXPECT_EQ(save.Coin(), 0);
    EXPECT_TRUE(save.IsOwnedSkin(*outcome.skin));
    EXPECT_EQ(save.AvatarId(), outcome.skin->id);
    EXPECT_EQ(save.GachaCount(), 2);
    EXPECT_EQ(machine.GachaCost(), 1000);
    EXPECT_THAT(Ids(machine.GetChooseableSkins()), testing::Not(testing::Contains(outcome.skin->id)));

    // Looks once before the meow and once after it: at 0.3 s only the unlock sound plays, at 0.55
    // s the meow has joined in.
    RunFor(0.3);
    EXPECT_THAT(Sounds(), testing::Contains(Clip("unlock_skin")));
    EXPECT_THAT(Sounds(), testing::Not(testing::Contains(Clip("moew_gacha"))));
    RunFor(0.25);
    EXPECT_THAT(Sounds(), testing::Contains(Clip("moew_gacha")));
    Time::SetScale(1);
}

TEST_F(Gacha, DrawThatCannotBePaidOrFindsNoCatChangesNothing) {
    // One coin short of the 1000 that the third draw costs.
    GachaManager& machine = Machine(2, 999);
    const Outcome unpaid = Draw(machine);
    EXPECT_FALSE(unpaid.success);
    EXPECT_TRUE(unpaid.skin) << "the cat that would have come";
    const GameSave& save = GameSave::I();
    EXPECT_EQ(save.Coin(), 999);
    EXPECT_EQ(save.GachaCount(), 2);
    EXPECT_EQ(machine.GachaCost(), 1000);
    EXPECT_FALSE(save.IsOwnedSkin(*unpaid.skin));

    OwnAllButOne();
    // Tops the balance up by the missing coin. With one cat left in the pool the result is
    // certain: id 17, the last of the table.
    Machine(2, 1000);
    const Outcome last = Draw(machine);
    ASSERT_TRUE(last.success);
    EXPECT_EQ(last.skin->id, 17);
    EXPECT_FALSE(machine.HasGachaRemain());

    GameSave::I().EarnCoin(10000);
    const Outcome none = Draw(machine);
    EXPECT_FALSE(none.success);
    EXPECT_FALSE(none.skin);
    EXPECT_EQ(save.Coin(), 10000);
    // Of the three draws only the paid one counted, from 2 to 3.
    EXPECT_EQ(save.GachaCount(), 3);
}

TEST_F(Gacha, ScreenShowsThePriceAndGreysTheDrawWhileItCannotPay) {
    Machine(0, 299);
    OpenScreen();
    EXPECT_EQ(TextOf("GachaUI/Cost"), "300");
    EXPECT_EQ(TextOf("GachaUI/CoinAds/Text"), "+500");
    EXPECT_TRUE(IsShown("GachaUI/Draw/Mask"));
    // The 300th coin lifts the mask while the screen is open, so the screen follows the balance
    // and does not just read it on opening.
    GameSave::I().EarnCoin(1);
    EXPECT_FALSE(IsShown("GachaUI/Draw/Mask"));

    OwnAllButOne();
    TapOn("GachaUI/Draw");
    RunFor(2.5);
    EXPECT_EQ(TextOf("GachaUI/Cost"), "600");
    EXPECT_TRUE(IsShown("GachaUI/Draw/Mask")) << "the pool is empty";
    TakeErrors();
}

TEST_F(Gacha, DrawPresentsTheCatThenAnnouncesItAndHomeWaitsUntilThen) {
    Machine(0, 300);
    const auto screen = OpenScreen();
    std::vector<std::string> pushed;
    CanvasManager::EventOnMenuPushed() +=
        [&](const CanvasManager::Menu& menu) { pushed.push_back(menu->UIIdentifier); };
    TapOn("GachaUI/Draw");
    EXPECT_EQ(screen->Object().GetComponent<Animator>()->State(), "Gacha_Show");
    // Tapped during the presentation, this must have no effect: closed is still 0 at 1.9 s.
    TapOn("GachaUI/Close");
    RunFor(1.2);
    const SkinData& won = *DataTableManager::AvatarConfig().GetRecord(GameSave::I().AvatarId());
    EXPECT_EQ(TextOf("GachaUI/Won/Name"), won.nameId);
    // The cat's name stands alone up to 1.9 s; the announcement follows between then and 2.4 s.
    RunFor(0.7);
    EXPECT_EQ(closed, 0);
    EXPECT_THAT(pushed, IsEmpty());
    RunFor(0.5);
    EXPECT_TRUE(IsShown("NewSkinDialog"));

    // The announcement closes itself after 5 s, and only then is the way home open.
    screen->OnClickButtonHome().Forget();
    RunFor(0.5);
    EXPECT_EQ(closed, 0);
    RunFor(5);
    EXPECT_FALSE(IsShown("NewSkinDialog"));
    screen->OnClickButtonHome().Forget();
    RunFor(0.5);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(IsShown("GachaUI"));
}

TEST_F(Gacha, FailedDrawsSayWhy) {
    Machine(0, 100);
    OpenScreen();
    TapOn("GachaUI/Draw");
    RunFor(0.5);
    EXPECT_EQ(TextOf("NotifyDialog/Message"), "Not enough coins!");
    TapOn("NotifyDialog/Close");
    RunFor(0.5);

    for (const int id : DrawableCats) GameSave::I().UnlockSkin(*DataTableManager::AvatarConfig().GetRecord(id));
    // Too few coins and an empty pool now hold at once, and the message shows that the empty pool
    // is reported first.
    Machine(0, 100);
    TapOn("GachaUI/Draw");
    RunFor(0.5);
    EXPECT_EQ(TextOf("NotifyDialog/Message"), "No more cats!");
    EXPECT_EQ(GameSave::I().Coin(), 100);
}

TEST_F(Gacha, FreeCoinAdPaysOnlyWhenWatched) {
    Machine(0, 0);
    OpenScreen();
    // The unpaid ad comes first, while the balance is still 0; the other order would leave 500
    // coins from the paid one. Those 500 cover the first price of 300, so the mask is gone at the
    // end.
    for (const bool pays : {false, true}) {
        SCOPED_TRACE(pays);
        ads.pays = pays;
        TapOn("GachaUI/CoinAds");
        RunFor(1);
        EXPECT_EQ(GameSave::I().Coin(), pays ? 500 : 0);
    }
    EXPECT_FALSE(IsShown("GachaUI/Draw/Mask"));
}

TEST_F(Gacha, ScreenOffersTheShopToAPlayerWithoutDiamonds) {
    Await(GameSave::I().SpendDiamond(GameSave::I().Diamond()));
    Machine();
    // Opened directly, because OpenScreen expects that no prompt appears.
    Open<GachaUI>("GachaUI", {[] {}});
    EXPECT_EQ(TextOf("NotifyDialog/Message"),
              "You don't have any diamonds at the moment. Do you want to go to the shop to get more?");
    EXPECT_TRUE(IsShown("NotifyDialog/Confirm"));
}

TEST_F(Gacha, SceneShowsTheWonCatOnItsPodium) {
    const Ref<Scene> scene = Await(KeyedAssetManager::I().LoadScene("Gacha", LoadMode::Additive, false));
    ASSERT_TRUE(scene);
    Await(scene->Activate());
    GachaManager& machine = Machine(0, 300);
    const Ref<SceneObject> cat = scene->Object().Find("Show/Cat");
    // The cat is hidden until a draw is won, so its being active later is the work of the draw.
    EXPECT_FALSE(cat->IsActive());

    const Outcome outcome = Draw(machine);
    ASSERT_TRUE(outcome.success);
    RunFor(1.5);
    EXPECT_TRUE(cat->IsActive());
    EXPECT_EQ(cat->Find("Figure")->GetComponent<Skin>()->Name(), outcome.skin->prefabName);
    RunFor(3);
    EXPECT_TRUE(cat->IsActive()) << "it stays, idling";
}

} // namespace
} // namespace Borvane
