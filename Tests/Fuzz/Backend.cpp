// The back-end's request handler, fed a few requests in a row to a back-end of its own, by a logged-in player. Each
// request is a byte that picks the endpoint, one that picks the authorization, and the body; a byte 0xFF ends it.
// Every request is answered with JSON, and the diamonds never go below zero.
#include "Backend/Protocol/Signature.h"
#include "Tests/Fuzz/BackendSession.h"

namespace {

struct Endpoint {
    const char* method;
    const char* path;
};

constexpr Endpoint Endpoints[] = {
    {"POST", "/api/v1/user/login"},
    {"GET", "/api/v1/user/info"},
    {"PUT", "/api/v1/user"},
    {"GET", "/api/v1/user/money"},
    {"PUT", "/api/v1/user/money"},
    {"PUT", "/api/v1/user/win-lose"},
    {"PUT", "/api/v1/user/type-ads"},
    {"GET", "/api/v1/user/reward"},
    {"POST", "/api/v1/user/reward/received"},
    {"POST", "/api/v1/user/ads/cl-tr"},
    {"POST", "/api/v1/user/ads/cl-tr-show-ads"},
    {"PUT", "/api/v1/user/tapjoy-click"},
    {"PUT", "/api/v1/user/fyber-click"},
    {"GET", "/api/v1/shop"},
    {"POST", "/api/v1/shop/verify"},
    {"POST", "/api/v1/partner/view"},
    {"POST", "/api/v1/partner/offer"},
    {"GET", "/"},
};

std::string Authorization(std::uint8_t choice, const Fuzz::BackendSession& session, const Endpoint& endpoint,
                          std::string_view body) {
    switch (choice % 4) {
    case 0: return "Bearer " + session.token;
    case 1: return "Signature " + Backend::Sign("secret", std::string(endpoint.path) + "\n" + std::string(body));
    case 2: return "";
    default: return "Bearer " + std::string(body);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fuzz::BackendSession session;
    std::string_view input(reinterpret_cast<const char*>(data), size);
    while (input.size() >= 2) {
        const Endpoint& endpoint = Endpoints[static_cast<std::uint8_t>(input[0]) % std::size(Endpoints)];
        const std::uint8_t authorization = static_cast<std::uint8_t>(input[1]);
        input.remove_prefix(2);
        const std::string_view body = input.substr(0, input.find('\xFF'));
        input.remove_prefix(std::min(input.size(), body.size() + 1));
        session.Ask(endpoint.method, endpoint.path, Authorization(authorization, session, endpoint, body),
                    std::string(body));
    }

    const nlohmann::json user = session.Ask("GET", "/api/v1/user/info", "Bearer " + session.token, "")["data"];
    Fuzz::Expect(user.is_object(), "the player's account is still there");
    Fuzz::Expect(!user["money"].is_number() || user["money"] >= 0, "no balance of diamonds goes below zero");
    return 0;
}
