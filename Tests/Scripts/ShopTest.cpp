/*
 * Runs the shop against a simulated back-end: diamonds are spent on the server, and the coins
 * bought with them go into the local save. OpenShop prepares the account, the save and the tables;
 * a test then taps an offer, calls Settle to wait for the outcome, and compares balances, labels
 * and messages. Latency and injected faults decide when and how the server answers. The closed
 * counter is raised by the action that is handed to the screen when it opens.
 */
#include "Scripts/Config/GlobalInfo.h"
#include "Scripts/UISystem/UI/Menu/ShopUI.h"
#include "Scripts/UISystem/Widgets/ShopExchangeItem.h"
#include "Tests/Scripts/RecordingAds.h"
#include "Tests/Scripts/SaveTest.h"
#include "Tests/Scripts/ScreenTest.h"

namespace Borvane {
namespace {

using testing::ElementsAre, testing::HasSubstr, testing::IsEmpty;

/// The shop of a logged-in player, whose account starts with 10 diamonds.
class Shop : public WithScreens<SaveTest> {
protected:
    void Prepare() override {
        WithScreens<SaveTest>::Prepare();
        Ravlo::RavloSupport::SetRavloAds(ads);
    }

    // The login comes before LoadSave so that the account's record is used, and the tables are
    // loaded before the screen that shows their offers.
    Ref<ShopUI> OpenShop() {
        LogIn();
        LoadSave();
        LoadTables();
        return Open<ShopUI>("ShopUI", {[this] { ++closed; }});
    }

    /// Waits for the answers, and closes the message that they brought, if any.
    std::string Settle() {
        // For a click that spends no diamonds this holds at once, and the half second below is the
        // time left for the message to appear.
        EXPECT_TRUE(RunUntil([] { return !GameSave::I().DiamondSpendPending(); }, 10));
        RunFor(0.5);
        if (!IsShown("NotifyDialog")) return {};
        std::string message = TextOf("NotifyDialog/Message");
        TapOn("NotifyDialog/Close");
        RunFor(0.5);
        return message;
    }

    // Static, so that lambdas without a capture can call it.
    static int Coins() { return GameSave::I().Coin(); }
    static int Diamonds() { return GameSave::I().Diamond(); }

    RecordingAds ads;
    int closed = 0;
};

TEST_F(Shop, ShowsTheBalancesTheWallsAndEachOfferInTableOrder) {
    OpenShop();
    // Earned while the shop is open, so the label has to follow the balance.
    GameSave::I().EarnCoin(120);
    EXPECT_EQ(TextOf("ShopUI/Coins/Amount"), "120");
    EXPECT_EQ(TextOf("ShopUI/Diamonds/Amount"), "10");
    EXPECT_TRUE(IsShown("ShopUI/TapJoy"));
    EXPECT_TRUE(IsShown("ShopUI/Fyber"));
    EXPECT_EQ(TextOf("ShopUI/FreeCoin/Amount"), "500");
    const std::pair<const char*, const char*> rows[] = {{"Exchange1", "Get 400 <sprite=1>\n5 <sprite=0>"},
                                                        {"Exchange2", "Get 1350 <sprite=1>\n15 <sprite=0>"},
                                                        {"Exchange3", "Get 4000 <sprite=1>\n40 <sprite=0>"},
                                                        {"Exchange4", "Get 11000 <sprite=1>\n100 <sprite=0>"}};
    for (const auto [row, label] : rows) EXPECT_EQ(TextOf(fmt::format("ShopUI/{}/Label", row)), label);
}

TEST_F(Shop, ExchangePaysCoinsOnlyOnceTheServerHasTakenTheDiamondsAndOneAtATime) {
    OpenShop();
    network.SetLatency(1);
    TapOn("ShopUI/Exchange1");
    EXPECT_TRUE(GameSave::I().DiamondSpendPending());
    // Both taps fall while the first spend is pending and must be dropped. If they counted, the
    // balances below would not be 400 coins and 10 - 5 = 5 diamonds.
    TapOn("ShopUI/Exchange1");
    TapOn("ShopUI/Exchange2");
    RunFor(0.5);
    EXPECT_EQ(Coins(), 0) << "not before the answer";
    EXPECT_EQ(Settle(), "");
    EXPECT_EQ(Coins(), 400);
    EXPECT_EQ(Diamonds(), 5);
    EXPECT_EQ(TextOf("ShopUI/Coins/Amount"), "400");
    EXPECT_EQ(TextOf("ShopUI/Diamonds/Amount"), "5");

    // Exactly the price, and then one too few.
    TapOn("ShopUI/Exchange1");
    EXPECT_EQ(Settle(), "");
    EXPECT_EQ(Diamonds(), 0);
    EXPECT_EQ(Coins(), 800);
    TapOn("ShopUI/Exchange1");
    EXPECT_EQ(Settle(), "Not enough diamond!");
    EXPECT_EQ(Coins(), 800);
}

TEST_F(Shop, RefusedOrFailedSpendChangesNothingAndSaysSo) {
    OpenShop();
    for (const Backend::Fault::Kind kind : {Backend::Fault::Refuse, Backend::Fault::Fail}) {
        SCOPED_TRACE(kind);
        backend->Inject({.kind = kind, .path = "/api/v1/user/money", .status = 400});
        TapOn("ShopUI/Exchange1");
        EXPECT_EQ(Settle(), GlobalInfo::SomethingWentWrongText);
        EXPECT_EQ(Coins(), 0);
        EXPECT_EQ(Diamonds(), 10);
        EXPECT_EQ(TextOf("ShopUI/Diamonds/Amount"), "10");
        // Other errors may be logged beside this one, so the list needs only to contain it.
        EXPECT_THAT(TakeErrors(), testing::Contains(HasSubstr("Spent diamond error:")));
    }
    // The server's balance is the same.
    Await(Ravlo::RavloSupport::RefreshUserAsync());
    EXPECT_EQ(Diamonds(), 10);
}

TEST_F(Shop, ExchangeWhoseAnswerIsLostAfterTheServerTookTheDiamondsStillPays) {
    OpenShop();
    // The server carries out the request, and only its answer is cut short. The shop must find out
    // that the diamonds are gone and pay, rather than report a failure.
    backend->Inject({.kind = Backend::Fault::Truncate, .path = "/api/v1/user/money", .method = "PUT"});
    TapOn("ShopUI/Exchange1");
    EXPECT_EQ(Settle(), "");
    EXPECT_EQ(Coins(), 400);
    EXPECT_EQ(TextOf("ShopUI/Diamonds/Amount"), "5");

    // Timed out before the server saw it, and sent again until the back-end is quick again.
    network.SetLatency(30);
    TapOn("ShopUI/Exchange1");
    RunFor(25);
    EXPECT_TRUE(GameSave::I().DiamondSpendPending());
    network.SetLatency(0);
    // Waits longer than Settle would, to leave room for the attempt under way and the next one.
    EXPECT_TRUE(RunUntil([] { return !GameSave::I().DiamondSpendPending(); }, 40));
    EXPECT_EQ(Settle(), "");
    // Two exchanges, 400 coins each. However often the second was sent, it took 5 diamonds and
    // paid once.
    EXPECT_EQ(Coins(), 800);
    EXPECT_EQ(TextOf("ShopUI/Diamonds/Amount"), "0");
    TakeErrors();
}

TEST_F(Shop, ExchangeIsSavedAsSoonAsItsCoinsAreGiven) {
    // The server has taken the diamonds for good, so the coins must not wait for the next save.
    OpenShop();
    TapOn("ShopUI/Exchange1");
    ASSERT_TRUE(RunUntil([] { return Coins() == 400; }, 10));
    RunFrames(1);
    // One frame after the coins arrive there is no unsaved change left, without any save asked for
    // by the test.
    EXPECT_FALSE(GameSave::I().DataChanged());
}

TEST_F(Shop, ExchangeThatSettlesWhileTheGameQuitsKeepsItsCoins) {
    OpenShop();
    network.SetLatency(1);
    TapOn("ShopUI/Exchange1");
    // Quits with the answer still a second away, so quitting itself has to see the exchange
    // through and store its coins.
    runtime->Quit();
    network.SetLatency(0);

    Relaunch();
    LogIn();
    EXPECT_EQ(LoadSave().Coin(), 400) << "from the account";
    EXPECT_EQ(Diamonds(), 5);
    Relaunch();
    // The login keeps failing in this run, so the record has to come from the file. That shows
    // that both copies got the coins.
    backend->Inject({.path = "/api/v1/user/login", .count = Backend::Fault::Always});
    Await(Ravlo::RavloSupport::LoginAsync());
    EXPECT_EQ(LoadSave().Coin(), 400) << "from the file";
    TakeErrors();
}

TEST_F(Shop, OfferThatTheTableNoLongerHoldsIsRefused) {
    const auto shop = OpenShop();
    // No button makes these offers, so the method is called directly. The first has a price from
    // the table with the wrong coins, the second the right coins for a price that is not there:
    // both values must match.
    for (const ExchangeCurrencyData offer : {ExchangeCurrencyData{5, 401}, ExchangeCurrencyData{6, 400}}) {
        shop->OnClickButtonExchange(offer);
        EXPECT_EQ(Settle(), "This exchange data is not valid!");
    }
    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(Diamonds(), 10);
}

TEST_F(Shop, RowsBeyondTheTableGoAndThoseBeyondThePlacedOnesAreNotShown) {
    for (const int offers : {2, 6}) {
        SCOPED_TRACE(offers);
        std::string records;
        // Offer i costs i diamonds and gives i * 100 coins, so the second reads 200 for 2 in both
        // passes.
        for (int i = 1; i <= offers; ++i)
            records += fmt::format("{}{{\"fromDiamond\": {}, \"toCoin\": {}}}", i > 1 ? ", " : "", i, i * 100);
        // The first pass has already loaded its tables, so the second needs a new run before it
        // puts in its own.
        if (offers > 2) Relaunch();
        AddAsset(AssetKind::Data, "ExchangeCurrencyConfig",
                 fmt::format(R"({{"primaryKeyName": "fromDiamond", "records": [{}]}})", records));
        OpenShop();
        // The second round looks at the reopened shop, where the surplus rows must still be
        // hidden.
        for (int reopen = 0; reopen < 2; ++reopen) {
            for (int row = 1; row <= 4; ++row)
                EXPECT_EQ(IsShown(fmt::format("ShopUI/Exchange{}", row)), row <= offers) << row;
            EXPECT_EQ(TextOf("ShopUI/Exchange2/Label"), "Get 200 <sprite=1>\n2 <sprite=0>");
            TapOn("ShopUI/Close");
            RunFor(0.5);
            Open<ShopUI>("ShopUI", {[this] { ++closed; }});
        }
        EXPECT_EQ(closed, 2);
        // The fixture outlives the relaunch, so the count has to be reset by hand.
        closed = 0;
    }
}

TEST_F(Shop, FreeCoinsComeAfterTheAccountReloadAndFreeDiamondsFromTheServer) {
    OpenShop();
    ads.pays = true;
    // Drops the earlier requests, so that the reload found below belongs to this ad.
    TakeRequests();
    TapOn("ShopUI/FreeCoin");
    EXPECT_EQ(Settle(), "");
    EXPECT_EQ(Coins(), GlobalInfo::CoinAdsReward);
    EXPECT_THAT(TakeRequests(), testing::Contains("GET /api/v1/user/info"));
    // A reload whose answer cannot be read takes nothing from what the ad earned.
    backend->Inject({.kind = Backend::Fault::Truncate, .path = "/api/v1/user/info"});
    TapOn("ShopUI/FreeCoin");
    EXPECT_EQ(Settle(), "");
    const int earned = 2 * GlobalInfo::CoinAdsReward;
    EXPECT_EQ(Coins(), earned);

    TapOn("ShopUI/FreeDiamond");
    EXPECT_EQ(Settle(), "");
    EXPECT_EQ(Coins(), earned);
    EXPECT_EQ(Diamonds(), 10) << "these ads are paid by the back-end, not by the shop";

    ads.pays = false;
    TapOn("ShopUI/FreeCoin");
    EXPECT_EQ(Settle(), "No free coin ads left today!");
    TapOn("ShopUI/FreeDiamond");
    EXPECT_EQ(Settle(), "No free gem ads left today!");
    EXPECT_EQ(Coins(), earned);
    // Three ads that paid and two that did not.
    EXPECT_EQ(ads.rewardedShown, 5);
}

TEST_F(Shop, CloseRunsItsActionOnceAndWorksAgainAfterTheNextOpening) {
    const auto shop = OpenShop();
    TapOn("ShopUI/Close");
    // A second close while the first is still under way: the action must not run twice. The task
    // is let go because nothing here waits for it.
    shop->OnClickButtonClose().Forget();
    RunFor(0.5);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(IsShown("ShopUI"));
    // Opening again gives back the same object, so whatever blocked the second close has to be
    // cleared by now.
    EXPECT_EQ(Open<ShopUI>("ShopUI", {[this] { ++closed; }}), shop);
    TapOn("ShopUI/Close");
    RunFor(0.5);
    EXPECT_EQ(closed, 2);
}

TEST_F(Shop, WithoutAnAccountEveryOfferWantsDiamonds) {
    // No login came first, so there is no account to hold diamonds, and even the cheapest offer at
    // 5 is out of reach.
    LoadSave();
    LoadTables();
    Open<ShopUI>("ShopUI");
    EXPECT_EQ(TextOf("ShopUI/Diamonds/Amount"), "0");
    TapOn("ShopUI/Exchange1");
    EXPECT_EQ(Settle(), "Not enough diamond!");
}

} // namespace
} // namespace Borvane
