#include "Backend/Protocol/Tokens.h"

#include "Backend/Protocol/Signature.h"

#include <jwt/jwt.hpp>

namespace Backend {

namespace {

std::time_t UnixSeconds(Time time) {
    return std::chrono::system_clock::to_time_t(time);
}

std::string SignatureOf(std::string_view signedPart, const std::string& secret) {
    const std::string digest = jwt::HMACSign<jwt::algo::HS256>::sign(secret, signedPart).first;
    std::string text = jwt::base64_encode(digest.data(), digest.size());
    text.resize(jwt::base64_uri_encode(text.data(), text.size()));
    return text;
}

} // namespace

std::string Tokens::Issue(const std::string& accountId, Time expiry) const {
    jwt::jwt_object token{jwt::params::algorithm("HS256"), jwt::params::secret(secret)};
    return token.add_claim("sub", accountId).add_claim("exp", UnixSeconds(expiry)).signature();
}

std::optional<std::string> Tokens::Holder(std::string_view token, Time now) const {
    // The library's own check goes by the system's clock, and its decoder asserts on rubbish. So the signature is
    // checked first, and the decoder only ever sees a token of our making.
    const std::size_t dot = token.rfind('.');
    if (dot == std::string_view::npos) return std::nullopt;
    if (!SameSignature(token.substr(dot + 1), SignatureOf(token.substr(0, dot), secret))) return std::nullopt;

    // A token of another make, signed with a key that has leaked or by an older back-end, lacks a claim or has one of
    // another type: the library reads a missing claim past the end of its object.
    try {
        const jwt::jwt_object decoded =
            jwt::decode(token, jwt::params::algorithms({"HS256"}), jwt::params::verify(false));
        const jwt::jwt_payload& claims = decoded.payload();
        if (!claims.has_claim("exp") || !claims.has_claim("sub")) return std::nullopt;
        if (UnixSeconds(now) > claims.get_claim_value<std::time_t>("exp")) return std::nullopt;
        return claims.get_claim_value<std::string>("sub");
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

} // namespace Backend
