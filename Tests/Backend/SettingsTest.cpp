/*
 * Checks how a settings text is laid over the defaults and how a mistake in it is reported. The
 * first test changes the user's data by hand as the overrides should and compares it with what a
 * restarted handler gives, so an unexpected change elsewhere would show too.
 */
#include "Tests/Backend/Client.h"

#include <gmock/gmock.h>

namespace Backend {
namespace {

using Overrides = Client;

TEST_F(Overrides, ChangeOnlyWhatTheyName) {
    Json expected = User();
    // The large number does not fit in 32 bits and must come through whole.
    expected["gameConfig"].update({{"number3", 999'999'999'999}, {"rate", 77}});
    // An empty text is a value and is kept, whereas null takes the whole network away.
    expected["adMob"]["openId"] = "";
    expected["ironSource"] = {{"appId", "iron"}};
    expected.erase("fyber");

    Start(R"({"newAccount": {"money": 100}, "rewards": {"interstitial": 10},
              "gameConfig": {"number3": 999999999999, "rate": 77},
              "networks": {"adMob": {"openId": ""}, "fyber": null, "ironSource": {"appId": "iron"}}})");
    Login();
    EXPECT_EQ(User(), expected);
}

TEST_F(Overrides, AMistakeIsReportedWithItsPath) {
    const std::pair<std::string, std::string> cases[] = {
        {"{", "line 1"},
        {"[]", "must be an object"},
        {R"({"tokenLifeTime": 5})", "tokenLifeTime is not a setting"},
        {R"({"tokenLifetime": null})", "tokenLifetime is missing"},
        {R"({"networks": {"adMob": {"minimumAdCountdown": "5"}}})", "networks.adMob.minimumAdCountdown must be"},
        {R"({"newAccount": {"money": -1}})", "newAccount.money must be an integer from 0"},
        {R"({"shop": [{"packageId": "a", "name": "A", "currency": "EUR"}]})", "shop[0].price is missing"},
    };
    for (const auto& [text, message] : cases)
        EXPECT_THAT([&] { Settings{text}; }, testing::ThrowsMessage<std::exception>(testing::HasSubstr(message)));
}

} // namespace
} // namespace Backend
