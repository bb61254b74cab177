/*
 * Sends the SDK's HTTP requests with a bearer token kept in static state, and watches the
 * connection. The task form of SendRequest first sees to the token, then runs SendRequestRoutine
 * on the instance; the form with handlers goes to that routine directly. The routine answers from
 * FakeServer when the settings say so, and otherwise sends over the network, repeating after a 401
 * while resends are left. OnCreate has to run first, since it sets the instance and the addresses
 * that these calls use.
 */
#include "RavloSDK/Networld/RavloHttpSupport.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Statics.h"
#include "Engine/Net/Http.h"
#include "RavloSDK/Modules/FakeServer.h"
#include "RavloSDK/Modules/JwtUtility.h"
#include "RavloSDK/Modules/RavloConfig.h"
#include "RavloSDK/Modules/RavloConstants.h"
#include "RavloSDK/Modules/RavloSupport.h"
#include "RavloSDK/Networld/MaskTokens.h"

namespace Ravlo {
namespace {

constexpr int Unauthorized = 401;
constexpr double ProbeTimeout = 5;
constexpr double ProbeInterval = 5;

struct State {
    Ref<RavloHttpSupport> instance;
    std::string token;
};

/// Whether to send a request again that was answered 401. The login is not sent again itself, or each 401 would lead
/// to another login without end; whatever comes of that, it goes on. Any other request goes again only once logged in.
Task<bool> LogInAgain(bool isLogin) {
    if (!isLogin) co_return co_await RavloLoginSupport::LogInAgain();
    try {
        co_await RavloLoginSupport::LoginUser(/*resends=*/0);
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
    }
    co_return true;
}

bool IsLogin(std::string_view url) {
    return url == RavloConstants::Http::Login;
}

// Only the logged copy is masked; the caller gets the text whole.
WebRequest Delivered(HttpResult result, std::string text) {
    if (RavloConfig::Settings().isDebugMode) Log::Info("{}", MaskTokens(text));
    return {.result = result, .text = std::move(text)};
}

} // namespace

void RavloHttpSupport::Describe(TypeBuilder<RavloHttpSupport>& type) {
    type.Field("DomainGameConfig", &RavloHttpSupport::DomainGameConfig);
}

Ref<RavloHttpSupport> RavloHttpSupport::Instance() {
    return Static<State>().instance;
}

const std::string& RavloHttpSupport::Token() {
    return Static<State>().token;
}

void RavloHttpSupport::SetToken(std::string token) {
    Static<State>().token = std::move(token);
}

void RavloHttpSupport::OnCreate() {
    Static<State>().instance = this;
    // Starting from connected, the first probe raises an event only if it fails.
    isInternetConnected = true;

    const DomainConfigData addresses = DomainGameConfig ? DomainGameConfig->DomainConfig() : DomainConfigData();
    domain = addresses.prdDomain.value_or(std::string(prd_domain));
    // The fallback is built from domain, so domain must be set before it.
    probeAddress = addresses.probePage.value_or(domain + "/");
}

Task<WebRequest> RavloHttpSupport::SendRequest(std::string url, std::string method, std::string jsonData, int timeout,
                                               int resends) {
    co_await RefreshToken(IsLogin(url));
    co_return co_await Instance()->SendRequestRoutine(std::move(url), std::move(method), std::move(jsonData), timeout,
                                                      resends);
}

Routine RavloHttpSupport::SendRequest(std::string url, std::string method, std::string jsonData, Handler onSuccess,
                                      Handler onFail, int timeout) {
    const WebRequest request =
        co_await SendRequestRoutine(std::move(url), std::move(method), std::move(jsonData), timeout, MaxResends);
    (request.IsError() ? onFail : onSuccess)(request);
}

Task<> RavloHttpSupport::RefreshToken(bool isLogin) {
    bool isExpired = false;
    // isExpired stays false when the check throws, so a token that can't be judged is kept and
    // sent.
    Guarded([&] { isExpired = !Token().empty() && JwtUtility::IsTokenExpired(Token()); });
    if (isExpired) {
        Log::Info("Token Expired");
        // An empty token is what lets the condition below start a new login.
        SetToken({});
    }
    // Without a token the request would only be turned away. The game's own login comes first.
    if (Token().empty() && !isLogin && RavloLoginSupport::User()) co_await RavloLoginSupport::LogInAgain();
}

Task<WebRequest> RavloHttpSupport::SendRequestRoutine(std::string url, std::string method, std::string jsonData,
                                                      int timeout, int resends) {
    if (RavloConfig::Settings().isFakeServer) {
        // The wait keeps a fake answer from coming back within the same frame, so callers still
        // have to await it. A url without a fake answer gives success with empty text.
        co_await NextFrame();
        co_return Delivered(HttpResult::Success, FakeServer::GetFakeUrl(url, jsonData).value_or(""));
    }

    const std::string address = domain + url;
    // Each pass copies method and body, not moves them, because a later pass may need them again.
    // The header is built anew too, and so picks up the token that a login has just set.
    while (true) {
        HttpResponse response = co_await Http::Send({
            .method = method,
            .url = address,
            .headers = {{"Authorization", "Bearer " + Token()}, {"Content-Type", "application/json"}},
            .body = jsonData,
            .timeout = static_cast<double>(timeout),
        });

        const WebRequest failure{.result = response.result, .error = response.error};
        if (!failure.IsError()) {
            RavloSupport::Analytics().LogEvent("Network", "Success", "Url: " + address);
            co_return Delivered(response.result, std::move(response.body));
        }

        RavloSupport::Analytics().LogEvent("Network", "Error", "Url: " + address);
        RavloSupport::Analytics().LogEvent("Network", "Error", "Error: " + failure.error);
        // The order matters: an error other than 401 uses up no resend, and no login is tried once
        // none is left. With resends at 1, the first 401 lowers it to 0 and logs in; a second 401
        // finds 0 and is returned as the failure.
        const bool sendsAgain = response.status == Unauthorized && resends-- > 0 && co_await LogInAgain(IsLogin(url));
        if (!sendsAgain) {
            if (failure.error == "Request timeout")
                Log::Error("Error: Request timeout");
            else
                Log::Error("Error: {}{}", failure.error, address);
            co_return failure;
        }
    }
}

// A single probe for the caller, which neither touches isInternetConnected nor raises the events.
Task<bool> RavloHttpSupport::CheckInternetConnection() {
    const HttpResponse response = co_await Http::Send(
        {.method = "HEAD", .url = Instance()->probeAddress, .timeout = ProbeTimeout, .redirectLimit = 1});
    co_return response.result == HttpResult::Success;
}

Routine RavloHttpSupport::CheckInternet() {
    while (true) {
        const HttpResponse response = co_await Http::Send({.url = probeAddress});
        // Events mark changes, not probes: results of good, bad, bad, good raise one disconnect
        // and one connect. The flag is updated after the handlers, so during them it still holds
        // the former state.
        if (const bool isConnected = response.error.empty(); isConnected != isInternetConnected) {
            (isConnected ? onInternetConnected : onInternetDisconnected)();
            isInternetConnected = isConnected;
        }
        // Real time, since a pause on disconnect stops game time and the probe that notices the
        // return would never come.
        co_await RealSeconds(ProbeInterval);
    }
}

} // namespace Ravlo
