#pragma once

#include "Engine/Core/JsonObject.h"
#include "Engine/Core/Reflection.h"
#include "RavloSDK/Namespace.h"

/// The shapes of the fake server's answers. Dates are ISO 8601 texts.
namespace Ravlo::Fake {

struct Success {
    static void Describe(TypeBuilder<Success>& type) {
        type.Field("code", &Success::code).Field("message", &Success::message);
    }

    std::string code;
    std::string message;
};

/// The user object.
struct Data {
    static void Describe(TypeBuilder<Data>& type) {
        type.Field("accessToken", &Data::accessToken)
            .Field("timeExpired", &Data::timeExpired)
            .Field("gamePackageId", &Data::gamePackageId)
            .Field("gameId", &Data::gameId)
            .Field("deviceId", &Data::deviceId)
            .Field("adsId", &Data::adsId)
            .Field("platform", &Data::platform)
            .Field("gameConfig", &Data::gameConfig)
            .Field("locked", &Data::locked)
            .Field("coin", &Data::coin)
            .Field("money", &Data::money)
            .Field("exp", &Data::exp)
            .Field("levelMapCurrent", &Data::levelMapCurrent)
            .Field("gameData", &Data::gameData)
            .Field("win", &Data::win)
            .Field("lose", &Data::lose)
            .Field("_id", &Data::_id)
            .Field("createdAt", &Data::createdAt)
            .Field("lastLogin", &Data::lastLogin)
            .Field("__v", &Data::v)
            .Field("id", &Data::id);
    }

    std::string accessToken;
    std::string timeExpired;
    std::optional<std::string> gamePackageId;
    int gameId = 0;
    std::optional<std::string> deviceId;
    std::optional<std::string> adsId;
    int platform = 0;
    JsonObject gameConfig;
    bool locked = false;
    int coin = 0;
    int money = 0;
    int exp = 0;
    int levelMapCurrent = 0;
    std::optional<std::string> gameData;
    int win = 0;
    int lose = 0;
    std::string _id;
    std::string createdAt;
    std::string lastLogin;
    int v = 0;
    std::string id;
};

/// The envelope.
template <class Payload>
struct JsonResponse {
    static void Describe(TypeBuilder<JsonResponse>& type) {
        type.Field("data", &JsonResponse::data)
            .Field("isSuccess", &JsonResponse::isSuccess)
            .Field("statusCode", &JsonResponse::statusCode)
            .Field("success", &JsonResponse::success);
    }

    Payload data;
    bool isSuccess = true;
    int statusCode = 200;
    Success success;
};

// What a sample game configuration and sample network settings hold.

struct JsonArr {
    int level = 0;
    int hp = 0;
};

struct JsonItem2 {
    int number1 = 0;
    double number2 = 0;
};

struct TapJoy {
    std::string key;
};

struct IronSource2 {
    std::string banner;
    std::string interstitial;
    std::string reward;
};

} // namespace Ravlo::Fake
