/*
 * Checks the life of an account: first login, refusal, start without a network, refresh, retries
 * after failure and the tokens that carry the session. Tests steer the back-end's faults, the
 * network and the clock, then compare the account, the login flag and the requests sent. The login
 * flag and the account are separate: an account can be present, from the local store or an earlier
 * login, while IsLoggeds is false. The last tests call the token helpers directly.
 */
#include "RavloSDK/Modules/DataSave.h"
#include "RavloSDK/Modules/JwtUtility.h"
#include "RavloSDK/Networld/RavloHttpSupport.h"
#include "Tests/SdkSupport/SdkTest.h"

namespace Ravlo {
namespace {

using namespace testing;
using namespace std::chrono_literals;
using Backend::Fault;
using Engine::Ref;

class Login : public Testing::SdkTest {};

TEST_F(Login, GivesTheAccountAndItsSettings) {
    // These getters must work with no account at all, giving false or 0.
    EXPECT_FALSE(RavloSupport::GetUser());
    EXPECT_FALSE(RavloSupport::IsHasAds() || RavloSupport::IsHasTapJoy());
    EXPECT_EQ(RavloSupport::GetAdCountDownInfo("shopGemRewardCD"), 0);

    EXPECT_EQ(Await(RavloSupport::LoginAsync()).code, "LOGIN_SUCCESS");
    const RavloUser& user = *RavloSupport::GetUser();
    EXPECT_TRUE(RavloSupport::IsLoggeds() && RavloSupport::IsHasAds() && RavloSupport::IsHasTapJoy());
    EXPECT_EQ(user.adsId, "ads-1");
    EXPECT_EQ(user.Money(), 10);
    EXPECT_EQ(user.GetConfig<int>(GameConfigName::DelayLoading), 5);
    EXPECT_TRUE(user.FirstRewardAdStatus());

    // Leaves time for an upload that the login might have started, so that its absence below means
    // something.
    RunFrames(5);
    EXPECT_THAT(TakeRequests(), ElementsAre("POST /api/v1/user/login")) << "A new account has nothing to upload";
    EXPECT_THAT(AnalyticsEvents(), ElementsAre(R"(Network {"Success":"Url: http://backend.test/api/v1/user/login"})",
                                               R"(Login {"Login Success":1})"));
}

TEST_F(Login, SendsNullForADeviceWithoutAdvertisingId) {
    // Written before the relaunch, so that the new run reads it. The missing id must be sent as
    // null, neither dropped nor turned into an empty string.
    dataFolder.Write("device.json", R"({"deviceId": "device-1", "advertisingId": null})");
    Relaunch();
    LogIn();
    EXPECT_THAT(requests.at(0).body, StartsWith(R"({"adsId":null,)"));
}

TEST_F(Login, ThatIsRefusedChangesNothing) {
    // Here the server is reached and says no. Unlike a missing network, that must not produce an
    // account from the local store.
    backend->Inject({.kind = Fault::Refuse});
    EXPECT_FALSE(Await(RavloSupport::LoginAsync()).isSuccess);
    EXPECT_FALSE(RavloSupport::GetUser());
    EXPECT_EQ(RavloHttpSupport::Token(), "");
    RunFrames(2);
    EXPECT_THAT(AnalyticsEvents(), Contains(R"(Login {"Login Fail":1})"));
}

TEST_F(Login, WithoutANetworkLeavesAnAccountFromTheLocalStore) {
    // Coin and game data are set without any save call, so finding them after the relaunch shows
    // that the setters themselves write to the local store.
    LogIn().SetCoin(7);
    RavloSupport::GetUser()->SetGameData("tower");
    network.SetOnline(false);
    Relaunch();

    const RavloResultRequest result = Await(RavloSupport::LoginAsync());
    EXPECT_FALSE(result.isSuccess || RavloSupport::IsLoggeds());
    // There is no server code to report offline, so code and message carry the same text.
    EXPECT_THAT(result.code, AllOf(Not(IsEmpty()), Eq(result.message)));
    const Ref<RavloUser> user = RavloSupport::GetUser();
    EXPECT_EQ(user->Coin(), 7);
    EXPECT_EQ(user->GameData(), "tower");
    EXPECT_EQ(user->Money(), 10);
    EXPECT_EQ(Logged("GET MONEY: 10"), 1);
    // The game configuration is not among the stored values. Reading it gives 0, where the online
    // login gave 5, and logs an error.
    EXPECT_EQ(user->GetConfig<int>(GameConfigName::DelayLoading), 0);
    EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("Error: "), HasSubstr("no game configuration")));
}

TEST_F(Login, OfflineOnAFirstRunFillsTheStore) {
    network.SetOnline(false);
    Await(RavloSupport::LoginAsync());
    // ElementsAre compares the order as well, and it is not alphabetical. A new stored value has
    // to be added to this list in its place.
    EXPECT_THAT(DataSave::datas(), ElementsAre(Pair("GameData", ""), Pair("HighRecord", "0"),
                                               Pair("LevelMapCurrent", "0"), Pair("Exp", "0"), Pair("Coin", "0"),
                                               Pair("BuyNoAd", "0"), Pair("Money", "0"), Pair("FirstRewardAd", "0")));
    EXPECT_THAT(TakeErrors(), SizeIs(1));
}

TEST_F(Login, ThatFailsLaterKeepsTheAccount) {
    const Ref<RavloUser> user = LogIn();
    // Two faults for two calls: the refresh uses up the first and the login the second, so the
    // refresh after them succeeds.
    backend->Inject({.count = 2});
    EXPECT_FALSE(Await(RavloSupport::RefreshUserAsync()).isSuccess);
    // A failed refresh keeps the login flag, a failed login clears it. Either way the account
    // object stays.
    EXPECT_TRUE(RavloSupport::IsLoggeds());
    EXPECT_FALSE(Await(RavloSupport::LoginAsync()).isSuccess);
    EXPECT_FALSE(RavloSupport::IsLoggeds());

    EXPECT_TRUE(Await(RavloSupport::RefreshUserAsync()).isSuccess);
    EXPECT_TRUE(RavloSupport::IsLoggeds());
    // Compares the reference, not the values: code that holds on to the user must see the renewed
    // account.
    EXPECT_EQ(RavloSupport::GetUser(), user);
    EXPECT_THAT(TakeErrors(), SizeIs(2));
}

TEST_F(Login, ReloadWithoutAValidTokenLogsInAgainOnceThereIsAnAccount) {
    // Before there is an account, a refresh without a token ends at once and sends nothing.
    EXPECT_EQ(Await(RavloSupport::RefreshUserAsync()).code, "No Token");
    EXPECT_THAT(requests, IsEmpty());
    LogIn();
    const std::string expired = RavloHttpSupport::Token();
    // The account exists now, so the expired token leads to a login first and the reload follows
    // with the new token.
    clock.Shift(25h);
    EXPECT_EQ(Await(RavloSupport::RefreshUserAsync()).code, "GET_SUCCESS");
    EXPECT_THAT(RavloHttpSupport::Token(), AllOf(Not(IsEmpty()), Ne(expired)));
    EXPECT_THAT(TakeRequests(),
                ElementsAre("POST /api/v1/user/login", "POST /api/v1/user/login", "GET /api/v1/user/info"));
}

TEST_F(Login, ThatFailedAtLaunchIsTriedAgainLessAndLessOftenUntilItWorks) {
    backend->Inject({.count = Fault::Always});
    Await(RavloSupport::LoginAsync());
    // Taking the requests empties the list, so each call counts only the logins since the call
    // before.
    const auto logins = [this] { return std::ranges::count(TakeRequests(), std::string("POST /api/v1/user/login")); };
    EXPECT_EQ(logins(), 1);

    // Ten minutes of reloads every two seconds, against a back-end that fails each one.
    for (int reload = 0; reload < 300; ++reload) {
        EXPECT_FALSE(Await(RavloSupport::RefreshUserAsync()).isSuccess);
        RunFor(2);
    }
    // A login with each reload would give 300 in these 600 seconds; at most 16 means that the
    // waits between attempts grow.
    EXPECT_THAT(logins(), AllOf(Ge(10), Le(16)));

    backend->ClearFaults();
    // 31 rounds of 2 seconds come to about a minute, which bounds the longest wait between
    // attempts. The loop ends with the first success, hence the single login counted below.
    for (int reload = 0; reload < 31 && !RavloSupport::IsLoggeds(); ++reload) {
        Await(RavloSupport::RefreshUserAsync());
        RunFor(2);
    }
    EXPECT_TRUE(RavloSupport::IsLoggeds()) << "within the longest wait";
    EXPECT_EQ(logins(), 1);
    TakeErrors();
}

TEST_F(Login, TokenExpiresOnlyAfterItsLastSecond) {
    // Expiry times are whole seconds. The checks below hold only if the clock itself stands at a
    // whole second, because 999 ms on top of a fraction would already cross into the next one.
    const auto now = std::chrono::floor<std::chrono::seconds>(clock.UtcNow()).time_since_epoch().count();
    const std::string token = JwtUtility::EncodeJwt(JsonObject().Add("exp", now), "secret");
    clock.Shift(999ms);
    // With exp equal to now, the token is valid through now + 0.999 s and expired at now + 1 s.
    EXPECT_FALSE(JwtUtility::IsTokenExpired(token));
    clock.Shift(1ms);
    EXPECT_TRUE(JwtUtility::IsTokenExpired(token));

    // A payload without exp is an error, not an expired token.
    EXPECT_THROWS_SAYING(JwtUtility::IsTokenExpired(JwtUtility::EncodeJwt({}, "secret")), "\"exp\" is missing");
    EXPECT_ANY_THROW(JwtUtility::IsTokenExpired("two.parts"));
    EXPECT_THAT(TakeErrors(), ElementsAre("Invalid JWT token"));
}

TEST_F(Login, TokensAreBuiltAsTheStandardSays) {
    // The signature is from `openssl dgst -sha256 -hmac secret`.
    EXPECT_EQ(JwtUtility::EncodeJwt(JsonObject().Add("exp", 1), "secret"),
              "eyJhbGciOiJIUzI1NiIsInR5cCI6IkpXVCJ9.eyJleHAiOjF9.8onrqJhmsoas7S-2eOXSmQe1UZfbsK0zZyIw7ik8gZE");

    // One, two and three bytes give two, three and four characters, without padding. The values
    // are picked to produce '-' and '_', the two characters in which the URL alphabet differs from
    // plain base64.
    for (const auto& [bytes, text] : {std::pair{"\xFB", "-w"}, {"\xFB\xFF", "-_8"}, {"\xFB\xFF\xFF", "-___"}}) {
        EXPECT_EQ(JwtUtility::Base64UrlEncode(bytes), text);
        EXPECT_EQ(JwtUtility::Base64UrlDecode(text), bytes);
    }
    // Five characters leave one over after a group of four, and a single one holds 6 bits, too few
    // for a byte.
    EXPECT_ANY_THROW(JwtUtility::Base64UrlDecode("AAAAA"));
}

TEST_F(Login, InstallIdIsKept) {
    const std::string id = JwtUtility::GetDeviceId();
    // 36 characters is the length of a UUID written with hyphens.
    EXPECT_THAT(id, SizeIs(36));
    Relaunch();
    EXPECT_EQ(JwtUtility::GetDeviceId(), id);
}

} // namespace
} // namespace Ravlo
