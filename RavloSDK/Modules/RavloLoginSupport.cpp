#include "RavloSDK/Modules/RavloLoginSupport.h"

#include "Engine/Core/Application.h"
#include "Engine/Core/Statics.h"
#include "RavloSDK/Modules/AdvertiseIdManager.h"
#include "RavloSDK/Modules/JwtUtility.h"
#include "RavloSDK/Modules/RavloConfig.h"
#include "RavloSDK/Modules/RavloConstants.h"
#include "RavloSDK/Modules/RavloSupport.h"
#include "RavloSDK/Modules/ServerAnswer.h"
#include "RavloSDK/Networld/RavloHttpSupport.h"
#include "Services/IDevice.h"

namespace Ravlo {
namespace {

struct State {
    AdMode adMode = AdMode::IronSource;
    bool isLoggeds = false;
    std::unique_ptr<RavloUser> _userInfo;
};

std::string LoginBody(const std::optional<std::string>& adsId) {
    return JsonObject()
        .Add("adsId", adsId)
        .Add("gamePackageId", Application::Identifier())
        .Add("deviceId", Service<Services::IDevice>().UniqueId())
        .Add("platform", Platform::Android)
        .Add("version", RavloConfig::Settings().version)
        .Add("adMode", RavloLoginSupport::adMode() == AdMode::Admob)
        .Text();
}

void GoOnline(const ServerAnswer& answer) {
    // The account reports a missing user object as it does any other that it cannot load.
    const JsonNode data = answer.Data().value_or(JsonNode::Parse("null", "The user object"));
    State& state = Static<State>();
    if (state._userInfo)
        state._userInfo->LoadUser(data);
    else
        state._userInfo = std::make_unique<RavloUser>(data);
    state.isLoggeds = true;
}

void GoOffline() {
    State& state = Static<State>();
    if (!state._userInfo) state._userInfo = std::make_unique<RavloUser>();
    state.isLoggeds = false;
}

} // namespace

Task<RavloResultRequest> RavloLoginSupport::LoginAsync() {
    const RavloResultRequest result = co_await LoginUser();
    RavloSupport::Analytics().LogEvent("Login", result.isSuccess ? "Login Success" : "Login Fail", 1);
    co_return result;
}

Task<RavloResultRequest> RavloLoginSupport::LoginUser(int resends) {
    const std::optional<std::string> adsId = co_await GetAdsID();
    SetAdMode(AdMode::Admob);
    const WebRequest request = co_await RavloHttpSupport::SendRequest(RavloConstants::Http::Login, "POST",
                                                                      LoginBody(adsId), DefaultTimeout, resends);
    if (request.IsError()) GoOffline();

    const ServerAnswer answer = ServerAnswer::Of(request);
    if (answer.result.isSuccess) {
        RavloHttpSupport::SetToken((*answer.envelope)["data"]["accessToken"].String());
        GoOnline(answer);
        RavloSupport::Init();
    }
    co_return answer.result;
}

Task<RavloResultRequest> RavloLoginSupport::LoadUser() {
    if (RavloHttpSupport::Token().empty()) co_return RavloResultRequest::CreateResultFail("No Token");
    if (JwtUtility::IsTokenExpired(RavloHttpSupport::Token())) {
        RavloHttpSupport::SetToken({});
        co_return RavloResultRequest::CreateResultFail("Token Expired");
    }

    const ServerAnswer answer = co_await CallServer("GET", RavloConstants::Http::Info);
    if (answer.result.isSuccess) GoOnline(answer);
    co_return answer.result;
}

Task<std::optional<std::string>> RavloLoginSupport::GetAdsID() {
    co_return co_await AdvertiseIdManager::Instance()->GetAdvertisingIdForAndroid();
}

Ref<RavloUser> RavloLoginSupport::User() {
    return Static<State>()._userInfo.get();
}

bool RavloLoginSupport::IsLoggeds() {
    return Static<State>().isLoggeds;
}

AdMode RavloLoginSupport::adMode() {
    return Static<State>().adMode;
}

void RavloLoginSupport::SetAdMode(AdMode mode) {
    Static<State>().adMode = mode;
}

} // namespace Ravlo
