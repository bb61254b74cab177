#pragma once

#include "Engine/Net/HttpResponse.h"
#include "RavloSDK/Namespace.h"

namespace Ravlo {

/// In seconds.
constexpr int DefaultTimeout = 20;

/// How often a request that is answered 401 is sent again, each time after a new login.
constexpr int MaxResends = 2;

/// The outcome of one request to the back-end.
struct WebRequest {
    bool IsError() const { return result == HttpResult::ConnectionError || result == HttpResult::ProtocolError; }

    HttpResult result = HttpResult::InProgress;
    /// The answer's body. Empty after an error, even one that came with a body.
    std::string text;
    /// Set only after an error.
    std::string error;
};

} // namespace Ravlo
