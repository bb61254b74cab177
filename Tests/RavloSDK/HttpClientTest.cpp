/*
 * Checks the HTTP layer against a simulated back-end: the exact form of requests, how tokens are
 * renewed, what callers get when an answer is refused or unreadable, and how the connection is
 * probed. Requests pass through Serve and are recorded, so most tests make a call and then compare
 * the recorded list. TakeRequests also empties that list, which is why headers are looked at
 * before it is called.
 */
#include "RavloSDK/Networld/MaskTokens.h"
#include "RavloSDK/Networld/RavloHttpSupport.h"
#include "Tests/SdkSupport/SdkTest.h"

namespace Ravlo {
namespace {

using namespace testing;
using namespace std::chrono_literals;
using Backend::Fault;

constexpr const char* LoginLine = "POST /api/v1/user/login";
constexpr const char* MoneyLine = "GET /api/v1/user/money";

class HttpClient : public Testing::SdkTest {
protected:
    // Lets the back-end answer as usual and then changes only the result code. The text stays
    // whole, so a test can tell a failed transfer from a bad body.
    HttpResponse Serve(const HttpRequest& request) override {
        HttpResponse response = SdkTest::Serve(request);
        if (isUnreadable) response.result = HttpResult::DataProcessingError;
        return response;
    }

    WebRequest AskForMoney() { return Await(RavloHttpSupport::SendRequest("/api/v1/user/money", "GET", "")); }

    bool isUnreadable = false;
};

TEST_F(HttpClient, EveryRequestHasItsAgreedForm) {
    RavloUser& user = LogIn();
    // No token exists before the first login, so the header carries an empty one instead of being
    // left out.
    EXPECT_EQ(requests.at(0).Header("Authorization"), "Bearer ");
    requests.clear();

    user.SetCoin(1);
    user.SetExp(2);
    user.SetLevelMapCurrent(3);
    user.SetHighRecord(4);
    // Has a character outside ASCII on purpose: the UTF-8 bytes 4D C3 A8 6F become "TcOobw==" in
    // base64, as expected below.
    user.SetGameData("Mèo");
    RavloReward reward(JsonNode::Parse(R"({"id": "r1"})", "reward"));
    // The tasks are all created before the first one is awaited, and the requests must still go
    // out in the order of this list.
    for (const auto& task : {user.SaveAllAsync(), user.UseMoneyAsync(3), user.AddMoneyAsync(2), user.GetMoneyAsync(),
                             user.SetWinLoseAsync(true), RavloSupport::RefreshUserAsync(), reward.ReceivedAsync()})
        Await(task);

    std::vector<std::string> sent;
    for (const HttpRequest& request : requests) {
        sent.push_back(request.method + ' ' + request.url + ' ' + request.body);
        EXPECT_THAT(request.headers, ElementsAre(Pair("Authorization", "Bearer " + RavloHttpSupport::Token()),
                                                 Pair("Content-Type", "application/json")));
        EXPECT_EQ(request.timeout, 20);
    }
    // Using 3 is sent as -3 and adding 2 as 2, both to the same address. Those two lines are
    // compared by their start only, because the value of spendId is not fixed.
    EXPECT_THAT(sent, ElementsAre("PUT http://backend.test/api/v1/user "
                                  R"({"coin":1,"exp":2,"levelMapCurrent":3,"highRecord":4,"gameData":"TcOobw=="})",
                                  StartsWith(R"(PUT http://backend.test/api/v1/user/money {"money":-3,"spendId":")"),
                                  StartsWith(R"(PUT http://backend.test/api/v1/user/money {"money":2,"spendId":")"),
                                  "GET http://backend.test/api/v1/user/money ",
                                  R"(PUT http://backend.test/api/v1/user/win-lose {"result":true})",
                                  "GET http://backend.test/api/v1/user/info ",
                                  R"(POST http://backend.test/api/v1/user/reward/received {"rewardId":"r1"})"));
}

TEST_F(HttpClient, A401LeadsToOneLoginAndOnlyTheSecondOutcome) {
    // There has been no login, so the first request gets a 401. The client logs in and repeats it,
    // and the caller sees just the success of the repeat. Both outcomes do appear in the analytics
    // events.
    EXPECT_EQ(AskForMoney().result, HttpResult::Success);
    EXPECT_THAT(TakeRequests(), ElementsAre(MoneyLine, LoginLine, MoneyLine));
    EXPECT_THAT(AnalyticsEvents(), ElementsAre(R"(Network {"Error":"Url: http://backend.test/api/v1/user/money"})",
                                               R"(Network {"Error":"Error: HTTP status 401"})", HasSubstr("login"),
                                               R"(Network {"Success":"Url: http://backend.test/api/v1/user/money"})"));
}

TEST_F(HttpClient, AServerThatAlwaysAnswers401GetsAHandfulOfRequests) {
    backend->Inject({.count = Fault::Always, .status = 401});
    EXPECT_FALSE(Await(RavloSupport::LoginAsync()).isSuccess);
    // The login has its own limit on attempts; without one, a 401 that leads to a login that gets
    // a 401 would go on for ever.
    EXPECT_THAT(TakeRequests(), SizeIs(5));

    // The logins that failed are not tried again at once.
    const WebRequest outcome = AskForMoney();
    EXPECT_EQ(std::pair(outcome.result, outcome.text), std::pair(HttpResult::ProtocolError, std::string()));
    // Gives a delayed login time to show itself; the list must still hold the one money request.
    RunFor(5);
    EXPECT_THAT(TakeRequests(), ElementsAre(MoneyLine));
    EXPECT_THAT(TakeErrors(), Contains("Error: HTTP status 401http://backend.test/api/v1/user/money"));
}

TEST_F(HttpClient, AnExpiredTokenIsRenewedFirst) {
    LogIn();
    const std::string expired = RavloHttpSupport::Token();
    // Moves the clock past the token's lifetime. The renewal then comes before the money request,
    // so no 401 is needed to set it off.
    clock.Shift(25h);
    AskForMoney();
    EXPECT_THAT(requests.back().Header("Authorization"), AllOf(SizeIs(Gt(50)), Not(EndsWith(expired))));
    EXPECT_THAT(TakeRequests(), ElementsAre(LoginLine, LoginLine, MoneyLine));

    clock.Shift(25h);
    AnswerNext("/api/v1/user/login", "rubbish");
    AskForMoney();
    // After a login answer that can't be parsed, the next request goes out with an empty token,
    // not with the expired one.
    EXPECT_EQ(requests.at(1).Header("Authorization"), "Bearer ");
    EXPECT_THAT(TakeErrors(), SizeIs(1));
}

TEST_F(HttpClient, AnUnreadableTokenGoesOutAsItIs) {
    // Has no JWT structure, so its expiry can't be read. That is logged as an error, but the token
    // is sent unchanged.
    RavloHttpSupport::SetToken("opaque");
    AskForMoney();
    EXPECT_EQ(requests.at(0).Header("Authorization"), "Bearer opaque");
    EXPECT_THAT(TakeErrors(), Contains("Invalid JWT token"));
}

TEST_F(HttpClient, AnAnswerThatCannotBeTakenInGivesAFailedResult) {
    RavloUser& user = LogIn();
    // Switched on after the login, so that an account exists whose state can be checked at the
    // end.
    isUnreadable = true;
    EXPECT_THAT(AskForMoney().text, HasSubstr("GET_SUCCESS"));
    EXPECT_THAT(AnalyticsEvents().back(), StartsWith(R"(Network {"Success")"));
    // The raw request above still has its text and counts as a Network success, while these calls
    // report failure. Even the failed LoginAsync leaves the earlier login standing.
    for (const auto& task : {user.GetMoneyAsync(), user.SetWinLoseAsync(true), RavloSupport::LoginAsync()})
        EXPECT_FALSE(Await(task).isSuccess);
    EXPECT_TRUE(RavloSupport::IsLoggeds());
}

TEST_F(HttpClient, TheRoutineCallsOneOfItsTwoCallbacks) {
    std::vector<std::string> calls;
    // The first path exists and the second gives a 404, so one run covers both callbacks; a call
    // that raised both would add a third entry.
    for (const char* path : {"/", "/nowhere"})
        Await(RavloHttpSupport::Instance()->SendRequest(
            path, "GET", "", [&](const WebRequest&) { calls.emplace_back("success"); },
            [&](const WebRequest& request) { calls.push_back(request.error); }));
    EXPECT_THAT(calls, ElementsAre("success", "HTTP status 404"));
    EXPECT_THAT(TakeErrors(), SizeIs(1));
}

TEST_F(HttpClient, NoTokenReachesTheLog) {
    settings.isDebugMode = true;
    Relaunch();
    LogIn();
    const std::string token = RavloHttpSupport::Token();
    // The answer breaks off inside the token, with no closing quote and a space before the colon.
    // Masking therefore can't rely on parsing the JSON first.
    AnswerNext("/api/v1/user/login", R"({"data": {"accessToken" : ")" + token);
    RavloSupport::LoginAsync().Forget();
    RunFrames(5);

    EXPECT_THAT(TakeErrors(), SizeIs(1));
    EXPECT_EQ(Logged("\"***"), 2);
    // Searches for the last part of the token, from its final dot on, to catch a mask that hides
    // only the beginning.
    EXPECT_EQ(Logged(token.substr(token.rfind('.'))), 0);
    // A string value keeps its quotes around the mask, whereas an array is replaced whole: ["b"]
    // becomes a bare ***.
    EXPECT_EQ(MaskTokens(R"([{"purchaseToken":"a"},{"accessToken":["b"],"purchaseToken":"c"}])"),
              R"([{"purchaseToken":"***"},{"accessToken":***,"purchaseToken":"***"}])");
}

TEST_F(HttpClient, ProbesAskTheBackendUnlessTheSettingsNameAPage) {
    EXPECT_TRUE(Await(RavloHttpSupport::CheckInternetConnection()));
    EXPECT_THAT(TakeRequests(), ElementsAre("HEAD /"));
    // Six seconds of delay is more than the probe waits, so a slow network counts as none.
    network.SetLatency(6);
    EXPECT_FALSE(Await(RavloHttpSupport::CheckInternetConnection()));

    // The component spawned last decides the address. Without a configuration of its own it falls
    // back to the production domain; with one, the named page is used as written.
    Spawn(R"({"RavloHttpSupport": {}})");
    EXPECT_EQ(RavloSupport::ProbeAddress(), std::string(RavloHttpSupport::prd_domain) + "/");
    AddAsset(AssetKind::Data, "Other", R"({"domainConfig": {"probePage": "http://page.test"}})");
    Spawn(R"({"RavloHttpSupport": {"DomainGameConfig": "Other"}})");
    EXPECT_EQ(RavloSupport::ProbeAddress(), "http://page.test");
}

TEST_F(HttpClient, ThePollingProbeAnnouncesEachChangeOnce) {
    std::string changes;
    RavloSupport::onInternetConnected() += [&] { changes += '+'; };
    RavloSupport::onInternetDisconnected() += [&] { changes += '-'; };
    // Polls in the background and is not awaited. Each round below runs 11 seconds, long enough
    // for the next probe to notice the change.
    RavloHttpSupport::Instance()->CheckInternet().Forget();
    for (const bool online : {true, false, true}) {
        network.SetOnline(online);
        RunFor(11);
        EXPECT_EQ(RavloSupport::IsInternetConnected(), online);
    }
    // Being online at the start is no change, so three states give two announcements.
    EXPECT_EQ(changes, "-+");
}

} // namespace
} // namespace Ravlo
