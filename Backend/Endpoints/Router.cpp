/*
 * Turns one request into one answer. A fixed table maps a method and path to an endpoint and to
 * the kind of caller it admits. Answer settles probes and oversized bodies itself, then runs
 * Dispatch inside a database transaction. Dispatch finds the route, checks the caller, parses the
 * body and passes the endpoint a Call. Exceptions thrown on the way become 400 or 500 answers.
 */
#include "Backend/Endpoints/Router.h"

#include "Backend/Endpoints/Accounts.h"
#include "Backend/Endpoints/Rewards.h"
#include "Backend/Endpoints/Shop.h"
#include "Backend/Endpoints/Tracking.h"
#include "Backend/Protocol/Envelope.h"
#include "Backend/Protocol/Signature.h"
#include "Backend/Storage/Secret.h"

#include <nlohmann/json.hpp>

namespace Backend {

namespace {

namespace fs = std::filesystem;

enum class Caller { Anyone, Player, Partner };

struct Route {
    std::string_view method;
    std::string_view path;
    Caller caller;
    Response (*endpoint)(Call&);
};

constexpr Route Routes[] = {
    {"POST", "/api/v1/user/login", Caller::Anyone, Login},
    {"GET", "/api/v1/user/info", Caller::Player, GetUser},
    {"PUT", "/api/v1/user", Caller::Player, SaveUser},
    {"GET", "/api/v1/user/money", Caller::Player, GetMoney},
    {"PUT", "/api/v1/user/money", Caller::Player, ChangeMoney},
    {"PUT", "/api/v1/user/win-lose", Caller::Player, CountResult},
    {"PUT", "/api/v1/user/type-ads", Caller::Player, AnnounceView},
    {"GET", "/api/v1/user/reward", Caller::Player, CollectReward},
    {"POST", "/api/v1/user/reward/received", Caller::Player, AcknowledgeReward},
    {"POST", "/api/v1/user/ads/cl-tr", Caller::Player, TrackAdClick},
    {"POST", "/api/v1/user/ads/cl-tr-show-ads", Caller::Player, TrackAdShow},
    {"PUT", "/api/v1/user/tapjoy-click", Caller::Player, TrackTapjoy},
    {"PUT", "/api/v1/user/fyber-click", Caller::Player, TrackFyber},
    {"GET", "/api/v1/shop", Caller::Player, ListShop},
    {"POST", "/api/v1/shop/verify", Caller::Player, VerifyPurchase},
    {"POST", "/api/v1/partner/view", Caller::Partner, ReportView},
    {"POST", "/api/v1/partner/offer", Caller::Partner, CreditOffer},
};

// Both texts must match exactly: a known path with another method, or with a trailing slash, gives
// null and so a 404.
const Route* FindRoute(const Request& request) {
    for (const Route& route : Routes)
        if (route.method == request.method && route.path == request.path) return &route;
    return nullptr;
}

bool IsProbe(const Request& request) {
    return request.path == "/" && (request.method == "GET" || request.method == "HEAD");
}

/// Creates the folder if need be. Without a folder there is no file.
fs::path DataFile(const fs::path& folder, const char* name) {
    if (folder.empty()) return {};
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) throw std::system_error(error, folder.string());
    return folder / name;
}

} // namespace

Router::Router(const fs::path& dataFolder, Settings settings)
    : settings(std::move(settings)),
      tokens(KeptSecret(DataFile(dataFolder, "backend-token.key"))),
      database(DataFile(dataFolder, "backend.sqlite")) {
    // The parameter hides the member and has been moved from, hence the explicit this. Only an
    // empty key in the settings is replaced.
    if (SharedKey().empty()) this->settings.sharedKey = KeptSecret(DataFile(dataFolder, "backend-shared.key"));
}

Response Router::Answer(const Request& request, Time now, Changes changes) try {
    if (IsProbe(request)) return Found("Ravlo");
    if (request.body.size() > MaxBodySize) return Failed(413, "The body is too large.");

    Response response;
    database.Transact([&] {
        response = Dispatch(request, now);
        // The answer's status plays no part here: under Keep, what an endpoint wrote before it
        // returned a refusal is kept too.
        return changes == Changes::Keep;
    });
    return response;
} catch (const FieldError& error) {
    // FieldError is also a std::exception, so this handler must come first, or a bad field would
    // be answered 500.
    return Failed(400, error.what());
} catch (const std::exception& error) {
    return Failed(500, error.what());
}

Response Router::Dispatch(const Request& request, Time now) {
    const Route* route = FindRoute(request);
    if (!route) return Failed(404, "There is no such endpoint.");

    // Only a Player route looks for a token. The others get a blank Account, so the check below
    // cannot stop them.
    const std::optional<Account> account = route->caller == Caller::Player ? Bearer(request, now) : Account{};
    if (!account) return Failed(401, "The access token is missing, invalid or expired.");
    if (route->caller == Caller::Partner && !IsSignedByPartner(request))
        return Failed(401, "The signature is missing or invalid.");

    // Malformed text does not throw here: it parses to a discarded value, which gets the same 400
    // as a list. An empty body counts as an object without members.
    const Json body = request.body.empty() ? Json::object() : Json::parse(request.body, nullptr, false);
    if (!body.is_object()) return Failed(400, "The body must be a JSON object.");

    // Fields refers to the body without copying it, so the body must outlive the call.
    Call call{settings, tokens, database, now, Fields(body), *account};
    return route->endpoint(call);
}

std::optional<Account> Router::Bearer(const Request& request, Time now) const {
    constexpr std::string_view Scheme = "Bearer ";
    if (!request.authorization.starts_with(Scheme)) return std::nullopt;
    const std::optional<std::string> id = tokens.Holder(request.authorization.substr(Scheme.size()), now);
    return id ? database.FindAccount(*id) : std::nullopt;
}

bool Router::IsSignedByPartner(const Request& request) const {
    // The path is signed along with the body, so a signature for one partner endpoint does not fit
    // the other. The body counts byte for byte, as it was before parsing.
    return SameSignature(request.authorization, "Signature " + Sign(SharedKey(), request.path + "\n" + request.body));
}

} // namespace Backend
