#pragma once

#include "Backend/Clock.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace Backend {

/// Issues and checks access tokens: JSON Web Tokens under HS256, with the claims "sub" and "exp".
class Tokens {
public:
    explicit Tokens(std::string secret) : secret(std::move(secret)) {}

    std::string Issue(const std::string& accountId, Time expiry) const;

    /// The id of the account, unless the token is forged or the second of its expiry is over.
    std::optional<std::string> Holder(std::string_view token, Time now) const;

private:
    std::string secret;
};

} // namespace Backend
