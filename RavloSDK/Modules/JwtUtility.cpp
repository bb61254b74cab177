#include "RavloSDK/Modules/JwtUtility.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"
#include "Engine/Crypto/Base64.h"
#include "Engine/Crypto/Crypto.h"
#include "Engine/Crypto/Guid.h"
#include "Engine/Storage/Preferences.h"

namespace Ravlo::JwtUtility {
namespace {

JsonNode ParsePayload(std::string_view payload) {
    return JsonNode::Parse(payload, "The access token's payload");
}

} // namespace

bool IsTokenExpired(std::string_view jwt) {
    const std::int64_t expiry = ParsePayload(DecodeJwt(jwt).value_or(""))["exp"].Integer();
    return std::chrono::floor<std::chrono::seconds>(Time::UtcNow()).time_since_epoch().count() > expiry;
}

std::optional<std::string> DecodeJwt(std::string_view token) {
    if (std::ranges::count(token, '.') != 2) {
        Log::Error("Invalid JWT token");
        return std::nullopt;
    }
    const auto first = token.find('.') + 1;
    std::string payload = Base64UrlDecode(std::string(token.substr(first, token.rfind('.') - first)));
    ParsePayload(payload);
    return payload;
}

std::string EncodeJwt(const JsonObject& payload, std::string_view secret) {
    const std::string header = JsonObject().Add("alg", "HS256").Add("typ", "JWT").Text();
    const std::string stringToSign = Base64UrlEncode(header) + '.' + Base64UrlEncode(payload.Text());
    return stringToSign + '.' + CreateSignature(stringToSign, secret);
}

std::string CreateSignature(std::string_view stringToSign, std::string_view secret) {
    return Base64UrlEncode(HmacSha256(secret, stringToSign));
}

std::string Base64UrlEncode(std::string_view bytes) {
    std::string text = Base64::Encode(bytes);
    std::erase(text, '=');
    std::ranges::replace(text, '+', '-');
    std::ranges::replace(text, '/', '_');
    return text;
}

std::string Base64UrlDecode(std::string text) {
    std::ranges::replace(text, '-', '+');
    std::ranges::replace(text, '_', '/');
    if (const auto rest = text.size() % 4; rest >= 2) text.append(4 - rest, '=');
    return Base64::Decode(text);
}

std::string GetDeviceId() {
    constexpr std::string_view Key = "DeviceId";
    if (!Preferences::HasKey(Key)) {
        Preferences::SetString(Key, NewGuid());
        Preferences::Save();
    }
    return Preferences::GetString(Key);
}

} // namespace Ravlo::JwtUtility
