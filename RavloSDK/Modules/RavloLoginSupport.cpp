#include "RavloSDK/Modules/RavloLoginSupport.h"

#include "Engine/Core/Application.h"
#include "Engine/Core/Statics.h"
#include "Engine/Core/Time.h"
#include "Engine/Tasks/Wait.h"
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

/// The wait before a login again after two that failed in a row, doubled with each further failure up to the last,
/// in real seconds: the disconnect pause stops game time, and the connection comes back during it. One failure alone
/// may be bad luck, and is tried again at once.
constexpr double FirstRetry = 5;
constexpr double LastRetry = 60;

struct State {
    AdMode adMode = AdMode::IronSource;
    bool isLoggeds = false;
    std::unique_ptr<RavloUser> _userInfo;
    int loginsUnderWay = 0;
    /// Logins that failed in a row, and when LogInAgain may try the next.
    int failures = 0;
    double retryAt = 0;
};

void CountLogin(bool isSuccess) {
    State& state = Static<State>();
    state.failures = isSuccess ? 0 : state.failures + 1;
    const double wait = state.failures < 2 ? 0 : std::min(FirstRetry * std::exp2(state.failures - 2), LastRetry);
    state.retryAt = Time::Now(TimeBase::Real) + wait;
}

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

/// What the account had settled when the request was sent, if there was one.
std::optional<RavloUser::Settled> SettledSoFar() {
    const std::unique_ptr<RavloUser>& user = Static<State>()._userInfo;
    return user ? std::optional(user->SettledSoFar()) : std::nullopt;
}

void GoOnline(const ServerAnswer& answer, std::optional<RavloUser::Settled> sentAt) {
    // The account reports a missing user object as it does any other that it cannot load.
    const JsonNode data = answer.Data().value_or(JsonNode::Parse("null", "The user object"));
    State& state = Static<State>();
    if (state._userInfo)
        state._userInfo->LoadUser(data, sentAt);
    else
        state._userInfo = std::make_unique<RavloUser>(data);
    state.isLoggeds = true;
}

/// The game goes on with what the local store holds.
void KeepAnAccount() {
    State& state = Static<State>();
    if (!state._userInfo) state._userInfo = std::make_unique<RavloUser>();
}

void GoOffline() {
    KeepAnAccount();
    Static<State>().isLoggeds = false;
}

/// An answer that cannot be read fails the login like one that never came, but leaves the flag as it was.
ServerAnswer ReadLoginAnswer(const WebRequest& request) {
    try {
        ServerAnswer answer = ServerAnswer::Of(request);
        if (answer.result.isSuccess) RavloHttpSupport::SetToken((*answer.envelope)["data"]["accessToken"].String());
        return answer;
    } catch (...) {
        KeepAnAccount();
        throw;
    }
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
    ++Static<State>().loginsUnderWay;
    const std::optional<RavloUser::Settled> sentAt = SettledSoFar();
    WebRequest request;
    try {
        request = co_await RavloHttpSupport::SendRequest(RavloConstants::Http::Login, "POST", LoginBody(adsId),
                                                         DefaultTimeout, resends);
    } catch (...) {
        --Static<State>().loginsUnderWay;
        CountLogin(false);
        throw;
    }
    --Static<State>().loginsUnderWay;
    // Counted as failed until the answer has been read, which may throw.
    CountLogin(false);
    if (request.IsError()) GoOffline();

    const ServerAnswer answer = ReadLoginAnswer(request);
    if (answer.result.isSuccess) {
        GoOnline(answer, sentAt);
        CountLogin(true);
        RavloSupport::Init();
    }
    co_return answer.result;
}

Task<bool> RavloLoginSupport::LogInAgain() {
    if (Static<State>().loginsUnderWay > 0) {
        co_await Until([] { return Static<State>().loginsUnderWay == 0; });
    } else if (Time::Now(TimeBase::Real) >= Static<State>().retryAt) {
        try {
            co_await LoginUser(/*resends=*/0);
        } catch (const std::exception& error) {
            Log::Error("{}", error.what());
        }
    }
    co_return IsLoggeds() && !RavloHttpSupport::Token().empty();
}

Task<RavloResultRequest> RavloLoginSupport::LoadUser() {
    const bool isExpired = !RavloHttpSupport::Token().empty() && JwtUtility::IsTokenExpired(RavloHttpSupport::Token());
    if (isExpired) RavloHttpSupport::SetToken({});
    // A launch whose login failed would otherwise never log in: the game's own login comes first.
    if (RavloHttpSupport::Token().empty() && User()) co_await LogInAgain();
    if (RavloHttpSupport::Token().empty())
        co_return RavloResultRequest::CreateResultFail(isExpired ? "Token Expired" : "No Token");

    const std::optional<RavloUser::Settled> sentAt = SettledSoFar();
    const ServerAnswer answer = co_await CallServer("GET", RavloConstants::Http::Info);
    if (answer.result.isSuccess) GoOnline(answer, sentAt);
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
