/*
 * Tests the SDK's self-test from two sides: one fixture calls the configuration checks directly,
 * the other lets the whole run play in the launched scene. Each fixture picks its back-end by
 * overriding BackendSettings(), and the tests then look for the pass and fail lines in the log.
 */
#include "Apps/HarnessSetup/HarnessSetup.h"
#include "Apps/HarnessSetup/SelfTestRun.h"
#include "Engine/Scene/SceneObject.h"
#include "RavloSDK/GoogleAdMob/UnitTestAdsMob.h"
#include "Tests/SdkSupport/SdkTest.h"

#include <gmock/gmock.h>

namespace {

using namespace Engine;

/// The self-test's configuration checks, against a back-end whose game configuration differs from the expected one.
class Runner : public Testing::SdkTest {
protected:
    std::string BackendSettings() const override {
        // The keys number4, number5, str and isBool2 are absent here. The checks of the first
        // three must fail, while that of isBool2 must pass.
        return R"({"gameConfig": {"number1": 1, "number2": 2.25, "number3": 999999999998, "str1": "abc",
                   "isBool1": true, "jsonArr": [{"level": 1, "hp": 1}], "numberArr": [1, 2], "strArr": ["a", "b", "c"],
                   "jsonItem": {"number1": 2}}})";
    }
};

TEST_F(Runner, EachConfigurationCheckNamesItsKeyAndAMissingFalseFlagPasses) {
    LogIn();
    Ravlo::UnitTestAdsMob& runner = SceneObject::Create("Runner").AddComponent<Ravlo::UnitTestAdsMob>();
    runner.TestParseGameConfig();
    runner.TestGameConfig();
    // ElementsAre fixes both order and count, so an extra error or two swapped ones fail the test.
    EXPECT_THAT(TakeErrors(),
                testing::ElementsAre("GameConfig number2 fail", "GameConfig number3 fail", "GameConfig number4 fail",
                                     "GameConfig number5 fail", "GameConfig str fail", "GameConfig jsonArr fail",
                                     "GameConfig jsonItem fail"));
    for (const char* pass :
         {"ParseGameConfigToObject pass", "GameConfig number1 pass", "GameConfig str1 pass", "GameConfig isBool1 pass",
          "GameConfig isBool2 pass", "GameConfig numberArr pass", "GameConfig strArr pass"})
        EXPECT_EQ(Logged(pass), 1) << pass;
}

/// The whole self-test in the harness's scene, with nobody at the screen, as the program runs it.
class WholeRun : public Testing::SdkTest {
protected:
    std::string BackendSettings() const override { return std::string(Apps::HarnessBackendSettings()); }
    void Launch() override { runtime->Launch("Harness"); }
};

TEST_F(WholeRun, ItEndsByPuttingItsOwnInternetCallbacksInPlaceOfThoseBefore) {
    std::string calls;
    // These are added before the run starts, so that it has earlier callbacks to replace.
    Ravlo::RavloSupport::onInternetConnected() += [&] { calls += '+'; };
    Ravlo::RavloSupport::onInternetDisconnected() += [&] { calls += '-'; };
    const Apps::SelfTestRun& run = SceneObject::Create("SelfTestRun").AddComponent<Apps::SelfTestRun>();
    ASSERT_TRUE(RunUntil([&] { return run.IsDone(); }, 300));
    EXPECT_TRUE(run.Passed()) << run.FailLines() << " fail lines";

    // Raised by hand once the run is done. Had the earlier callbacks stayed, calls would now read
    // "-+" instead of being empty.
    Ravlo::RavloSupport::onInternetDisconnected()();
    Ravlo::RavloSupport::onInternetConnected()();
    EXPECT_EQ(Logged("On Internet Disconected Pass"), 1);
    EXPECT_EQ(Logged("On Internet Conected Pass"), 1);
    EXPECT_EQ(calls, "");
}

} // namespace
