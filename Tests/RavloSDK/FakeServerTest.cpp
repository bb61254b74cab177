/*
 * Checks the built-in server that answers in place of the network when the settings ask for it.
 * Some tests go through the usual login, save and request calls and confirm that nothing is sent;
 * others call the server directly and compare whole answers. The account it keeps outlives a
 * relaunch and is changed by each writing call, so the order of calls matters.
 */
#include "RavloSDK/Modules/FakeServer.h"

#include "RavloSDK/Modules/RavloConfig.h"
#include "RavloSDK/Networld/RavloHttpSupport.h"
#include "Tests/SdkSupport/SdkTest.h"

namespace Ravlo {
namespace {

using namespace testing;

class FakeMode : public Testing::SdkTest {
protected:
    // Set in the constructor, which runs before the test's set-up, so the first launch already
    // sees the flag.
    FakeMode() { settings.isFakeServer = true; }
};

TEST_F(FakeMode, KeepsAnAccountWithoutTheNetwork) {
    RavloUser& user = LogIn();
    EXPECT_EQ(user.GetConfig<int>(GameConfigName::DelayLoading), 5);
    user.SetCoin(12);
    user.SetGameData("tower");
    EXPECT_TRUE(Await(user.SaveAllAsync()).isSuccess);
    EXPECT_TRUE(Await(user.GetMoneyAsync()).isSuccess);

    // Drops the account held in memory; coin and game data must come back from storage.
    Relaunch();
    EXPECT_EQ(LogIn().Coin(), 12);
    EXPECT_TRUE(Await(RavloSupport::RefreshUserAsync()).isSuccess);
    EXPECT_EQ(RavloSupport::GetUser()->GameData(), "tower");
    EXPECT_EQ(RavloSupport::GetUser()->adsId, "1defsf");

    EXPECT_THAT(requests, IsEmpty());
    // Network events would show up here if a call had taken the ordinary route.
    EXPECT_THAT(AnalyticsEvents(), Each(StartsWith("Login")));
    EXPECT_THAT(TakeErrors(), Each("adsCountdown not found"));
}

TEST_F(FakeMode, AnswersInTheNextFrameAndPassesItsErrorsOn) {
    // An unknown path still counts as a success, with an empty text, and its answer is held back
    // until the next frame.
    const auto unknown = RavloHttpSupport::SendRequest("/api/v1/shop", "GET", "");
    EXPECT_FALSE(unknown.IsDone());
    RunFrames(1);
    EXPECT_EQ(unknown.Result().result, HttpResult::Success);
    EXPECT_EQ(unknown.Result().text, "");
    // The body is an array, not an object. The exception has to travel through the task to whoever
    // awaits it.
    EXPECT_THROWS_SAYING(Await(RavloHttpSupport::SendRequest("/api/v1/user", "PUT", "[]")), "expected an object");
}

TEST_F(FakeMode, TheLoginAnswerHasItsAgreedForm) {
    // An empty configuration must come out as {} in the answer, not as an empty string.
    RavloConfig::Instance()->gameConfig = "";
    std::string answer = *FakeServer::GetFakeUrl("/api/v1/user/login",
                                                 R"({"adsId":null,"gamePackageId":"p","deviceId":"d","platform":1})");
    // Cuts out the token before comparing. Base64url text of JSON that opens with {" starts with
    // "eyJ", which finds it; 265 is its whole length here, so a longer or shorter payload needs
    // another number.
    EXPECT_EQ(answer.erase(answer.find("eyJ"), 265),
              R"({"data":{"accessToken":"","timeExpired":"2027-04-28T09:31:01.003Z","gamePackageId":"p","gameId":0,)"
              R"("deviceId":"d","adsId":null,"platform":1,"gameConfig":{},"locked":false,"coin":0,"money":0,"exp":0,)"
              R"("levelMapCurrent":0,"gameData":null,"win":0,"lose":0,"_id":"66ab55d4e12cc9094ea96daa",)"
              R"("createdAt":"2024-08-01T09:31:00.922Z","lastLogin":"2024-08-01T09:31:01.003Z","__v":0,)"
              R"("id":"66ab55d4e12cc9094ea96daa"},"isSuccess":true,"statusCode":200,)"
              R"("success":{"code":"LOGIN_SUCCESS","message":"Login success "}})");
}

TEST_F(FakeMode, WritingEndpointsAddOrReplace) {
    // Each step is a path suffix, a body and the expected data. All steps act on one account, so
    // they can't be reordered: coin goes to 100, then 100 + 50 = 150; the step with the empty
    // suffix sets it to 1, and the next gives 1 + 1 = 2. The level adds up too, 3 + 4 = 7. exp
    // already stands at 2 when the largest 32-bit int arrives, and the answer must not wrap round
    // to a negative number.
    const std::array<std::string, 3> steps[] = {
        {"/coin", R"({"coin":100})", R"({"coin":100})"},
        {"/coin", R"({"coin":50})", R"({"coin":150})"},
        {"", R"({"coin":1,"exp":2,"levelMapCurrent":3,"gameData":""})", "{}"},
        {"/coin", R"({"coin":1})", R"({"coin":2})"},
        {"/exp", R"({"exp":2147483647})", R"({"exp":2147483647})"},
        {"/level-map-current", R"({"levelMapCurrent":4})", R"({"levelMapCurrent":7})"},
        {"/win-lose", R"({"result":false})", R"({"win":0,"lose":1})"},
        {"/sync", R"({"gameData":"eA=="})", "{}"},
        {"/money", R"({"money":5})", "0"},
        {"/reward/received", "", R"({"coin":1,"money":701})"},
    };
    for (const auto& [path, body, data] : steps)
        EXPECT_EQ(FakeServer::GetFakeUrl("/api/v1/user" + path, body),
                  R"({"data":)" + data +
                      R"(,"isSuccess":true,"statusCode":200,)"
                      R"("success":{"code":"UPDATE_SUCCESS","message":"Update success."}})");
}

} // namespace
} // namespace Ravlo
