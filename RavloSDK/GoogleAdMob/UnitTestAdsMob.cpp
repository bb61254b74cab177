/*
 * Runs a scripted self-test of login, ads, account values and game config, one awaited step after
 * another, and reports to the log. Test starts Run, which first erases the preferences and later
 * repeats steps after waits meant to outlast the token. An account check changes a value, uploads
 * it if needed, logs in again and compares what was reloaded. The changes add up on the account,
 * so most checks start from the value that they find. A failed check is logged and the next one
 * runs, while a missing account throws.
 */
#include "RavloSDK/GoogleAdMob/UnitTestAdsMob.h"

#include "Engine/Core/JsonNode.h"
#include "Engine/Core/JsonObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Names.h"
#include "Engine/Core/Time.h"
#include "Engine/Storage/Preferences.h"
#include "Engine/Tasks/Wait.h"
#include "RavloSDK/Modules/RavloSupport.h"

#include <stdexcept>

namespace Ravlo {

void Root::Describe(TypeBuilder<Root>& type) {
    // These names match the keys that TestGameConfig asks for one at a time, so a key renamed in
    // the config has to change in both places.
    type.Field("number1", &Root::number1)
        .Field("number2", &Root::number2)
        .Field("number3", &Root::number3)
        .Field("number4", &Root::number4)
        .Field("number5", &Root::number5)
        .Field("str1", &Root::str1)
        .Field("str", &Root::str)
        .Field("isBool1", &Root::isBool1)
        .Field("isBool2", &Root::isBool2)
        .Field("jsonArr", &Root::jsonArr)
        .Field("numberArr", &Root::numberArr)
        .Field("strArr", &Root::strArr)
        .Field("jsonItem", &Root::jsonItem);
}

namespace {

// All four are seconds of real time. This one and LossWait run in full.
constexpr double TokenExpiryWait = 6.0;
constexpr double LossWait = 2.0;
// This and VideoWait are upper limits: the polling loops end as soon as the ad is ready.
constexpr double BannerWait = 10.0;
constexpr double VideoWait = 10.0;

// Callers fetch the user again after a login rather than keep the earlier reference, so that they
// read the reloaded account.
RavloUser& CurrentUser() {
    const Ref<RavloUser> user = RavloLoginSupport::User();
    if (!user) throw std::runtime_error("The self-test needs an account, and there is none");
    return *user;
}

// Failures go out at error level, which TestLogView draws in its error colour.
void Report(bool passed, std::string_view pass, std::string_view fail) {
    if (passed)
        Log::Info("{}", pass);
    else
        Log::Error("{}", fail);
}

/// One account check: the value that it checks, what it does, and what the reloaded value should then be.
struct AccountCheck {
    std::string_view name;
    // Plain function pointers, so the lambdas below cannot capture; what they work on comes in
    // through the parameter.
    int (*value)(const RavloUser& user);
    Task<RavloResultRequest> (*operation)(RavloUser& user);
    /// Without it, the expected value is the change alone.
    bool remembers;
    // Added to the remembered value, or to zero without one; negative where the operation spends.
    int change;
    /// The operation changes a value that reaches the back-end with the next upload, and not at once.
    bool uploads;
};

// Filled by position: the last three values are remembers, change and uploads. An account with 250
// coins should reload with 350.
const AccountCheck AddCoin{"TestAddCoin",
                           [](const RavloUser& user) { return user.Coin(); },
                           [](RavloUser& user) { return user.AddCoinAsync(100); },
                           true,
                           100,
                           true};
const AccountCheck AddExp{"TestAddExp",
                          [](const RavloUser& user) { return user.Exp(); },
                          [](RavloUser& user) { return user.AddExpAsync(100); },
                          true,
                          100,
                          true};
// Spends one, so 20 should reload as 19. There is no upload step, as the operation itself reaches
// the back-end.
const AccountCheck AddMoney{"TestAddMoney",
                            [](const RavloUser& user) { return user.Money(); },
                            [](RavloUser& user) { return user.UseMoneyAsync(1); },
                            true,
                            -1,
                            false};
const AccountCheck SetLevelMapCurrent{"TestSetLevelMapCurrentAync",
                                      [](const RavloUser& user) { return user.LevelMapCurrent(); },
                                      [](RavloUser& user) { return user.SetLevelMapCurrentAsync(4); },
                                      true,
                                      4,
                                      true};
// It expects what it set.
const AccountCheck SetHighRecord{"TestSetHighRecord",
                                 [](const RavloUser& user) { return user.HighRecord(); },
                                 [](RavloUser& user) { return user.SetHighRecordAsync(50); },
                                 false,
                                 50,
                                 true};
// Win and lose share one operation and differ in its flag; each check looks only at its own total,
// which should rise by one.
const AccountCheck SetWin{"TestSetWin",
                          [](const RavloUser& user) { return user.Win(); },
                          [](RavloUser& user) { return user.SetWinLoseAsync(true); },
                          true,
                          1,
                          false};
const AccountCheck SetLose{"TestSetLose",
                           [](const RavloUser& user) { return user.Lose(); },
                           [](RavloUser& user) { return user.SetWinLoseAsync(false); },
                           true,
                           1,
                           false};

/// The delayed upload would come after the reload, which would then find the old values.
Task<> Upload(Ref<RavloUser> user) {
    co_await user->SaveAllAsync();
}

// The check comes by value, so the coroutine holds its own copy while it is suspended. With AddExp
// and 40 points, remembered is 40, the operation adds 100, the upload and the login follow, and
// 140 passes. With SetHighRecord, remembered is 0, so only 50 passes, whatever the record was
// before.
Task<> Check(AccountCheck check) {
    RavloUser& user = CurrentUser();
    const int remembered = check.remembers ? check.value(user) : 0;
    const std::string pass = fmt::format("{} pass", check.name), fail = fmt::format("{} fail", check.name);
    const RavloResultRequest result = co_await check.operation(user);
    // After a failed operation there is no change to upload or reload, so the check ends here.
    if (!result.isSuccess) {
        Log::Error("{}", fail);
        co_return;
    }
    if (check.uploads) co_await Upload(&user);
    // Logging in again reloads the account, so the comparison sees what was stored and not the
    // value changed in memory.
    co_await RavloLoginSupport::LoginAsync();
    Report(check.value(CurrentUser()) == remembered + check.change, pass, fail);
}

// Callers must name T: it cannot be deduced from a lambda, which converts to the function pointer
// only once T is known.
template <class T>
void CheckConfig(const RavloUser& user, std::string_view key, bool (*matches)(const T& value)) {
    const bool passed = matches(user.GetConfig<T>(key));
    Report(passed, fmt::format("GameConfig {} pass", key), fmt::format("GameConfig {} fail", key));
}

} // namespace

void UnitTestAdsMob::Describe(TypeBuilder<UnitTestAdsMob>& type) {
    type.Method("Test", &UnitTestAdsMob::Test);
}

void UnitTestAdsMob::Test() {
    // Test does not wait for the run, whose outcome shows only in the log.
    Run().Forget();
}

Task<> UnitTestAdsMob::Run() {
    // Erases all stored preferences, not just those of the login, so the first login starts
    // without them and the second can use what the first one left.
    Preferences::DeleteAll();
    co_await TestLogin();
    Log::Info("TestLogin with Token");
    co_await TestLogin();
    co_await WaitForTokenToExpire();
    co_await TestLogin();
    co_await TestShowVideo(RewardAdsPosition::Normal);
    co_await TestShowVideo(RewardAdsPosition::Shop);
    co_await TestShowInterstitial();
    co_await TestLoadBanner();
    co_await TestAddCoin();
    co_await WaitForTokenToExpire();
    // Coins are added once above and once in each round: if all succeed, the account ends 300
    // coins and 200 exp up, and 2 money down.
    co_await AccountRound();
    co_await WaitForTokenToExpire();
    co_await AccountRound();
    co_await TestSetData();
    co_await WaitForTokenToExpire();
    co_await TestSetData();
    TestParseGameConfig();
    TestGameConfig();

    // Set only now, so these lines are not logged for a change of connection during the checks
    // above. Run does not remove them when it ends.
    RavloSupport::SetOnInternetConnected(Callback<>(this, [] { Log::Info("On Internet Conected Pass"); }));
    RavloSupport::SetOnInternetDisconnected(Callback<>(this, [] { Log::Info("On Internet Disconected Pass"); }));
}

// Only lets time pass and does not look at the token: the next step meets an expired one only if
// tokens live for less than the wait.
Task<> UnitTestAdsMob::WaitForTokenToExpire() {
    Log::Info("{}", TokenExpiredLine);
    co_await RealSeconds(TokenExpiryWait);
}

// Can be repeated on one account, since its checks compare with a value read at their own start
// or, for the record, with a fixed one.
Task<> UnitTestAdsMob::AccountRound() {
    co_await TestAddCoin();
    co_await TestAddExp();
    co_await TestAddMoney();
    co_await TestSetLevelMapCurrentAync();
    co_await TestSetHighRecord();
    co_await TestSetWin();
    co_await RealSeconds(LossWait);
    co_await TestSetLose();
}

Task<> UnitTestAdsMob::TestLogin() {
    const RavloResultRequest result = co_await RavloSupport::LoginAsync();
    // A successful answer is not enough: the SDK must also count itself as logged in.
    Report(result.isSuccess && RavloLoginSupport::IsLoggeds(), "TestLogin pass", "TestLogin fail");
}

Task<> UnitTestAdsMob::TestShowVideo(RewardAdsPosition position) {
    // The ads reload a watched video only on their next sweep, so the second video waits for it a while.
    const double deadline = Time::Now(TimeBase::Real) + VideoWait;
    while (!RavloSupport::IsRewardedVideoAvailable() && Time::Now(TimeBase::Real) < deadline) co_await NextFrame();
    // Asked for even when the wait ran out, so a video that was not ready in time is judged by
    // this result and not by the loop.
    const RavloResutlAds result = co_await RavloSupport::ShowVideoRewardAsync(position, {}, {});
    if (result.isSuccess)
        Log::Info("TestShowVideo {} pass", EnumName(position));
    else
        Log::Error("TestShowVideo fali");
}

Task<> UnitTestAdsMob::TestShowInterstitial() {
    const bool shown = co_await RavloSupport::ShowInterstitialAdAsync();
    Log::Info("{}", shown ? "TestShowInterstitial pass" : "TestShowInterstitial fail");
}

Task<> UnitTestAdsMob::TestLoadBanner() {
    RavloSupport::ShowBanner(RavloBannerPosition::BOTTOM, "Banner", AdBannerSize::Default, {0, 0});
    // The ads report no outcome of a banner request, only whether one has loaded: that is watched for a while.
    const double deadline = Time::Now(TimeBase::Real) + BannerWait;
    while (!RavloSupport::IsLoadBanner() && Time::Now(TimeBase::Real) < deadline) co_await NextFrame();
    // The flag is read afresh, so a banner that loads just as the time runs out still passes. Run
    // does not hide the banner afterwards.
    Log::Info("{}", RavloSupport::IsLoadBanner() ? "LoadBanner pass" : "LoadBanner fail");
}

Task<> UnitTestAdsMob::TestAddCoin() {
    co_await Check(AddCoin);
}

Task<> UnitTestAdsMob::TestAddExp() {
    co_await Check(AddExp);
}

Task<> UnitTestAdsMob::TestAddMoney() {
    co_await Check(AddMoney);
}

Task<> UnitTestAdsMob::TestSetLevelMapCurrentAync() {
    co_await Check(SetLevelMapCurrent);
}

Task<> UnitTestAdsMob::TestSetHighRecord() {
    co_await Check(SetHighRecord);
}

Task<> UnitTestAdsMob::TestSetWin() {
    co_await Check(SetWin);
}

Task<> UnitTestAdsMob::TestSetLose() {
    co_await Check(SetLose);
}

Task<> UnitTestAdsMob::TestSetData() {
    RavloUser& user = CurrentUser();
    const RavloResultRequest result = co_await user.SaveDataAsync(JsonObject().Add("data", "abc").Text());
    if (!result.isSuccess) {
        Log::Error("TestSetData fail");
        co_return;
    }
    co_await Upload(&user);
    co_await RavloLoginSupport::LoginAsync();
    const JsonNode save = JsonNode::Parse(CurrentUser().GameData(), "the account's game data");
    // Game data of another shape throws with its text instead of being reported as a failed check.
    if (!save.IsObject()) throw std::runtime_error("The account's game data is no JSON object: " + save.Text());
    const auto data = save.Find("data");
    // The order matters: the key must exist and hold a string before its text is read.
    Report(data && data->IsString() && data->String() == "abc", "TestSetData pass", "TestSetData fail");
}

void UnitTestAdsMob::TestParseGameConfig() {
    const auto config = CurrentUser().ParseGameConfigToObject<std::optional<Root>>();
    // Passes as soon as the config yields a Root; the values are judged in TestGameConfig.
    Report(config.has_value(), "ParseGameConfigToObject pass", "ParseGameConfigToObject fail");
}

void UnitTestAdsMob::TestGameConfig() {
    const RavloUser& user = CurrentUser();
    CheckConfig<int>(user, "number1", [](const int& value) { return value == 1; });
    // The exact comparison holds only while the value stays a double: 2.2 taken through a float
    // would come back as about 2.20000005 and fail.
    CheckConfig<double>(user, "number2", [](const double& value) { return value == 2.2; });
    // Twelve digits do not fit a 32-bit int, whose largest value is 2147483647; number4 lies below
    // its smallest in the same way.
    CheckConfig<std::int64_t>(user, "number3", [](const std::int64_t& value) { return value == 999999999999; });
    CheckConfig<std::int64_t>(user, "number4", [](const std::int64_t& value) { return value == -9999999999; });
    CheckConfig<double>(user, "number5", [](const double& value) { return value == -2.2; });
    CheckConfig<std::string>(user, "str1", [](const std::string& value) { return value == "abc"; });
    CheckConfig<std::string>(user, "str",
                             [](const std::string& value) { return value == "abc,abc,abc,abc,abc,abc,abc,abc,abc"; });
    CheckConfig<bool>(user, "isBool1", [](const bool& value) { return value; });
    CheckConfig<bool>(user, "isBool2", [](const bool& value) { return !value; });
    // For the three lists only the number of entries is checked, not what they hold.
    CheckConfig<std::vector<JsonArrItem>>(user, "jsonArr",
                                          [](const std::vector<JsonArrItem>& value) { return value.size() == 3; });
    CheckConfig<std::vector<int>>(user, "numberArr", [](const std::vector<int>& value) { return value.size() == 2; });
    CheckConfig<std::vector<std::string>>(user, "strArr",
                                          [](const std::vector<std::string>& value) { return value.size() == 3; });
    // An absent item fails the check: the optional is tested before number1 is read.
    CheckConfig<std::optional<JsonItem>>(
        user, "jsonItem", [](const std::optional<JsonItem>& value) { return value && value->number1 == 1; });
}

} // namespace Ravlo
