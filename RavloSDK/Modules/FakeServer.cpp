#include "RavloSDK/Modules/FakeServer.h"

#include "Engine/Core/Application.h"
#include "Engine/Core/Saturating.h"
#include "Engine/Core/Statics.h"
#include "RavloSDK/Modules/AnswerMembers.h"
#include "RavloSDK/Modules/DataSave.h"
#include "RavloSDK/Modules/FakeServerRecords.h"
#include "RavloSDK/Modules/RavloConfig.h"
#include "RavloSDK/Modules/RavloConstants.h"
#include "Services/IDevice.h"

namespace Ravlo {
namespace {

namespace Paths = RavloConstants::Http;

/// It opens nothing, and expires in the year 3000.
constexpr const char* SampleToken =
    "eyJhbGciOiJIUzI1NiIsInR5cCI6IkpXVCJ9.eyJpZCI6IjY2YWI1NWQ0ZTEyY2M5MDk0ZWE5NmRhYSIsImRldmljZUlkIjoic2FtcGxlLWRldmlj"
    "ZSIsImdhbWVQYWNrYWdlSWQiOiJjb20ucmF2bG8uc2FtcGxlLm9mZmxpbmUiLCJpYXQiOjE3MjI1MDQ2NjEsImV4cCI6MzI1MDM2ODAwMDB9."
    "IzxhcHwqUinevODYHQEWeh1gjwboTps-YxrI0NwN1KU";
constexpr const char* SampleAccountId = "66ab55d4e12cc9094ea96daa";

JsonNode Body(std::string_view json) {
    return JsonNode::Parse(json, "The request to the fake server");
}

template <class Payload>
std::string Answer(Payload data, Fake::Success success) {
    return ToJson(Fake::JsonResponse<Payload>{.data = std::move(data), .success = std::move(success)});
}

template <class Payload = JsonObject>
std::string Updated(Payload data = {}) {
    return Answer(std::move(data), {"UPDATE_SUCCESS", "Update success."});
}

int Increase(std::string_view key, int amount) {
    const int total = SaturatingAdd(DataSave::GetInt(key), amount);
    DataSave::SetInt(key, total);
    return total;
}

std::string AddTo(std::string_view key, std::string_view member, std::string_view json) {
    return Updated(JsonObject().Add(member, Increase(key, MemberOf<int>(Body(json), member))));
}

JsonObject GameConfig() {
    const std::string text = RavloConfig::Settings().gameConfig;
    return text.empty() ? JsonObject() : ReadAs<JsonObject>(JsonNode::Parse(text, "RavloConfig: gameConfig"));
}

std::string Login(std::string_view json) {
    using Text = std::optional<std::string>;
    const JsonNode body = Body(json);
    Fake::Data user{.accessToken = SampleToken,
                    .timeExpired = "2027-04-28T09:31:01.003Z",
                    .gamePackageId = MemberOf<Text>(body, "gamePackageId"),
                    .deviceId = MemberOf<Text>(body, "deviceId"),
                    .adsId = MemberOf<Text>(body, "adsId"),
                    .platform = MemberOf<int>(body, "platform"),
                    .gameConfig = GameConfig(),
                    .coin = DataSave::GetInt("__coin"),
                    .money = DataSave::GetInt("__money"),
                    .exp = DataSave::GetInt("__exp"),
                    .levelMapCurrent = DataSave::GetInt("__levelMapCurrent"),
                    .gameData = DataSave::Find("__gameData"),
                    .win = DataSave::GetInt("__win"),
                    .lose = DataSave::GetInt("__lose"),
                    ._id = SampleAccountId,
                    .createdAt = "2024-08-01T09:31:00.922Z",
                    .lastLogin = "2024-08-01T09:31:01.003Z",
                    .id = SampleAccountId};
    return Answer(std::move(user), {"LOGIN_SUCCESS", "Login success "});
}

std::string UserInfo(std::string_view) {
    return Login(JsonObject()
                     .Add("adsId", "1defsf")
                     .Add("gamePackageId", Application::Identifier())
                     .Add("deviceId", Service<Services::IDevice>().UniqueId())
                     .Add("platform", 0)
                     .Text());
}

std::string SetData(std::string_view json) {
    DataSave::SetString("__gameData", MemberOf<std::string>(Body(json), "gameData"));
    return Updated();
}

std::string SetAll(std::string_view json) {
    const JsonNode body = Body(json);
    for (const std::string member : {"coin", "exp", "levelMapCurrent"})
        DataSave::SetInt("__" + member, MemberOf<int>(body, member));
    return SetData(json);
}

std::string AddCoin(std::string_view json) {
    return AddTo("__coin", "coin", json);
}

std::string AddExp(std::string_view json) {
    return AddTo("__exp", "exp", json);
}

std::string SetLevelCurMap(std::string_view json) {
    return AddTo("__levelMapCurrent", "levelMapCurrent", json);
}

/// This path also serves the reload of the balance, which expects a bare number.
std::string AddMoney(std::string_view) {
    return Updated(DataSave::GetInt("__money"));
}

std::string SetWinLose(std::string_view json) {
    Increase(MemberOf<bool>(Body(json), "result") ? "__win" : "__lose", 1);
    return Updated(JsonObject().Add("win", DataSave::GetInt("__win")).Add("lose", DataSave::GetInt("__lose")));
}

std::string GetRewar(std::string_view) {
    return Answer(JsonObject()
                      .Add("amount", 1)
                      .Add("isSuccess", true)
                      .Add("user", "66a9fbccf224ee151e6c428e")
                      .Add("id", "66aa0a0b9e003c04f151ce06"),
                  {"GET_SUCCESS", "Get data success."});
}

std::string Received(std::string_view) {
    return Updated(JsonObject().Add("coin", 1).Add("money", 701));
}

constexpr std::pair<std::string_view, std::string (*)(std::string_view json)> Routes[] = {
    {Paths::Login, Login},
    {Paths::Info, UserInfo},
    {Paths::User, SetAll},
    {Paths::SaveData, SetData},
    {Paths::Coin, AddCoin},
    {Paths::Exp, AddExp},
    {Paths::LevelMapCurrent, SetLevelCurMap},
    {Paths::Money, AddMoney},
    {Paths::WinLose, SetWinLose},
    {Paths::Reward, GetRewar},
    {Paths::Received, Received},
};

} // namespace

std::optional<std::string> FakeServer::GetFakeUrl(std::string_view url, std::string_view json) {
    for (const auto& [path, answer] : Routes)
        if (path == url) return answer(json);
    return std::nullopt;
}

} // namespace Ravlo
