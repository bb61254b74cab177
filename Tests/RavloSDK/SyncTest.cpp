/*
 * Checks how an account's values reach the back-end and come back: uploads that are gathered,
 * spends that are repeated until their outcome is known, and reloads that must undo neither.
 * Setters such as SetCoin change the account at once and leave the upload for later, SaveAllAsync
 * uploads now, and money waits for the back-end's word. Backend faults fail, alter or cut an
 * answer, AnswerNext puts another in its place, and lostAnswers makes Serve time out after the
 * back-end has acted. The fixture logs in, collects the announced balances and forgets the login's
 * requests.
 */
#include "Engine/Core/Time.h"
#include "Engine/Net/Http.h"
#include "RavloSDK/Modules/DataSave.h"
#include "Tests/SdkSupport/SdkTest.h"

#include <climits>

namespace Ravlo {
namespace {

using namespace testing;
using namespace std::chrono_literals;
using Backend::Fault;
using Engine::Ref;

constexpr const char* MoneyPath = "/api/v1/user/money";
constexpr const char* InfoPath = "/api/v1/user/info";

class Sync : public Testing::SdkTest {
protected:
    void SetUp() override {
        SdkTest::SetUp();
        // This is the account of the current run. After Relaunch a test must take the new one,
        // since this still refers to the old.
        user = LogIn();
        user->onChangeMoney += [this](int money) { balances.push_back(money); };
        requests.clear();
    }

    /// Only the uploads: a player who is idle for this long is also offered an ad.
    std::vector<Engine::HttpRequest> Uploads() const {
        std::vector<Engine::HttpRequest> uploads;
        // The URL is matched at its end, which leaves out longer paths such as /api/v1/user/money.
        std::ranges::copy_if(requests, std::back_inserter(uploads), [](const Engine::HttpRequest& request) {
            return request.method == "PUT" && request.url.ends_with("/api/v1/user");
        });
        return uploads;
    }

    /// Loses the answers to the next so many money requests, after the back-end has acted on them.
    Engine::HttpResponse Serve(const Engine::HttpRequest& request) override {
        Engine::HttpResponse response = SdkTest::Serve(request);
        // The count goes down only for money requests and only while it is above zero: with 2, two
        // answers are lost and the third comes through.
        if (request.url.ends_with(MoneyPath) && lostAnswers > 0 && lostAnswers--)
            return Engine::HttpResponse::Timeout();
        return response;
    }

    Ref<RavloUser> user;
    std::vector<int> balances;
    int lostAnswers = 0;
};

TEST_F(Sync, ChangesGoUpTogetherAMinuteAfterTheFirst) {
    // With game time stopped, the minute can pass only if it is measured in unscaled time.
    Time::SetScale(0);
    user->SetCoin(5);
    RunFor(10);
    user->SetExp(6);
    // Now 59.5 seconds after the coin changed, nothing has gone up. By the end of the next wait
    // there is one upload with both values, so the change of exp did not start one of its own.
    RunFor(49.5);
    EXPECT_THAT(Uploads(), IsEmpty());
    RunFor(75);
    ASSERT_THAT(Uploads(), SizeIs(1));
    EXPECT_THAT(Uploads()[0].body, StartsWith(R"({"coin":5,"exp":6,)"));

    user->SetCoin(7);
    // A change after an upload starts a new minute.
    RunFor(61);
    EXPECT_THAT(Uploads(), SizeIs(2));
}

TEST_F(Sync, EachValueIsStoredAndAnnouncedOnItsOwn) {
    std::vector<std::string> events;
    const auto record = [&](std::string name) {
        // The name is captured by copy because the handler outlives this call. Reading DataSave
        // inside the handler shows that the value is stored before it is announced.
        return [&events, name](const auto& value) {
            events.push_back(fmt::format("{} {} {}", name, value, DataSave::GetString(name)));
        };
    };
    user->onChangeCoin += record("Coin");
    user->onChangeExp += record("Exp");
    user->onChangeLevelMapCurrent += record("LevelMapCurrent");
    user->onChangeHighRecord += record("HighRecord");
    user->onChangeGameData += record("GameData");

    // Adding INT_MAX to 2 stops at 2147483647 instead of overflowing. The level call adds, so 3
    // and then 4 give 7, while the high record is simply replaced, even by the lower 8. Adding 0
    // coins is announced as well. None of these waits for the network, so the results are there at
    // once.
    for (const auto& task : {user->AddCoinAsync(0), user->AddExpAsync(2), user->AddExpAsync(INT_MAX),
                             user->SetLevelMapCurrentAsync(3), user->SetLevelMapCurrentAsync(4),
                             user->SetHighRecordAsync(9), user->SetHighRecordAsync(8), user->SaveDataAsync("x")})
        EXPECT_TRUE(task.Result().isSuccess);
    EXPECT_THAT(events, ElementsAre("Coin 0 0", "Exp 2 2", "Exp 2147483647 2147483647", "LevelMapCurrent 3 3",
                                    "LevelMapCurrent 7 7", "HighRecord 9 9", "HighRecord 8 8", "GameData x x"));
}

TEST_F(Sync, AHandlerThatThrowsGivesAFailedResult) {
    user->onChangeCoin += [](int) { throw std::runtime_error("broken"); };
    // The exception does not leave the call: its text becomes the code of a failed result and is
    // logged.
    EXPECT_EQ(user->AddCoinAsync(1).Result().code, "broken");
    EXPECT_THAT(TakeErrors(), ElementsAre("broken"));
}

TEST_F(Sync, TheSameValuesAreSentOnce) {
    user->SetCoin(5);
    const auto first = user->SaveAllAsync();
    // The first upload is still under way with the same values, so this save ends at once and
    // sends nothing.
    EXPECT_EQ(user->SaveAllAsync().Result().ToString(),
              "ResultRequest { isSuccess = True, code = UPDATE_DUPLICATE, message = , coin = 5, exp = 0 }");
    EXPECT_EQ(Await(first).code, "UPDATE_SUCCESS");
    EXPECT_EQ(Await(user->SaveAllAsync()).code, "UPDATE_DUPLICATE");
    EXPECT_THAT(requests, SizeIs(1));
}

TEST_F(Sync, AnUploadThatFailedIsSentByTheNextSave) {
    for (const Fault::Kind kind : {Fault::Fail, Fault::Refuse, Fault::Substitute, Fault::Truncate}) {
        SCOPED_TRACE(kind);
        // A new value each round; otherwise the save would match the last upload that succeeded
        // and be skipped as a duplicate.
        user->SetCoin(user->Coin() + 1);
        backend->Inject({.kind = kind, .body = "<html>"});
        EXPECT_FALSE(Await(user->SaveAllAsync()).isSuccess);
        // Nothing has changed since the failed save, yet this one must send, so a failed upload
        // may not be remembered as sent.
        EXPECT_EQ(Await(user->SaveAllAsync()).code, "UPDATE_SUCCESS");
    }
    EXPECT_THAT(TakeErrors(), SizeIs(3));
}

TEST_F(Sync, TheOldValuesAreSentAgainAfterAnUploadWhoseAnswerWasLost) {
    user->SetCoin(5);
    // The back-end stores coin 5, but the client cannot know that.
    backend->Inject({.kind = Fault::Truncate});
    Await(user->SaveAllAsync());
    // Back to the value that the client last knew the back-end to have. If the save compared with
    // that, it would be skipped as a duplicate and the back-end would keep 5.
    user->SetCoin(0);
    EXPECT_EQ(Await(user->SaveAllAsync()).code, "UPDATE_SUCCESS");
    EXPECT_THAT(TakeErrors(), SizeIs(1));
}

TEST_F(Sync, AnUploadIsNotUndoneByTheLoginThatItNeeded) {
    user->SetHighRecord(40);
    user->SetGameData("tower");
    // The token expires, so the upload needs a login first, and that login's answer still carries
    // the old record and game data.
    clock.Shift(25h);
    EXPECT_TRUE(Await(user->SaveAllAsync()).isSuccess);
    EXPECT_EQ(user->HighRecord(), 40);
    // Lets an upload that is still due run as well, so that old values, had they come back, would
    // reach the back-end before the check below.
    RunFor(61);

    Relaunch();
    EXPECT_EQ(LogIn().HighRecord(), 40);
    EXPECT_EQ(RavloSupport::GetUser()->GameData(), "tower");
}

TEST_F(Sync, AChangeDuringAnUploadIsKept) {
    user->SetCoin(5);
    const auto upload = user->SaveAllAsync();
    // Changed while the answer is still out; that answer must not bring back 5.
    user->SetCoin(6);
    Await(upload);
    EXPECT_EQ(user->Coin(), 6);
}

TEST_F(Sync, AnUploadWaitsForTheOneUnderWayAndThenSendsTheNewest) {
    user->SetCoin(5);
    // The first upload takes long and the later ones no time, so without waiting their turn they
    // would overtake it and the old 5 would be stored last.
    network.SetLatency(10);
    const auto slow = user->SaveAllAsync();
    network.SetLatency(0);
    user->SetCoin(6);
    const auto waiting = user->SaveAllAsync();
    user->SetCoin(400);
    const auto newest = user->SaveAllAsync();
    // Either of the two waiting saves may be the one that sends, and the other then finds the same
    // values sent. The set compares the codes without regard to order.
    EXPECT_THAT((std::set{Await(waiting).code, Await(newest).code}), ElementsAre("UPDATE_DUPLICATE", "UPDATE_SUCCESS"));
    EXPECT_TRUE(slow.Result().isSuccess);
    // One upload with 5 and one with 400: the 6 was replaced while waiting and is never sent.
    ASSERT_THAT(Uploads(), SizeIs(2));
    EXPECT_THAT(Uploads()[1].body, StartsWith(R"({"coin":400,)"));

    Relaunch();
    EXPECT_EQ(LogIn().Coin(), 400);
}

TEST_F(Sync, AReloadSentBeforeAnUploadOrASpendLeavesWhatTheySettled) {
    user->SetCoin(5);
    user->SetGameData("tower");
    // The back-end answers with the account as it was before either.
    AnswerNext(InfoPath, R"({"isSuccess": true, "data": {"coin": 0, "money": 10, "buyNoAds": true, "gameData": ""}})");
    // The reload is sent first but answered last, after the save and the spend below have been
    // settled.
    network.SetLatency(8);
    const auto reload = RavloSupport::RefreshUserAsync();
    network.SetLatency(0);
    EXPECT_TRUE(Await(user->SaveAllAsync()).isSuccess);
    EXPECT_TRUE(Await(user->UseMoneyAsync(4)).isSuccess);
    // Paid since, say, for an offer.
    AnswerNext(MoneyPath, R"({"isSuccess": true, "statusCode": 200, "data": 9})");
    EXPECT_TRUE(Await(reload).isSuccess);
    EXPECT_THAT(TakeErrors(), ElementsAre("adsCountdown not found"));
    // The late answer's coin, game data and money are passed over, as they are older than what was
    // settled: the money stays at 10 - 4 = 6. What neither request touched, buyNoAds, is still
    // taken.
    EXPECT_EQ(std::tuple(user->Coin(), user->GameData(), user->Money(), user->BuyNoAds()),
              std::tuple(5, "tower", 6, true));
    // The stored copy must agree, or the old balance would return at the next start.
    EXPECT_EQ(DataSave::GetInt("Money"), 6);
    // The balance that it passed over is read anew.
    EXPECT_TRUE(RunUntil([] { return Engine::Http::InFlight() == 0; }));
    EXPECT_EQ(user->Money(), 9);

    // A reload sent after them takes the back-end's values again.
    AnswerNext(InfoPath, R"({"isSuccess": true, "data": {"coin": 7, "money": 3, "gameData": "", "adsCountdown": {}}})");
    Await(RavloSupport::RefreshUserAsync());
    EXPECT_EQ(std::tuple(user->Coin(), user->GameData(), user->Money()), std::tuple(7, "", 3));
}

TEST_F(Sync, MoneyChangesOnlyWhenTheBackendAgrees) {
    // More than the balance of 10, and two negative amounts: these are refused in the client,
    // before a request is sent.
    EXPECT_FALSE(Await(user->UseMoneyAsync(11)).isSuccess);
    EXPECT_FALSE(Await(user->UseMoneyAsync(-1)).isSuccess);
    EXPECT_FALSE(Await(user->AddMoneyAsync(-1)).isSuccess);
    EXPECT_THAT(TakeErrors(),
                ElementsAre("Không đủ money", "money không thể truyền số âm", "money không thể truyền số âm"));
    EXPECT_THAT(requests, IsEmpty());

    // These answers settle the spend as not made, so it is not sent again: three faults, three
    // requests. Compare the test below, where the outcome stays unknown.
    for (const Fault::Kind kind : {Fault::Fail, Fault::Refuse, Fault::Substitute}) {
        backend->Inject({.kind = kind, .status = 400, .body = R"({"isSuccess": false})"});
        EXPECT_FALSE(Await(user->UseMoneyAsync(1)).isSuccess);
    }
    EXPECT_THAT(TakeErrors(), SizeIs(1));
    EXPECT_THAT(TakeRequests(), SizeIs(3));

    EXPECT_TRUE(Await(user->UseMoneyAsync(10)).isSuccess);
    EXPECT_FALSE(Await(user->AddMoneyAsync(3)).isSuccess);
    EXPECT_EQ(user->Money(), 0);
    EXPECT_TRUE(Await(user->GetMoneyAsync()).isSuccess);
    // One entry from the spend and one from the reload, which announces the balance even when it
    // is unchanged. The failed attempts announce nothing.
    EXPECT_THAT(balances, ElementsAre(0, 0));
}

// Whether or not the back-end acted, a spend whose outcome is unknown is sent again until it is known, and spends once.
TEST_F(Sync, ASpendWhoseAnswerIsLostIsSentAgainAndSpendsOnce) {
    // The number of sendings is one more than the answers that fail or are lost: three failures
    // with status 503 make four.
    const struct {
        std::string name;
        std::optional<Fault> fault;
        int lostAnswers;
        int sendings;
    } cases[] = {
        {"cut short after acting", Fault{.kind = Fault::Truncate, .path = MoneyPath}, 0, 2},
        {"failed before acting", Fault{.kind = Fault::Fail, .path = MoneyPath, .count = 3, .status = 503}, 0, 4},
        {"unreadable before acting", Fault{.kind = Fault::Substitute, .path = MoneyPath, .body = "[]"}, 0, 2},
        {"lost after acting", std::nullopt, 2, 3},
    };
    int balance = 10;
    for (const auto& [name, fault, lost, sendings] : cases) {
        if (fault) backend->Inject(*fault);
        // Set for each case, so that no loss is carried over from the one before.
        lostAnswers = lost;
        requests.clear();
        EXPECT_TRUE(Await(user->UseMoneyAsync(2)).isSuccess) << name;
        balance -= 2;
        EXPECT_EQ(requests.size(), sendings) << name;
        // The spend's id is part of the body, so it must be the same in each sending; that is how
        // the back-end can tell a repetition from a second spend.
        for (const Engine::HttpRequest& request : requests) EXPECT_EQ(request.body, requests[0].body) << name;
        EXPECT_EQ(user->Money(), balance) << name;
        // Asks the back-end for its own balance. Had a repetition been spent twice, it would show
        // here as 2 less.
        Await(user->GetMoneyAsync());
        EXPECT_EQ(user->Money(), balance) << name;
        TakeErrors();
    }
    // Each case announces its balance twice, for the spend and for the reload after it. The
    // repeated sendings add nothing.
    EXPECT_THAT(balances, ElementsAre(8, 8, 6, 6, 4, 4, 2, 2));
}

TEST_F(Sync, ASpendToABackEndThatDoesNotSayThatItKeepsSpendsIsNeverSentTwice) {
    // This reload says nothing about spends being kept, which withdraws what the login had told
    // the account.
    AnswerNext(InfoPath, R"({"isSuccess": true, "data": {"money": 10, "adsCountdown": {}}})");
    Await(RavloSupport::RefreshUserAsync());
    requests.clear();
    // Its answer is lost after it acted, and it might act again on the same id.
    backend->Inject({.kind = Fault::Truncate, .path = MoneyPath});
    const Ravlo::RavloResultRequest result = Await(user->UseMoneyAsync(2));
    EXPECT_FALSE(result.isSuccess);
    // Without repeating the spend the client cannot learn its outcome, so it fails with this
    // message and leaves it to a reload to tell.
    EXPECT_EQ(result.message, "The money change's outcome is unknown");
    EXPECT_EQ(requests.size(), 1);
    Await(user->GetMoneyAsync());
    EXPECT_EQ(user->Money(), 8) << "spent, as the reloaded balance tells";
    TakeErrors();
}

TEST_F(Sync, ASpendShowsTheBalanceThatTheBackEndGives) {
    // An offer paid since the account last heard, say; without a balance in the answer the account works it out.
    AnswerNext(MoneyPath, R"({"isSuccess": true, "statusCode": 200, "data": {"money": 42}})");
    EXPECT_TRUE(Await(user->UseMoneyAsync(2)).isSuccess);
    // The answer's 42 is shown, not 10 - 2 = 8.
    EXPECT_EQ(user->Money(), 42);
    AnswerNext(MoneyPath, R"({"isSuccess": true, "statusCode": 200, "data": null})");
    EXPECT_TRUE(Await(user->UseMoneyAsync(2)).isSuccess);
    // The answer holds no balance, so the account subtracts by itself: 42 - 2 = 40.
    EXPECT_EQ(user->Money(), 40);
}

TEST_F(Sync, ASpendSentAgainEndsWithItsAccount) {
    // The spend can never be settled, so without an end it would be repeated for as long as the
    // account lives.
    backend->Inject({.kind = Fault::Fail, .path = MoneyPath, .count = Fault::Always});
    const auto spend = user->UseMoneyAsync(2);
    RunFrames(10);
    Relaunch();
    // Its task must end with the account, so that nobody awaits it for ever. The 600 frames below
    // show that no repetition outlives the relaunch either.
    EXPECT_TRUE(spend.IsDone());
    requests.clear();
    RunFrames(600);
    EXPECT_THAT(requests, IsEmpty());
    TakeErrors();
}

TEST_F(Sync, ABadAnswerLeavesTheBalanceAlone) {
    // A refusal, a missing balance and a null one give a failed result and announce nothing.
    for (const char* answer :
         {R"({"isSuccess": false, "data": 0})", R"({"isSuccess": true})", R"({"isSuccess": true, "data": null})"}) {
        AnswerNext(MoneyPath, answer);
        EXPECT_FALSE(Await(user->GetMoneyAsync()).isSuccess) << answer;
    }
    // The answer to a spend may hold an object with the money in it, but here a bare number is
    // expected, and an object throws.
    AnswerNext(MoneyPath, R"({"isSuccess": true, "data": {"money": 0}})");
    EXPECT_THROWS_SAYING(Await(user->GetMoneyAsync()), "data: expected a whole number");
    EXPECT_EQ(user->Money(), 10);
    EXPECT_THAT(balances, IsEmpty());
}

TEST_F(Sync, AnAccountThatBeganOfflineShowsItsNewBalance) {
    Relaunch();
    // Fails the next request, the login, so the account starts without the back-end's values.
    backend->Inject({});
    Await(RavloSupport::LoginAsync());
    EXPECT_THAT(TakeErrors(), SizeIs(1));
    user = RavloSupport::GetUser();

    EXPECT_TRUE(Await(user->UseMoneyAsync(4)).isSuccess);
    EXPECT_EQ(user->Money(), 6);
    // The balance taken over here is neither the old one nor one that the client could work out.
    AnswerNext(MoneyPath, R"({"isSuccess": true, "data": 25})");
    Await(user->GetMoneyAsync());
    EXPECT_EQ(user->Money(), 25);
}

TEST_F(Sync, RegainingFocusReloadsTheBalanceOfAnAccount) {
    const auto leaveAndReturn = [&] {
        runtime->SetFocus(false);
        runtime->SetFocus(true);
        RunFrames(3);
    };
    leaveAndReturn();
    EXPECT_THAT(TakeRequests(), ElementsAre("GET /api/v1/user/money"));
    // Without a login there is no account in this run, so regaining focus has nothing to reload.
    Relaunch();
    leaveAndReturn();
    EXPECT_THAT(requests, IsEmpty());
}

TEST_F(Sync, WinsShowAfterTheNextLoad) {
    for (const bool isWin : {true, false, false}) EXPECT_TRUE(Await(user->SetWinLoseAsync(isWin)).isSuccess);
    // The back-end does the counting, and the local figures stay as they were until the account is
    // loaded again.
    EXPECT_EQ(user->Win(), 0);
    Await(RavloSupport::RefreshUserAsync());
    EXPECT_EQ(std::pair(user->Win(), user->Lose()), std::pair(1, 2));
}

TEST_F(Sync, ResetKeepsOnlyTheBestScore) {
    for (const auto set :
         {&RavloUser::SetCoin, &RavloUser::SetExp, &RavloUser::SetLevelMapCurrent, &RavloUser::SetHighRecord})
        (*user.*set)(9);
    user->SetGameData("tower");
    // The reset gives up the money by spending the whole balance, here 10, and then uploads the
    // cleared values.
    Await(user->ResetData());
    ASSERT_THAT(requests, SizeIs(2));
    // Only the start is compared, because the id that follows differs from spend to spend.
    EXPECT_THAT(requests[0].body, StartsWith(R"({"money":-10,"spendId":")"));
    // Each value was set before the reset; the high record's 9 alone survives it.
    EXPECT_EQ(requests[1].body, R"({"coin":0,"exp":0,"levelMapCurrent":0,"highRecord":9,"gameData":""})");
}

} // namespace
} // namespace Ravlo
