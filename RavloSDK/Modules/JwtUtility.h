#pragma once

#include "Engine/Core/JsonObject.h"
#include "RavloSDK/Namespace.h"

/// JSON Web Tokens. The SDK reads only a token's expiry, and leaves the signature to the back-end.
namespace Ravlo::JwtUtility {

/// Throws when the token is malformed or has no "exp".
bool IsTokenExpired(std::string_view jwt);

/// The payload's JSON text, or none when the token is not made of three parts. Throws when the payload is malformed.
std::optional<std::string> DecodeJwt(std::string_view token);

/// An HS256 token.
std::string EncodeJwt(const JsonObject& payload, std::string_view secret);
std::string CreateSignature(std::string_view stringToSign, std::string_view secret);

std::string Base64UrlEncode(std::string_view bytes);
std::string Base64UrlDecode(std::string text);

/// An id of this installation, kept in the preferences.
std::string GetDeviceId();

} // namespace Ravlo::JwtUtility
