/*
 * Lets tests talk to the back-end as a client does, by calling its handler directly instead of a
 * server. Login keeps the token, Send attaches it to every request, and Ask, User and Money go
 * through Send. Start replaces the back-end but not the token, so a test logs in again unless the
 * old token is what it examines. The time stands still until a test changes the clock.
 */
#pragma once

#include "Backend/Handler.h"
#include "Backend/Protocol/Json.h"
#include "Backend/Protocol/Signature.h"
#include "Tests/Host/TempFolder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>

namespace Backend {

using namespace std::chrono_literals;

using Testing::TempFolder;

// A complete login, in which the changes replace fields by name: {{"deviceId", "d2"}} gives the
// same body for another device.
inline Json LoginBody(const Json& changes = Json::object()) {
    Json body = {{"adsId", "ads-1"},   {"gamePackageId", "com.example.game"},
                 {"deviceId", "d1"},   {"platform", 0},
                 {"version", "1.0.0"}, {"adMode", true}};
    body.update(changes);
    return body;
}

inline Json SaveBody(const Json& changes = Json::object()) {
    Json body = {{"coin", 7}, {"exp", 8}, {"levelMapCurrent", 9}, {"highRecord", 50}, {"gameData", "e30="}};
    body.update(changes);
    return body;
}

/// A player who is logged in to a back-end in memory, on a clock that the test moves.
class Client : public testing::Test {
protected:
    Client() {
        Start(R"({"sharedKey": "secret", "tokenLifetime": 1000, "newAccount": {"money": 100},
                  "rewards": {"shop": 5, "interstitial": 10}, "cooldowns": {"gameplayCD": 30}})");
        Login();
    }

    void Start(std::string_view settings, const std::filesystem::path& folder = {}) {
        // Destroys the old back-end before it builds the new one, so a restart on the same folder
        // doesn't have both open at once. The clock reads the member through this, so a test's
        // change of it takes effect at the next request.
        handler.emplace(folder, Settings(settings), [this] { return now; });
    }

    Json Login(const Json& changes = Json::object()) {
        Json user = Ask("POST", "/user/login", LoginBody(changes))["data"];
        token = user["accessToken"];
        return user;
    }

    Response Send(const std::string& method, const std::string& path, const std::string& body = "") {
        return handler->Handle({method, "/api/v1" + path, "Bearer " + token, body});
    }

    /// The envelope of an answer that must come as 200.
    Json Ask(const std::string& method, const std::string& path, const Json& body = nullptr) {
        // No body must be sent as empty text, since dumping a null value would send the word
        // "null".
        const Response response = Send(method, path, body.is_null() ? "" : body.dump());
        EXPECT_EQ(response.status, 200) << response.body;
        return Json::parse(response.body);
    }

    /// The code of the answer to a partner's signed report.
    std::string Report(const std::string& kind, const Json& body) {
        const std::string path = "/api/v1/partner/" + kind;
        // The signature covers the full path, a line break and the body, so a report signed for
        // one kind doesn't hold for another. The text sent must be the same as the text signed.
        const std::string signature = Sign(handler->SharedKey(), path + "\n" + body.dump());
        return Json::parse(
            handler->Handle({"POST", path, "Signature " + signature, body.dump()}).body)["success"]["code"];
    }

    Json User() { return Ask("GET", "/user/info")["data"]; }
    Json Money() { return Ask("GET", "/user/money")["data"]; }

    Time now{1'700'000'000s};
    std::optional<Handler> handler;
    std::string token;
};

} // namespace Backend
