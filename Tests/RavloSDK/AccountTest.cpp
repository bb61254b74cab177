/*
 * Checks how an account is filled from JSON, what it keeps on the device and sends to the
 * back-end, and how its configuration, cooldowns and rewards are read. Most tests log in or build
 * a user straight from a JSON text, then compare the object, the DataSave store, the recorded
 * requests and the logged errors. Loading goes value by value, so a bad value leaves a half-filled
 * account, and several tests pin down what such an account holds and does. TakeErrors hands over
 * the errors logged so far, which lets a test state exactly which ones it expects.
 */
#include "Engine/Core/Time.h"
#include "RavloSDK/Modules/DataSave.h"
#include "Tests/SdkSupport/SdkTest.h"

namespace Ravlo {
namespace {

using namespace testing;

JsonNode Json(std::string_view text) {
    return JsonNode::Parse(text, "test");
}

// Describe names the field for the engine's type reader, which is what lets GetConfig and
// ParseGameConfigToObject fill this type.
struct Enemy {
    static void Describe(TypeBuilder<Enemy>& type) { type.Field("hp", &Enemy::hp); }
    int hp = 0;
};

class Account : public Testing::SdkTest {};

TEST_F(Account, AReloadReplacesValuesAndKeepsAbsentRecords) {
    RavloUser& user = LogIn();
    user.SetCoin(50);
    std::string events;
    // Attached after SetCoin, so an event here could come from the reload alone. The coins go from
    // 50 to 3 without a coin event.
    user.onChangeCoin += [&](int) { events += "coin "; };
    user.onReLoadUser += [&] { events += "reload "; };

    user.LoadUser(Json(R"({"coin": 3, "money": 4, "buyNoAds": true, "gameData": "not Base64", "tapJoy": null,
                           "fyber": {"appId": "new", "unknown": 1}, "firstIAP": ["no_ads"]})"));
    EXPECT_EQ(events, "reload ");
    EXPECT_EQ(user.Coin(), 3);
    EXPECT_EQ(user.GameData(), "");
    // An absent adMob record stays as the login left it, while an explicit null removes tapJoy.
    EXPECT_TRUE(user.BuyNoAds() && user.adMob && !user.tapJoy && !user.gameConfig);
    EXPECT_EQ(user.fyber->ToString(), "key = new");
    EXPECT_THAT(user.FirstIAP(), ElementsAre("no_ads"));
    // Money is written through to the device, but the stored coins are still the 50 from SetCoin.
    EXPECT_THAT(DataSave::datas(),
                ElementsAre(Pair("BuyNoAd", "1"), Pair("FirstRewardAd", "0"), Pair("Money", "4"), Pair("Coin", "50")));
    EXPECT_THAT(TakeErrors(), ElementsAre("adsCountdown not found"));
}

TEST_F(Account, ALoadStopsAtAValueOfTheWrongType) {
    RavloUser& user = LogIn();
    user.SetHighRecord(9);
    user.SetGameData("tower");
    user.onReLoadUser += [] { ADD_FAILURE(); };
    // A null, a number in quotes, and one more than the largest 32-bit int.
    for (const char* bad : {"null", "\"9\"", "2147483648"}) {
        user.LoadUser(Json(fmt::format(R"({{"money": 1, "lose": 2, "highRecord": {}}})", bad)));
        // Money and lose are read before the bad value and stay changed; the record keeps its 9,
        // and nothing after it is touched.
        EXPECT_EQ(std::tuple(user.Money(), user.Lose(), user.HighRecord()), std::tuple(1, 2, 9));
        EXPECT_EQ(user.GameData(), "tower");
        // The device still has the earlier 10, as a load that breaks off doesn't reach the saving.
        EXPECT_EQ(DataSave::GetInt("Money"), 10);
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("highRecord")));
    }
}

TEST_F(Account, OnlyACompleteFirstLoadIsUploaded) {
    LogIn();
    // Drops the requests of the login, so that the count below covers the two accounts alone.
    requests.clear();
    const RavloUser half(Json(R"({"coin": 5, "highRecord": null})"));
    // The empty adsCountdown keeps this load free of the error for a missing one; the single error
    // expected below belongs to the other account.
    const RavloUser whole(Json(R"({"coin": 6, "adsCountdown": {}})"));
    RunFrames(3);
    ASSERT_THAT(requests, SizeIs(1));
    EXPECT_THAT(requests[0].body, StartsWith(R"({"coin":6,)"));
    EXPECT_THAT(TakeErrors(), SizeIs(1));
}

TEST_F(Account, WhatTheFirstLoadDidNotReachComesFromTheDevice) {
    RavloUser& earlier = LogIn();
    earlier.SetCoin(1);
    earlier.SetHighRecord(40);
    earlier.SetGameData("progress");

    const RavloUser half(Json(R"({"coin": 5, "highRecord": null})"));
    // The 5 was read before the load broke off and wins over the 1 on the device.
    EXPECT_EQ(half.Coin(), 5);
    EXPECT_EQ(half.HighRecord(), 40);
    EXPECT_EQ(half.GameData(), "progress");
    EXPECT_THAT(TakeErrors(), SizeIs(1));
}

TEST_F(Account, TheGameConfigurationIsReadAsAnyType) {
    const RavloUser user(Json(R"({"adsCountdown": {}, "gameConfig":
        {"big": 999999999999, "real": 2.2, "text": "abc", "flag": true, "list": [{"hp": 1}, {"hp": 2}], "hp": 7}})"));
    EXPECT_EQ(user.GetConfig<std::int64_t>("big"), 999999999999);
    EXPECT_EQ(user.GetConfig<double>("real"), 2.2);
    EXPECT_EQ(user.GetConfig<std::string>("text"), "abc");
    EXPECT_TRUE(user.GetConfig<bool>("flag"));
    EXPECT_EQ(user.GetConfig<std::vector<Enemy>>("list").at(1).hp, 2);
    // Here the whole configuration is read as one Enemy, so its own hp counts and the other keys
    // are passed over.
    EXPECT_EQ(user.ParseGameConfigToObject<Enemy>().hp, 7);
    EXPECT_EQ(user.GetConfig<int>("absent"), 0);
    // Too large for an int, it gives 0 and logs an error, whereas the absent key gives 0 silently.
    EXPECT_EQ(user.GetConfig<int>("big"), 0);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("gameConfig.big")));
}

TEST_F(Account, HasATextForm) {
    RavloUser user;
    // The game data is Base64 and decodes to "x"; a null or absent text or record prints as
    // nothing.
    user.LoadUser(Json(R"({"id": "u", "gamePackageId": "p", "gameId": 1, "deviceId": "d", "adsId": null, "platform": 1,
        "gameConfig": {"a": 1}, "coin": 2, "exp": 3, "levelMapCurrent": 4, "gameData": "eA==", "adsCountdown": {},
        "ironSource": {"banner": "b", "interstitial": "i", "reward": "r", "appId": "a"}})"));
    EXPECT_EQ(user.ToString(),
              R"(User { id = u, gamePackageId = p, gameId = 1, deviceId = d, adsId = , platform = IOS, )"
              R"(gameConfig = {"a":1}, locked = False, coin = 2, exp = 3, levelMapCurrent = 4, )"
              "gameData = x, tapJoy = , ironSource = banner = b,interstitial = i,reward = rappId = a }");
}

TEST_F(Account, CooldownsCountDownInRealTime) {
    AdCooldownHelper& table = LogIn().adCooldownHelper;
    // Game time stands still from here on, so any counting below must follow real time.
    Time::SetScale(0);
    table.AssignData(Json(R"({"gameplayCD_com.ravlo.test": 3, "negative": -2})"));
    RunFor(1.5);
    // A new table is merged into the old one: gameplayCD goes on from 3 and has lost two whole
    // seconds after 2.5, while second has lost one.
    table.AssignData(Json(R"({"second": 10})"));
    RunFor(1);
    EXPECT_EQ(RavloSupport::GetAdCountDownInfo("gameplayCD"), 1);
    EXPECT_EQ(table.GetCooldown("second"), 9);

    RunFor(20);
    // The count stops at 0, which keeps an ended cooldown apart from the -1 of an unknown name.
    EXPECT_EQ(RavloSupport::GetAdCountDownInfo("gameplayCD"), 0);
    EXPECT_EQ(RavloSupport::GetAdCountDownInfo("unknown"), -1);
    EXPECT_EQ(table.GetCooldown("negative"), -2);

    // The entry before the bad one is already taken when this throws, so second stands at 5 and is
    // 4 after the 1.5 seconds below.
    EXPECT_ANY_THROW(table.AssignData(Json(R"({"second": 5, "bad": "x"})")));
    EXPECT_EQ(table.GetCooldown("bad"), -1);
    table.AssignData(Json("{}"));
    RunFor(1.5);
    EXPECT_EQ(table.GetCooldown("second"), 4) << "A count-down that has ended starts again";
}

TEST_F(Account, ARewardIsReceivedWithItsCoinsOrElseItsExperience) {
    // The expected coins, experience and received flag. With both in the answer the coins win and
    // the experience stays at -1, as both do after a refusal.
    const std::tuple<const char*, int, int, bool> cases[] = {
        {R"({"isSuccess": true, "data": {"coin": 50, "exp": 5}})", 50, -1, true},
        {R"({"isSuccess": true, "data": {"exp": 5}})", -1, 5, true},
        {R"({"isSuccess": false, "data": {"coin": 50}})", -1, -1, false},
    };
    for (const auto& [answer, coin, exp, isReceived] : cases) {
        RavloReward reward(Json(R"({"id": "r1"})"));
        AnswerNext("/api/v1/user/reward/received", answer);
        const RavloResultRequest result = Await(reward.ReceivedAsync());
        EXPECT_EQ(std::tuple(result.coin, result.exp, reward.isReceived), std::tuple(coin, exp, isReceived)) << answer;
    }

    const RavloReward received(Json(R"({"id": "r2", "amount": 3, "isReceived": true, "user": "u"})"));
    EXPECT_EQ(received.ToString(), "AdReward { id = r2, amount = 3, isReceived = True, user = u }");
}

} // namespace
} // namespace Ravlo
