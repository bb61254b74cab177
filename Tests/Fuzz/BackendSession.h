#pragma once

#include "Backend/Handler.h"
#include "Tests/Fuzz/Expect.h"

#include <nlohmann/json.hpp>

namespace Fuzz {

/// A back-end in memory, on a clock that stands still, and a player logged in to it.
struct BackendSession {
    BackendSession() {
        const nlohmann::json login = {{"adsId", "ads-1"},   {"gamePackageId", "com.ravlo.fuzz"},
                                      {"deviceId", "d1"},   {"platform", 0},
                                      {"version", "1.0.0"}, {"adMode", true}};
        const Backend::Response answer = handler.Handle({"POST", "/api/v1/user/login", "", login.dump()});
        token = nlohmann::json::parse(answer.body)["data"]["accessToken"];
    }

    /// The envelope of the answer, which must be JSON whatever the request was.
    nlohmann::json Ask(std::string method, std::string path, std::string authorization, std::string body) {
        const Backend::Response answer =
            handler.Handle({std::move(method), std::move(path), std::move(authorization), std::move(body)});
        if (answer.status < 200 || answer.status > 599) Broken("every answer has a status");
        try {
            return nlohmann::json::parse(answer.body);
        } catch (const nlohmann::json::exception&) {
            Broken("every answer is JSON");
        }
    }

    Backend::Handler handler{{}, Backend::Settings(R"({"sharedKey": "secret"})"), [] {
                                 return Backend::Time(std::chrono::seconds(1'700'000'000));
                             }};
    std::string token;
};

} // namespace Fuzz
