/*
 * Checks the back-end's accounts through its request handler, without a network: login, saved
 * progress, tokens, money and refused requests. The fixture logs a player in before each of its
 * tests and holds the token and the clock, which the requests and the back-end read anew each
 * time. A test can therefore move the clock, swap the token or replace the back-end with Start in
 * the middle of its steps. Tests that restart the back-end on stored data give Start a folder,
 * while the others stay in memory. After a change, most tests ask for the account again rather
 * than rely on the answer to the change.
 */
#include "Backend/Protocol/Tokens.h"
#include "Tests/Backend/Client.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <jwt/jwt.hpp>

#include <fstream>
#include <thread>

namespace Backend {
namespace {

namespace fs = std::filesystem;

using Accounts = Client;

TEST_F(Accounts, LoginGivesWhatTheSdkReads) {
    const Json answer = Ask("POST", "/user/login", LoginBody());
    EXPECT_EQ(answer["isSuccess"], true);
    EXPECT_EQ(answer["statusCode"], 200);
    EXPECT_EQ(answer["success"]["code"], "LOGIN_SUCCESS");

    // The money comes from the fixture's settings for a new account. Only the fields listed here
    // are compared, so the answer may hold others, such as the access token.
    const Json expected = Json::parse(R"({
        "gamePackageId": "com.example.game", "gameId": 1, "deviceId": "d1", "adsId": "ads-1", "platform": 0,
        "locked": false, "coin": 0, "money": 100, "exp": 0, "levelMapCurrent": 0, "win": 0, "lose": 0, "highRecord": 0,
        "buyNoAds": false, "firstRewardAd": false, "firstIAP": [], "gameData": ""})");
    const Json& user = answer["data"];
    for (const auto& [name, value] : expected.items()) EXPECT_EQ(user.at(name), value) << name;
    for (const char* name : {"adMob", "tapJoy", "fyber", "adsCountdown"})
        EXPECT_TRUE(user.at(name).is_object()) << name;
    EXPECT_EQ(user.at("gameConfig").at("rateRewardedInterstitial"), 10);
    EXPECT_FALSE(user.contains("ironSource"));
}

TEST_F(Accounts, ThereIsOnePerApplicationAndDevice) {
    Ask("PUT", "/user", SaveBody());
    // Pasted into the text of a query, this id would match every row and find the 7 coins. Taken
    // as a plain value it is a new device, whose account has none.
    EXPECT_EQ(Login({{"deviceId", "d1' OR '1'='1"}})["coin"], 0);
    EXPECT_EQ(Login({{"gamePackageId", "com.example.other"}})["coin"], 0);

    // The first device logs in again with another adsId: it gets the same account, with its 7
    // coins, and the new adsId replaces the old one.
    const Json user = Login({{"adsId", "ads-2"}});
    EXPECT_EQ(user["coin"], 7);
    EXPECT_EQ(user["adsId"], "ads-2");
}

TEST_F(Accounts, ProgressTokensAndKeysOutliveARestart) {
    const TempFolder folder;
    // The folder "new" doesn't exist yet, so the back-end has to create it.
    Start("{}", folder.Path() / "new");
    Login();
    Ask("PUT", "/user", SaveBody());
    for (const bool won : {true, false, false}) Ask("PUT", "/user/win-lose", {{"result", won}});
    const std::string sharedKey = handler->SharedKey();

    // User sends the token from before the restart, so its answer also proves that the key for
    // tokens was read back and not made anew. The one win and two losses reported above must come
    // back as 1 and 2.
    Start("{}", folder.Path() / "new");
    const Json user = User();
    const Json expected = SaveBody({{"win", 1}, {"lose", 2}});
    for (const auto& [name, value] : expected.items()) EXPECT_EQ(user[name], value) << name;
    EXPECT_EQ(handler->SharedKey(), sharedKey);
    for (const char* name : {"backend-token.key", "backend-shared.key"})
        EXPECT_EQ(fs::status(folder.Path() / "new" / name).permissions(),
                  fs::perms::owner_read | fs::perms::owner_write);

    // With its key emptied, the old token no longer holds and gets 401. The account itself doesn't
    // depend on the key, so a new login finds the 7 coins again.
    std::ofstream(folder.Path() / "new/backend-token.key") << "";
    Start("{}", folder.Path() / "new");
    EXPECT_EQ(Send("GET", "/user/info").status, 401);
    EXPECT_EQ(Login()["coin"], 7);
}

TEST_F(Accounts, GameDataIsCappedFarAboveARealRecord) {
    const TempFolder folder;
    Start("{}", folder.Path());
    Login();
    // Adds up the files in the folder, so a refused save shows even if it only made a journal
    // grow.
    const auto stored = [&] {
        std::uintmax_t size = 0;
        for (const fs::directory_entry& file : fs::directory_iterator(folder.Path())) size += file.file_size();
        return size;
    };
    const std::string most(MaxGameDataSize, 'A');
    EXPECT_EQ(Send("PUT", "/user", SaveBody({{"gameData", most}}).dump()).status, 200);

    const std::uintmax_t before = stored();
    // Tries data just above the limit, by 4 characters, and far above it, by 262,144. Both are
    // multiples of four, the length of a Base64 group, so the size is what gets them refused.
    for (const std::size_t excess : {4, 256 << 10}) {
        const Response response =
            Send("PUT", "/user", SaveBody({{"gameData", most + std::string(excess, 'A')}}).dump());
        EXPECT_EQ(response.status, 413);
        EXPECT_EQ(Json::parse(response.body)["statusCode"], 413);
    }
    EXPECT_EQ(stored(), before);
    EXPECT_TRUE(User()["gameData"] == most);
}

TEST_F(Accounts, ATokenLastsThroughTheSecondOfItsExpiry) {
    // The login was at second 1,700,000,000 and the token lasts 1000, so it expires at
    // 1,700,001,000. With 999 ms more the clock is still within that second; the next millisecond
    // begins the one after, and the token is refused.
    now += 1000s + 999ms;
    EXPECT_EQ(Send("GET", "/user/info").status, 200);
    now += 1ms;
    EXPECT_EQ(Send("GET", "/user/info").status, 401);
    Login();
    EXPECT_EQ(Send("GET", "/user/info").status, 200);
}

TEST_F(Accounts, AMissingOrForgedTokenGets401) {
    // Kept from the back-end that Start replaces on the next line. The new one signs with another
    // key, so this token must be refused although it was once valid.
    const std::string foreign = token;
    Start("{}");
    const std::string other = Login({{"deviceId", "d2"}})["accessToken"];
    const std::string own = Login()["accessToken"];
    // The middle part of the token with the dot before it, from the first dot up to the last,
    // ready to be put behind another header.
    const std::string claims = own.substr(own.find('.'), own.rfind('.') - own.find('.'));

    // Ranges from empty and unreadable text to tokens that are nearly right: one letter too many,
    // the signature cut off, the claims of device d2 under the signature of d1, and a header that
    // declares no signature at all.
    const std::string forgeries[] = {
        "",
        "..",
        "\xff.\xfe.\xfd",
        foreign,
        own + "A",
        own.substr(0, own.rfind('.') + 1),
        other.substr(0, other.rfind('.')) + own.substr(own.rfind('.')),
        "eyJhbGciOiJub25lIn0" + claims + ".", // {"alg":"none"}
    };
    for (const std::string& forgery : forgeries) {
        token = forgery;
        EXPECT_EQ(Send("PUT", "/user", SaveBody().dump()).status, 401) << forgery;
    }
    // Calls the handler directly, because Send puts "Bearer " before even an empty token, and this
    // request must carry no authorization.
    EXPECT_EQ(handler->Handle({"GET", "/api/v1/user/info", "", ""}).status, 401);
}

/// A token with these claims, signed with the key as the back-end signs.
std::string Signed(std::string_view claims, const std::string& key) {
    const auto part = [](std::string_view bytes) {
        std::string text = jwt::base64_encode(bytes.data(), bytes.size());
        // The conversion to the URL alphabet works in place and drops the padding, so the text is
        // cut to the length that it returns.
        text.resize(jwt::base64_uri_encode(text.data(), text.size()));
        return text;
    };
    const std::string signedPart = part(R"({"alg":"HS256","typ":"JWT"})") + "." + part(claims);
    return signedPart + "." + part(jwt::HMACSign<jwt::algo::HS256>::sign(key, signedPart).first);
}

TEST(Tokens, ASignedTokenOfAnotherMakeHasNoHolder) {
    const Tokens tokens("key");
    const Time now{1'700'000'000s};
    EXPECT_EQ(tokens.Holder(Signed(R"({"sub":"a1","exp":1700000001})", "key"), now), "a1");
    // These are signed with the right key, so the claims alone are at fault: no expiry, no holder,
    // an expiry as text, a holder as a number, an array, and text that isn't JSON.
    for (const char* claims : {R"({"sub":"a1"})", R"({"exp":1700000001})", R"({"sub":"a1","exp":"later"})",
                               R"({"sub":7,"exp":1700000001})", "[]", "not json"})
        EXPECT_EQ(tokens.Holder(Signed(claims, "key"), now), std::nullopt) << claims;
}

TEST_F(Accounts, APlayerOnlySpendsMoneyThatNeitherGoesBelowZeroNorOverflows) {
    // The steps share one balance, which starts at 100. Adding is refused, be it 10 or INT_MAX,
    // and so is -101, which would leave -1. INT_MIN is tried because its negation doesn't fit an
    // int. A spend of exactly 100 leaves 0, and a change of 0 is granted.
    const struct {
        int change;
        bool granted;
        int balance;
    } steps[] = {{10, false, 100}, {INT_MAX, false, 100}, {-101, false, 100}, {INT_MIN, false, 100},
                 {-100, true, 0},  {0, true, 0},          {1, false, 0}};
    for (const auto& [change, granted, balance] : steps) {
        EXPECT_EQ(Ask("PUT", "/user/money", {{"money", change}})["isSuccess"], granted) << change;
        EXPECT_EQ(Money(), balance) << change;
    }

    // Partners' rewards may add money where the player may not. The first offer lifts the balance
    // from 0 to INT_MAX, and the second must leave it there instead of overflowing.
    for (const char* offerId : {"a", "b"})
        Report("offer", {{"network", "fyber"}, {"offerId", offerId}, {"userId", "ads-1"}, {"amount", INT_MAX}});
    EXPECT_EQ(Money(), INT_MAX);
}

TEST_F(Accounts, SpendingFromManyThreadsSpendsEachDiamondOnce) {
    std::atomic<int> granted = 0;
    {
        // Four threads with 40 requests each ask for 160 diamonds where the account holds 100, so
        // exactly 100 may be granted. The block around them makes the threads join before the
        // checks, since a jthread joins when it is destroyed.
        std::vector<std::jthread> threads(4);
        for (std::jthread& thread : threads)
            thread = std::jthread([&] {
                for (int i = 0; i < 40; ++i) granted += Ask("PUT", "/user/money", {{"money", -1}})["isSuccess"] == true;
            });
    }
    EXPECT_EQ(granted, 100);
    EXPECT_EQ(Money(), 0);
}

// The SDK sends a spend again, with its id, until it hears an answer; the first sending may have been made.
TEST_F(Accounts, ASpendSentAgainWithItsIdIsAnsweredAsMadeWithTheBalanceAsItIsAndSpendsNothing) {
    // From 100, s1 leaves 70, and sent again it still answers 70. Then s2 leaves 40, and two equal
    // spends without an id are both made, leaving 20 and 0. The last step repeats s2 at a balance
    // of 0: a new spend of 30 would be refused there, but this one counts as made and answers with
    // the balance of now.
    const struct {
        Json body;
        int answered;
        int balance;
    } steps[] = {{{{"money", -30}, {"spendId", "s1"}}, 70, 70},
                 {{{"money", -30}, {"spendId", "s1"}}, 70, 70},
                 {{{"money", -30}, {"spendId", "s2"}}, 40, 40},
                 {{{"money", -20}}, 20, 20},
                 {{{"money", -20}}, 0, 0},
                 {{{"money", -30}, {"spendId", "s2"}}, 0, 0}};
    for (const auto& [body, answered, balance] : steps) {
        const Json answer = Ask("PUT", "/user/money", body);
        EXPECT_EQ(answer["isSuccess"], true) << body;
        EXPECT_EQ(answer["data"]["money"], answered) << body;
        EXPECT_EQ(Money(), balance) << body;
    }
    // An id is the account's own.
    Login({{"deviceId", "d2"}});
    // The second device has its own 100, so s1 is a new spend there and leaves 70.
    EXPECT_EQ(Ask("PUT", "/user/money", {{"money", -30}, {"spendId", "s1"}})["data"]["money"], 70);
}

TEST_F(Accounts, AnEarlierVersionsDatabaseStillSpendsOnce) {
    const TempFolder folder;
    Start(R"({"newAccount": {"money": 100}})", folder.Path());
    Login();
    // Closes the back-end's hold on the database before the test changes the file from outside.
    handler.reset();
    // Without this table the file has no place for the ids of spends, so the next start has to add
    // one. The same id sent twice must then leave 70, not 40.
    SQLite::Database(folder / "backend.sqlite", SQLite::OPEN_READWRITE).exec("DROP TABLE spends");

    Start(R"({"newAccount": {"money": 100}})", folder.Path());
    Login();
    for (int sending = 0; sending < 2; ++sending) Ask("PUT", "/user/money", {{"money", -30}, {"spendId", "s1"}});
    EXPECT_EQ(Money(), 70);
}

TEST_F(Accounts, ABadRequestGetsAnErrorEnvelopeAndChangesNothing) {
    // A case without a status expects 400. Among the bodies are 200,000 nested brackets, which
    // would exhaust the stack of a parser that recurses without a limit, and 1LL << 31, which is
    // 2,147,483,648 and one more than an int holds. The login with platform 9 also carries a new
    // adsId, which must not be stored when the platform is refused.
    const struct {
        std::string method, path, body;
        int status = 400;
    } cases[] = {
        {"PUT", "/user", ""},
        {"PUT", "/user", "[1]"},
        {"PUT", "/user", SaveBody().dump().substr(0, 20)},
        {"PUT", "/user", std::string(200'000, '[') + std::string(200'000, ']')},
        {"PUT", "/user", SaveBody({{"highRecord", nullptr}}).dump()},
        {"PUT", "/user", SaveBody({{"exp", "8"}}).dump()},
        {"PUT", "/user", SaveBody({{"exp", 1.5}}).dump()},
        {"PUT", "/user", SaveBody({{"exp", 1LL << 31}}).dump()},
        {"PUT", "/user", SaveBody({{"gameData", "e=0="}}).dump()},
        {"PUT", "/user", SaveBody({{"gameData", std::string(MaxBodySize, 'A')}}).dump(), 413},
        {"PUT", "/user/money", R"({"money": 18446744073709551615})"},
        {"PUT", "/user/win-lose", R"({"result": 1})"},
        {"PUT", "/user/type-ads", R"({"typeAds": 4})"},
        {"POST", "/user/login", LoginBody({{"deviceId", ""}}).dump()},
        {"POST", "/user/login", LoginBody({{"adsId", "ads-2"}, {"platform", 9}}).dump()},
        {"POST", "/user", SaveBody().dump(), 404},
        {"GET", "/\xff", "", 404},
    };
    // The whole account is compared after each case, so a request that is refused only after it
    // has stored some of its fields fails too.
    const Json before = User();
    for (const auto& [method, path, body, status] : cases) {
        // Names the case in every failure, cut to 100 characters because some of the bodies are
        // huge.
        SCOPED_TRACE(path + " " + body.substr(0, 100));
        const Response response = Send(method, path, body);
        EXPECT_EQ(response.status, status);
        EXPECT_EQ(Json::parse(response.body)["statusCode"], status);
        EXPECT_EQ(Json::parse(response.body)["isSuccess"], false);
        EXPECT_EQ(User(), before);
    }
}

TEST_F(Accounts, TrackingReportsAreAcceptedAndNeverQuitTheGame) {
    const Json report = {
        {"adsType", "Banner"}, {"userId", "u"}, {"adsID", "ads-1"}, {"gamePackage", "com.example.game"}};
    // The first path is listed twice, so that a repeated report is accepted like the first.
    for (const char* path : {"/user/ads/cl-tr", "/user/ads/cl-tr", "/user/ads/cl-tr-show-ads"})
        EXPECT_EQ(Ask("POST", path, report)["data"]["close"], 0);
    for (const char* path : {"/user/tapjoy-click", "/user/fyber-click"}) EXPECT_EQ(Ask("PUT", path)["isSuccess"], true);
}

} // namespace
} // namespace Backend
