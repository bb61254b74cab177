#include "Tests/Host/Program.h"

#include "Apps/HarnessSetup/HarnessSetup.h"
#include "Backend/Handler.h"
#include "Backend/Server.h"
#include "Tests/Host/TempFolder.h"

#include <gmock/gmock.h>

namespace {

using namespace Testing;
using testing::HasSubstr;

/// The lines that the run printed, up to its end, and its exit status.
std::pair<std::vector<std::string>, int> SelfTest(std::vector<std::string> arguments) {
    Program harness("ravlo-harness", std::move(arguments));
    std::vector<std::string> lines;
    for (std::string line; !(line = harness.ReadLine()).empty();) lines.push_back(line);
    return {lines, harness.End()};
}

TEST(HarnessProgram, SelfTestPassesEveryCheckOverHttpAgainstItsOwnBackEnd) {
    const TempFolder data;
    const auto [lines, status] = SelfTest({"--self-test", "--data-dir", data.Path()});
    EXPECT_EQ(status, 0);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), "The self-test passed.");
    for (const std::string& line : lines) EXPECT_THAT(line, Not(HasSubstr("error"))) << line;
    for (const char* check :
         {"TestLogin pass", "TestShowVideo Normal pass", "TestShowVideo Shop pass", "TestShowInterstitial pass",
          "LoadBanner pass", "TestAddCoin pass", "TestAddExp pass", "TestAddMoney pass",
          "TestSetLevelMapCurrentAync pass", "TestSetHighRecord pass", "TestSetWin pass", "TestSetLose pass",
          "TestSetData pass", "ParseGameConfigToObject pass", "GameConfig jsonItem pass"})
        EXPECT_THAT(lines, testing::Contains(check));
}

TEST(HarnessProgram, SelfTestFailsAgainstABackEndThatDropsSaves) {
    const TempFolder data;
    Backend::Handler handler({}, Backend::Settings(Apps::HarnessBackendSettings()));
    handler.Inject(
        {.kind = Backend::Fault::Drop, .path = "/api/v1/user", .method = "PUT", .count = Backend::Fault::Always});
    const Backend::Server server(handler);
    // The key comes from a file; a rewarded ad passes only if it reached the ad network.
    data.Write("partner.key", handler.SharedKey() + "\n");
    const auto [lines, status] = SelfTest({"--self-test", "--data-dir", data / "harness", "--backend", server.Address(),
                                           "--partner-key-file", data / "partner.key"});
    EXPECT_EQ(status, 1);
    ASSERT_FALSE(lines.empty());
    EXPECT_THAT(lines.back(), testing::StartsWith("The self-test failed: it ended early"));
    // What is kept apart from the saves still passes. The saved data that never reached the back-end is no JSON
    // object, which ends the run.
    for (const char* line : {"TestShowVideo Normal pass", "error: TestAddCoin fail", "error: TestAddExp fail",
                             "error: TestSetLevelMapCurrentAync fail", "error: TestSetHighRecord fail",
                             "TestAddMoney pass", "TestSetWin pass", "TestSetLose pass"})
        EXPECT_THAT(lines, testing::Contains(line));
    EXPECT_THAT(lines, testing::Contains(HasSubstr("The self-test ended early")));
}

} // namespace
