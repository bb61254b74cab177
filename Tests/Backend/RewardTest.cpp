/*
 * Checks how ad views and offers turn into money, from the signed report of an ad network to the
 * reward that the player collects. A player announces an ad, the network reports the view, and
 * collecting then pays by the announced position; offers are credited as soon as they are
 * reported. The tests move the fixture's clock by hand and log in as several accounts to see who
 * is paid. Some restart the handler on a folder, and must let go of the old handler before they
 * touch its database.
 */
#include "Backend/Storage/Database.h"
#include "Tests/Backend/Client.h"

#include <SQLiteCpp/SQLiteCpp.h>

namespace Backend {
namespace {

constexpr const char* Gameplay = "gameplayCD_com.example.game";

class Rewards : public Client {
protected:
    std::string ReportView(const std::string& viewId, const std::string& userId = "ads-1") {
        return Report("view", {{"viewId", viewId}, {"userId", userId}, {"customData", "com.example.game"}});
    }

    // Announces an ad and reports its view under an id not used before in the test, as a repeated
    // one would be refused. The reward is left for Collect to fetch.
    void Watch(const Json& announcement) {
        Ask("PUT", "/user/type-ads", announcement);
        ASSERT_EQ(ReportView("view-" + std::to_string(++views)), "UPDATE_SUCCESS");
    }

    Json Collect() { return Ask("GET", "/user/reward"); }

    // Also numbers the reports made without Watch, so that the ids of a test stay distinct.
    int views = 0;
};

TEST_F(Rewards, OnlyAReportedViewIsPaidAndOnlyOnce) {
    Ask("PUT", "/user/type-ads", {{"typeAds", 1}});
    // The announcement alone pays nothing until a view is reported.
    EXPECT_EQ(Collect()["isSuccess"], false);

    EXPECT_EQ(ReportView("v1"), "UPDATE_SUCCESS");
    EXPECT_EQ(Collect()["isSuccess"], true);

    Ask("PUT", "/user/type-ads", {{"typeAds", 1}});
    // The same view id cannot serve the second announcement, so the balance ends at 100 + 5.
    EXPECT_EQ(ReportView("v1"), "ALREADY_REPORTED");
    EXPECT_EQ(Collect()["isSuccess"], false);
    EXPECT_EQ(Money(), 105);
}

TEST_F(Rewards, AReportMustBeSignedWithTheSharedKey) {
    const std::string path = "/api/v1/partner/view";
    const std::string body = R"({"viewId":"v1","userId":"ads-1","customData":"com.example.game"})";
    // Made with `openssl dgst -sha256 -hmac secret`.
    const std::string good = "Signature f3b1b1da522e5554799733795dc6d3c50ea931643c597303aa7841f45b2474b4";

    // In turn: no signature, a player's token instead of one, a signature with another key, a body
    // one space longer than the signed one, and a good signature sent to another path. The last
    // fails because the path is signed together with the body.
    const Request forgeries[] = {{"POST", path, "", body},
                                 {"POST", path, "Bearer " + token, body},
                                 {"POST", path, "Signature " + Sign("guess", path + "\n" + body), body},
                                 {"POST", path, good, body + " "},
                                 {"POST", "/api/v1/partner/offer", good, body}};
    for (const Request& forgery : forgeries) EXPECT_EQ(handler->Handle(forgery).status, 401) << forgery.authorization;
    EXPECT_EQ(Collect()["isSuccess"], false);

    // The very same signature passes with its own path and body, so the refusals above were not
    // due to a wrong digest.
    handler->Handle({"POST", path, good, body});
    EXPECT_EQ(Collect()["isSuccess"], true);
}

TEST_F(Rewards, AViewGoesToThePlayerThatItNames) {
    EXPECT_EQ(ReportView("v1", "stranger"), "UNKNOWN_USER");

    // A player without an advertising id is given one at login, and the network can report views
    // under it.
    const std::string standIn = Login({{"deviceId", "d2"}, {"adsId", nullptr}})["adsId"];
    ReportView("v2", standIn);
    now += 1s;
    // The same device in another game is another account. The view names the first game, so this
    // account, though it logged in last, must find nothing.
    Login({{"gamePackageId", "com.example.other"}});
    ReportView("v3");
    EXPECT_EQ(Collect()["isSuccess"], false);

    const std::pair<Json, std::string> players[] = {{{{"deviceId", "d1"}}, "v3"},
                                                    {{{"deviceId", "d2"}, {"adsId", nullptr}}, "v2"}};
    for (const auto& [player, view] : players) {
        Login(player);
        // Each player logs in again and finds the view that named it, whatever the order of the
        // reports.
        EXPECT_EQ(Collect()["data"]["id"], view);
    }
}

TEST_F(Rewards, AnAdvertisingIdStaysWithTheFirstAccountThatLoggedInWithIt) {
    // A view, an offer for the application and an offer for whichever it is.
    const auto reportAll = [&](const std::string& userId, const std::string& package) {
        // The offer ids below add the package to this number, so the two offers of a call differ
        // and neither counts as a repeat. Together they bring 2 * 20.
        const std::string id = std::to_string(++views);
        EXPECT_EQ(Report("view", {{"viewId", id}, {"userId", userId}, {"customData", package}}), "UPDATE_SUCCESS");
        for (const Json& offerPackage : {Json(package), Json(nullptr)})
            EXPECT_EQ(Report("offer", {{"network", "tapJoy"},
                                       {"offerId", id + offerPackage.dump()},
                                       {"userId", userId},
                                       {"amount", 20},
                                       {"gamePackageId", offerPackage}}),
                      "UPDATE_SUCCESS");
    };
    // Either another device or another game makes a second account, and both log in with the
    // advertising id that the first one holds.
    const Json latecomers[] = {{{"deviceId", "d2"}}, {{"gamePackageId", "com.example.other"}}};
    for (const Json& latecomer : latecomers) {
        SCOPED_TRACE(latecomer.dump());
        // A later login makes the newcomer the most recent account, which must not win it the id.
        now += 1s;
        const Json user = Login(latecomer);
        EXPECT_NE(user["adsId"], "ads-1");
        reportAll("ads-1", "com.example.game");
        EXPECT_EQ(Collect()["isSuccess"], false);
        EXPECT_EQ(Money(), 100);

        // It is rewarded under the id that it was given.
        reportAll(user["adsId"], user["gamePackageId"]);
        EXPECT_EQ(Collect()["isSuccess"], true);
        // Only the two offers add to the 100. The view is confirmed but unpaid, as this account
        // announced no ad.
        EXPECT_EQ(Money(), 140);
    }

    // Its two views wait for it, and a third request answers again for the second.
    Login();
    const Json first = Collect()["data"]["id"];
    const Json second = Collect()["data"]["id"];
    EXPECT_NE(first, second);
    EXPECT_EQ(Collect()["data"]["id"], second);
    // The first account got both rounds that were reported under its own id, which makes four
    // offers and a balance of 180.
    EXPECT_EQ(Money(), 100 + 4 * 20);
}

TEST_F(Rewards, AnAdvertisingIdThatAnOlderFileGaveToSeveralAccountsGoesToTheFirst) {
    const TempFolder folder;
    Start(R"({"sharedKey": "secret", "newAccount": {"money": 100}})", folder.Path());
    Login();
    now += 1s;
    const std::string later = Login({{"deviceId", "d2"}, {"adsId", "ads-2"}})["id"];
    // Closes the database before the test opens the same file to change it.
    handler.reset();
    {
        // As the back-end used to keep it when a second account logged in with the first one's id.
        Database database(folder / "backend.sqlite");
        Account account = *database.FindAccount(later);
        account.adsId = "ads-1";
        database.Save(account);
    }

    Start(R"({"sharedKey": "secret"})", folder.Path());
    // The report names no game, so the id alone has to decide between the two accounts that now
    // share it.
    EXPECT_EQ(Report("offer", {{"network", "fyber"}, {"offerId", "survey"}, {"userId", "ads-1"}, {"amount", 20}}),
              "UPDATE_SUCCESS");
    // The later account loses the shared id and is known by its own account id instead.
    EXPECT_EQ(Login({{"deviceId", "d2"}})["adsId"], later);
    EXPECT_EQ(Money(), 100);
    EXPECT_EQ(Login()["money"], 120);
}

// Position 0 pays nothing, 1 pays 5 and 2 pays 10. Position 3 pays 10 the first time and sets a
// flag, after which it pays no more, so the balance stays at 125.
TEST_F(Rewards, ThePositionDecidesThePay) {
    const struct {
        int position;
        int balance;
        bool firstRewardAd;
    } steps[] = {{0, 100, false}, {1, 105, false}, {2, 115, false}, {3, 125, true}, {3, 125, true}};
    for (const auto& [position, balance, firstRewardAd] : steps) {
        Watch({{"typeAds", position}, {"typeAdsCountdown", "_com.example.game"}});
        EXPECT_EQ(Collect()["isSuccess"], true);
        EXPECT_EQ(Money(), balance) << position;
        EXPECT_EQ(User()["firstRewardAd"], firstRewardAd) << position;
    }
}

TEST_F(Rewards, ACooldownStartsWithTheRewardAndRunsOut) {
    Watch({{"typeAds", 0}, {"typeAdsCountdown", Gameplay}});
    // The view has been reported but not collected, so no time is running yet.
    EXPECT_EQ(User()["adsCountdown"][Gameplay], 0);

    const Json countdowns = Collect()["data"]["adsCountdown"];
    EXPECT_EQ(countdowns[Gameplay], 30);
    EXPECT_EQ(countdowns["doubleRewardCD_com.example.game"], 0);

    const Time start = now;
    // Part of a second counts as a whole one, so 29.5 s of 30 leave 1. A clock set back by a day
    // gives 0 and not a wait of more than a day.
    const std::pair<std::chrono::milliseconds, int> moments[] = {{29'500ms, 1}, {30s, 0}, {99s, 0}, {-24h, 0}};
    for (const auto& [elapsed, left] : moments) {
        now = start + elapsed;
        EXPECT_EQ(User()["adsCountdown"][Gameplay], left) << elapsed.count();
    }
}

// The SDK asks again and again until it hears of the reward, also when the answer that paid it was lost.
TEST_F(Rewards, APaidViewIsAnsweredAgainUnpaidUntilTheNextAd) {
    Watch({{"typeAds", 1}, {"typeAdsCountdown", Gameplay}});
    const Json paid = Collect()["data"];
    now += 5s;
    for (int check = 0; check < 4; ++check) {
        const Json again = Collect();
        EXPECT_EQ(again["isSuccess"], true);
        EXPECT_EQ(again["data"]["id"], paid["id"]);
        // Five of the 30 seconds are gone. Asking again neither pays nor starts the time anew.
        EXPECT_EQ(again["data"]["adsCountdown"][Gameplay], 25);
    }
    EXPECT_EQ(Money(), 105);

    // Nor does it answer for the next ad, whose view never came.
    Ask("PUT", "/user/type-ads", {{"typeAds", 1}, {"typeAdsCountdown", Gameplay}});
    EXPECT_EQ(Collect()["isSuccess"], false);
    EXPECT_EQ(Money(), 105);
}

TEST_F(Rewards, AnEarlierVersionsDatabaseStillServesRewards) {
    const TempFolder folder;
    const std::string settings = R"({"rewards": {"shop": 5}, "newAccount": {"money": 100}})";
    Start(settings, folder.Path());
    Login();
    handler.reset();
    // Takes away two columns to get a file as it was before they existed. The unnamed database
    // closes at the end of the statement, before the handler opens the file again.
    SQLite::Database(folder / "backend.sqlite", SQLite::OPEN_READWRITE)
        .exec("ALTER TABLE accounts DROP COLUMN collectedView; ALTER TABLE offers DROP COLUMN reportId");

    Start(settings, folder.Path());
    Login();
    Watch({{"typeAds", 1}});
    EXPECT_EQ(Collect()["isSuccess"], true);
    // The second request must be answered for the view already collected, which needs one of the
    // restored columns.
    EXPECT_EQ(Collect()["isSuccess"], true);
    const Json offer = {{"network", "fyber"}, {"offerId", "survey"}, {"userId", "ads-1"}, {"amount", 25}};
    EXPECT_EQ(Report("offer", offer), "UPDATE_SUCCESS");
    // The sum is 100, plus 5 for the view and 25 for the offer.
    EXPECT_EQ(Money(), 130);
}

TEST_F(Rewards, AnUncollectedViewIsPaidButDoesNotConfirmTheNextAd) {
    Watch({{"typeAds", 1}});
    // The next announcement settles the view that is still waiting, at the position it was
    // announced with. That view is then used up and cannot confirm the new ad.
    Ask("PUT", "/user/type-ads", {{"typeAds", 0}});
    EXPECT_EQ(Money(), 105);
    EXPECT_EQ(Collect()["isSuccess"], false);
}

TEST_F(Rewards, ARewardIsAcknowledgedOnceByItsOwner) {
    Watch({{"typeAds", 1}});
    const Json reward = {{"rewardId", Collect()["data"]["id"]}};
    Login({{"deviceId", "d2"}});
    // The failed attempt by another account must not use up the acknowledgement, which the owner
    // still gets below.
    EXPECT_EQ(Ask("POST", "/user/reward/received", reward)["isSuccess"], false);

    Login();
    EXPECT_EQ(Ask("POST", "/user/reward/received", reward)["data"]["coin"], 5);
    EXPECT_EQ(Ask("POST", "/user/reward/received", reward)["isSuccess"], false);
    // The coins were paid on collecting, so the acknowledgement names the 5 but adds nothing.
    EXPECT_EQ(Money(), 105);
}

TEST_F(Rewards, AnOfferIsCreditedOncePerWall) {
    const auto offer = [&](const std::string& network, int amount) {
        return Report("offer", {{"network", network}, {"offerId", "survey"}, {"userId", "ads-1"}, {"amount", amount}});
    };
    // A refused amount leaves no trace, so the same offer id is still accepted on the next line.
    EXPECT_EQ(offer("tapJoy", -5), "BAD_REQUEST");
    EXPECT_EQ(offer("tapJoy", 25), "UPDATE_SUCCESS");
    EXPECT_EQ(offer("tapJoy", 25), "ALREADY_REPORTED");
    EXPECT_EQ(offer("fyber", 30), "UPDATE_SUCCESS");
    // Offers are told apart by wall and id together, so "survey" pays once at each: 100 + 25 + 30.
    EXPECT_EQ(Money(), 155);
}

// The network sends a report again when it did not hear the answer, and the offer was credited all the same.
TEST_F(Rewards, AnOfferReportSentAgainIsAnsweredAgainUnpaid) {
    const auto offer = [&](const std::string& reportId) {
        return Report(
            "offer",
            {{"network", "fyber"}, {"offerId", "survey"}, {"userId", "ads-1"}, {"amount", 25}, {"reportId", reportId}});
    };
    EXPECT_EQ(offer("r1"), "UPDATE_SUCCESS");
    EXPECT_EQ(offer("r1"), "UPDATE_SUCCESS");
    // A repeat is known by its report id. Another report id for the same offer is a second claim
    // and is turned down, so 25 is paid once.
    EXPECT_EQ(offer("r2"), "ALREADY_REPORTED");
    EXPECT_EQ(Money(), 125);
}

} // namespace
} // namespace Backend
