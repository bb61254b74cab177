/*
 * Exercises the player's record from plain arithmetic up to its exchange with a simulated server.
 * The fixture collects the ids of three change events, and a test takes the list to see what was
 * raised since it last looked. Tests that need an account go through StartAgain, which relaunches,
 * logs in and loads the save; the rest load it without one or stage the login themselves. Network
 * tests inject a fault just before the call it should hit, then relaunch, refresh or compare
 * balances to learn which side kept the progress.
 */
#include "Scripts/EventSystem/EventDispatcherExtension.h"
#include "Tests/Scripts/SaveTest.h"

namespace Borvane {
namespace {

using namespace std::chrono_literals;
using Ravlo::RavloSupport;
using testing::Contains, testing::ElementsAre, testing::HasSubstr;
using enum EventID;

class PlayerRecord : public SaveTest {
protected:
    // Listeners are added after the base launch and append ids in the order raised, so tests can
    // check order as well as presence.
    void Launch() override {
        SaveTest::Launch();
        for (const EventID id : {CoinChanged, DiamondChanged, ApartmentRewardChanged})
            RegisterListener(id, [this, id](Component&, const EventParam&) { events.push_back(id); });
    }

    // The exchange leaves an empty list behind, so a later check is not mixed up with events that
    // were already looked at.
    std::vector<EventID> TakeEvents() { return std::exchange(events, {}); }

    // Login comes before loading, so the save is loaded with an account present. Tests of a
    // refused or late login must run these steps by hand.
    GameSave& StartAgain() {
        Relaunch();
        LogIn();
        return LoadSave();
    }

    std::vector<EventID> events;
};

TEST_F(PlayerRecord, CoinsHaveNoFloorButNeverWrapAround) {
    GameSave& save = LoadSave();
    save.EarnCoin(30);
    // 30 earned less 50 spent leaves -20: a debt is kept, not cut off at zero.
    save.SpendCoin(50);
    save.SetApartmentReward(1);
    EXPECT_EQ(save.Coin(), -20);
    EXPECT_THAT(TakeEvents(), ElementsAre(CoinChanged, CoinChanged, ApartmentRewardChanged));

    // -20 less INT_MAX lies below what an int can hold, so the balance stops at INT_MIN.
    save.SpendCoin(INT_MAX);
    EXPECT_EQ(save.Coin(), INT_MIN);
    // Three gains are needed to reach the upper limit: INT_MIN plus INT_MAX is -1, the second gain
    // gives INT_MAX - 1, and the third would overflow and stops at INT_MAX.
    for (int time = 0; time < 3; ++time) save.EarnCoin(INT_MAX);
    EXPECT_EQ(save.Coin(), INT_MAX);
}

TEST_F(PlayerRecord, SkinIsUnlockedAndSelectedInItsOwnCategoryAlone) {
    using enum eSkinCategory;
    GameSave& save = LoadSave();
    int id = 1;
    // The id is raised before use, so None gets 2 and the four real categories get 3, 4, 5 and 6
    // in this order.
    for (const eSkinCategory category : {eSkinCategory::None, Avatar, Background, Pet, StackObject})
        save.UnlockSkin({.id = ++id, .category = category});

    EXPECT_THAT((std::vector{save.AvatarId(), save.BackgroundId(), save.PetId(), save.StackObjectId()}),
                ElementsAre(3, 4, 5, 6));
    // Ownership goes by category and id together: 4 is owned as a Background but not as an Avatar.
    // Id 2, asked for without a category, is not owned although it was passed to UnlockSkin.
    EXPECT_TRUE(save.IsOwnedSkin({.id = 4, .category = Background}));
    EXPECT_FALSE(save.IsOwnedSkin({.id = 4, .category = Avatar}) || save.IsOwnedSkin({.id = 2}));
}

TEST_F(PlayerRecord, WatchedAdsCountUpToWhatTheSkinAsks) {
    GameSave& save = LoadSave();
    const SkinData skin{.id = 7, .category = eSkinCategory::Avatar, .unlockRequire = "3"};
    for (int watched = 1; watched <= 3; ++watched) {
        // Cleared on each round, so that the check below proves this one call marked the record as
        // changed.
        save.SetDataChanged(false);
        EXPECT_EQ(save.WatchAdsSkin(skin), watched == 3);
        EXPECT_EQ(save.GetWatchAdsCount(skin), watched);
        EXPECT_TRUE(save.DataChanged());
    }
    // Reaching the required count makes WatchAdsSkin return true but does not grant the skin; that
    // takes a separate unlock.
    EXPECT_FALSE(save.IsOwnedSkin(skin));

    save.SetDataChanged(false);
    // A requirement that is not a number is reported as met at once, while a skin given without a
    // category is turned down. Neither call marks the record as changed.
    EXPECT_TRUE(save.WatchAdsSkin({.id = 8, .category = eSkinCategory::Avatar, .unlockRequire = "some"}));
    EXPECT_FALSE(save.WatchAdsSkin({.id = 8, .unlockRequire = "2"}));
    EXPECT_FALSE(save.DataChanged());
}

TEST_F(PlayerRecord, LevelOrSkinWithoutARowReadsAsOneThatHasARowAndIsKept) {
    using enum ePowerUpType;
    LoadTables();
    GameSave& save = GameSave::I();
    // The record holds an avatar without a row, levels above and below the valid range, and fewer
    // levels than there are power-ups.
    save.SetData(R"({"avatarId": 99, "stackObjectId": 2, "powerUpArray": [99, 1, -4]})");

    EXPECT_EQ(save.AvatarId(), 1);
    EXPECT_EQ(save.StackObjectId(), 2);
    // Levels are limited when read: the stored 99 reads as 10 and the stored -4 as 1.
    EXPECT_EQ(save.GetPowerLevel(AdditionalComboLimit), 10);
    EXPECT_EQ(save.GetPowerLevel(AdditionalRocketJumpCount), 1);
    EXPECT_EQ(save.GetPowerLevel(Count), 1);
    save.LevelUpPower(AdditionalRocketJumpCount);

    const auto& record = *static_cast<const SaveData*>(save.GetData().address);
    EXPECT_EQ(record.avatarId, 99);
    // The 99 is still stored, so limiting on read did not overwrite it. The slot with -4 read as 1
    // and was therefore levelled up to 2, and the three absent slots were filled with 1.
    EXPECT_THAT(record.powerUpArray, ElementsAre(99, 1, 2, 1, 1, 1));
}

TEST_F(PlayerRecord, RoomsCountEighteenHoursAtMost) {
    GameSave& save = LoadSave();
    EXPECT_FALSE(save.AddNewApartmentRoom({.price = 40}).isCompleted);
    // 15 and 25 bricks add up to the price of 40.
    save.BuildAppartmentRoom(0, 15, false);
    save.BuildAppartmentRoom(0, 25, true);
    const ApartmentRoomData& room = save.GetUnlockedApartmentRooms().at(0);
    EXPECT_TRUE(room.isCompleted && room.brickCount == 40);

    clock.Shift(20h);
    // 20 hours have passed, but the count stops at 18 * 3600 = 64800 seconds.
    EXPECT_EQ(room.TotalSeconds(), 64800);
    save.UpdateApartmentLasTimeReward();
    // With the reward time just renewed, setting the clock back gives a negative figure: there is
    // a cap but no floor, and fractions of a second are kept.
    clock.Shift(-1500ms);
    EXPECT_EQ(room.TotalSeconds(), -1.5);
}

TEST_F(PlayerRecord, SpendingDiamondsTellsWhetherTheServerTookThem) {
    // Without a login even a spend of 0 reports failure, yet the diamond event is still raised
    // once.
    EXPECT_FALSE(Await(LoadSave().SpendDiamond(0)));
    EXPECT_THAT(TakeEvents(), ElementsAre(DiamondChanged));

    GameSave& save = StartAgain();
    const int balance = save.Diamond();
    EXPECT_TRUE(Await(save.SpendDiamond(4)));
    backend->Inject({.kind = Backend::Fault::Refuse, .path = "/api/v1/user/money"});
    EXPECT_FALSE(Await(save.SpendDiamond(4)));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Spent diamond error:")));
    // Only the first 4 are gone; the refused spend leaves the balance alone.
    EXPECT_EQ(save.Diamond(), balance - 4);
}

TEST_F(PlayerRecord, AccountsChangesAreRelayedToTheBus) {
    // The coins are set on the account's object rather than through the save, so the event shows
    // that the save passes on changes it did not make.
    StartAgain().UserInfo()->SetCoin(1);
    EXPECT_THAT(TakeEvents(), ElementsAre(CoinChanged));
    Await(RavloSupport::GetUser()->GetMoneyAsync());
    EXPECT_THAT(TakeEvents(), ElementsAre(DiamondChanged));
    Await(RavloSupport::RefreshUserAsync());
    EXPECT_THAT(TakeEvents(), ElementsAre(CoinChanged, DiamondChanged));
}

TEST_F(PlayerRecord, BestScoreGoesUpWithTheNextSaveEvenAfterAReload) {
    for (const int score : {42, 43}) {
        GameSave& save = StartAgain();
        Save();
        save.SetHighScore(score);
        // On the second pass the server still has 42 at this point, so the refresh brings back an
        // older score while 43 waits to be saved. The pending one must win.
        if (score == 43) Await(RavloSupport::RefreshUserAsync());
        Save();
        EXPECT_EQ(StartAgain().HighScore(), score);
    }
}

TEST_F(PlayerRecord, FailedUploadIsMadeUpForAfterAReloadOrOnLeaving) {
    const std::function<void()> occasions[] = {[this] { Await(RavloSupport::RefreshUserAsync()); },
                                               [this] { runtime->SetFocus(false); }, [this] { runtime->Quit(); }};
    int coins = 0;
    for (const auto& occasion : occasions) {
        StartAgain().EarnCoin(10);
        backend->Inject({.path = "/api/v1/user", .method = "PUT"});
        Save();
        EXPECT_THAT(TakeErrors(), Contains("Save to server failed"));

        occasion();
        Save();
        // The expected total grows to 10, 20 and 30, so progress lost on one occasion would also
        // show in the passes after it.
        EXPECT_EQ(StartAgain().Coin(), coins += 10);
    }
}

TEST_F(PlayerRecord, ProgressTheServerNeverTookOutlastsARelaunchOnThisDeviceOnly) {
    const struct {
        const char* name;
        const char* device;
        int coins;
    } cases[] = {{"the same device", "device-1", 28}, {"another device, so another account", "device-2", 0}};
    for (const auto& relaunch : cases) {
        SCOPED_TRACE(relaunch.name);
        dataFolder.Write("device.json", R"({"deviceId": "device-1", "advertisingId": "ads-1"})");
        GameSave& save = StartAgain();
        // Both cases start as device-1 on the same backend, so the coins left by the first must be
        // cleared there before the second begins.
        save.ClearData();
        Save();
        save.EarnCoin(28);
        backend->Inject({.path = "/api/v1/user", .method = "PUT", .count = Backend::Fault::Always});
        Save();
        // Quitting tries once more, in vain.
        dataFolder.Write("device.json",
                         fmt::format(R"({{"deviceId": "{}", "advertisingId": "ads-1"}})", relaunch.device));
        Relaunch();
        EXPECT_THAT(TakeErrors(), Contains("Save to server failed"));
        // Faults are lifted only after the relaunch, because the attempt made on quitting has to
        // fail too. From here the 28 coins exist on the device alone.
        backend->ClearFaults();

        LogIn();
        const int diamonds = LoadSave().Diamond();
        EXPECT_EQ(GameSave::I().Coin(), relaunch.coins);
        EXPECT_EQ(diamonds, 10) << "the server's";
        Save();
        TakeErrors();
        EXPECT_EQ(StartAgain().Coin(), relaunch.coins) << "the upload reached the server";
    }
}

TEST_F(PlayerRecord, AFreshStartOnADeviceGivesWayToTheProgressOfItsAccount) {
    StartAgain().EarnCoin(50);
    Save();
    // A new install, whose first login is refused.
    Relaunch();
    // Keeping device.json preserves the device's identity while its local progress disappears.
    for (const auto& entry : std::filesystem::directory_iterator(dataFolder.Path()))
        if (entry.path().filename() != "device.json") std::filesystem::remove_all(entry.path());
    Relaunch();
    backend->Inject({.kind = Backend::Fault::Refuse, .path = "/api/v1/user/login"});
    Await(RavloSupport::LoginAsync());
    LoadSave().EarnCoin(28);
    Save();

    // The account's 50 wins outright: the 28 earned before the login neither replace it nor are
    // added to it.
    EXPECT_EQ(StartAgain().Coin(), 50);
}

TEST_F(PlayerRecord, ABackendWithoutTheDevicesRecordIsGivenTheProgressOfTheFile) {
    for (const bool isLoginLate : {false, true}) {
        SCOPED_TRACE(isLoginLate ? "the first login is refused" : "logged in at once");
        StartAgain().EarnCoin(829);
        Save();
        // The running game is destroyed before its backend is replaced, so it cannot call a
        // handler that is gone.
        runtime.reset();
        backend = std::make_unique<Backend::Handler>("", Backend::Settings("{}"), Services::BackendClock(clock));
        Relaunch();
        if (isLoginLate) {
            backend->Inject({.kind = Backend::Fault::Refuse, .path = "/api/v1/user/login"});
            Await(RavloSupport::LoginAsync());
            LoadSave();
            // The save is already loaded when this login succeeds, so the file's progress has to
            // be handed over afterwards; the frames that follow leave time for it.
            Await(RavloSupport::LoginAsync());
            RunFrames(2);
        } else {
            LogIn();
            LoadSave();
        }
        EXPECT_EQ(GameSave::I().Coin(), 829);
        Save();

        // The server has it now, and a new install on the device finds it there.
        Relaunch();
        for (const auto& entry : std::filesystem::directory_iterator(dataFolder.Path()))
            if (entry.path().filename() != "device.json") std::filesystem::remove_all(entry.path());
        EXPECT_EQ(StartAgain().Coin(), 829);
        // Empties the account for the next pass, whose own 829 would otherwise come on top.
        StartAgain().ClearData();
        Save();
    }
}

TEST_F(PlayerRecord, SpendWhoseAnswerIsLostIsSettledByTheServersBalance) {
    const struct {
        const char* name;
        Backend::Fault::Kind kind;
        bool isSpent;
    } cases[] = {{"taken, answer cut short", Backend::Fault::Truncate, true},
                 {"taken, answer mistyped", Backend::Fault::Mistype, true},
                 {"refused", Backend::Fault::Refuse, false},
                 {"failed, and taken when sent again", Backend::Fault::Fail, true}};
    GameSave& save = StartAgain();
    int balance = save.Diamond();
    for (const auto& spend : cases) {
        SCOPED_TRACE(spend.name);
        backend->Inject({.kind = spend.kind, .path = "/api/v1/user/money", .method = "PUT"});
        // The reload, too, may need asking again.
        backend->Inject({.kind = Backend::Fault::Truncate, .path = "/api/v1/user/money", .method = "GET"});
        TakeEvents();
        EXPECT_EQ(Await(save.SpendDiamond(2)), spend.isSpent);
        // Three of the four cases count as spent, so the expected balance falls by 6 in all.
        if (spend.isSpent) balance -= 2;
        EXPECT_EQ(save.Diamond(), balance);
        // The event is expected even after a refusal, when the balance has not moved.
        EXPECT_THAT(TakeEvents(), Contains(DiamondChanged));
        TakeErrors();
    }
    // Compares the running figure with a fresh one from the server, so a local sum that had merely
    // drifted along would be caught.
    Await(RavloSupport::RefreshUserAsync());
    EXPECT_EQ(save.Diamond(), balance) << "the server's";
}

} // namespace
} // namespace Borvane
