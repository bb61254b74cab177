#pragma once

#include "Engine/Core/Reflection.h"
#include "Engine/Scene/Component.h"
#include "Engine/Tasks/Task.h"
#include "RavloSDK/Modules/IRavloAds.h"
#include "RavloSDK/Namespace.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Ravlo {

// The game configuration that the back-end is expected to hold for the test account.

struct JsonItem {
    static void Describe(TypeBuilder<JsonItem>& type) {
        type.Field("number1", &JsonItem::number1).Field("number2", &JsonItem::number2);
    }

    int number1 = 0;
    double number2 = 0;
};

struct JsonArrItem {
    static void Describe(TypeBuilder<JsonArrItem>& type) {
        type.Field("level", &JsonArrItem::level).Field("hp", &JsonArrItem::hp);
    }

    int level = 0;
    int hp = 0;
};

struct Root {
    static void Describe(TypeBuilder<Root>& type);

    int number1 = 0;
    double number2 = 0;
    std::int64_t number3 = 0;
    std::int64_t number4 = 0;
    double number5 = 0;
    std::string str1;
    std::string str;
    bool isBool1 = false;
    bool isBool2 = false;
    std::vector<JsonArrItem> jsonArr;
    std::vector<int> numberArr;
    std::vector<std::string> strArr;
    JsonItem jsonItem;
};

/// The SDK's self-test: login, ads, account operations and the server's game configuration, checked in a fixed order
/// against the back-end. Each check writes one pass line, or one fail line, to the log.
class UnitTestAdsMob final : public Component {
public:
    static void Describe(TypeBuilder<UnitTestAdsMob>& type);

    /// Starts Run, and returns at once.
    void Test();
    /// The whole run. An error in a step ends it there, and reaches the awaiter.
    Task<> Run();

    Task<> TestLogin();
    /// Waits up to 10 s of real time for a video to be ready.
    Task<> TestShowVideo(RewardAdsPosition position);
    Task<> TestShowInterstitial();
    /// Waits up to 10 s of real time for the banner to load.
    Task<> TestLoadBanner();
    Task<> TestSetData();
    Task<> TestAddCoin();
    Task<> TestAddExp();
    Task<> TestAddMoney();
    Task<> TestSetLevelMapCurrentAync();
    Task<> TestSetHighRecord();
    Task<> TestSetWin();
    Task<> TestSetLose();
    void TestParseGameConfig();
    void TestGameConfig();

    /// The line that begins each wait for the access token to expire.
    static constexpr std::string_view TokenExpiredLine = "TestLogin with Token Expried";

private:
    Task<> WaitForTokenToExpire();
    /// The seven account checks of a round, with the pause before the loss.
    Task<> AccountRound();
};

} // namespace Ravlo
