#pragma once

#include "Engine/Core/JsonNode.h"
#include "RavloSDK/Namespace.h"

namespace Ravlo {

/// The outcome of one of the SDK's server operations.
struct RavloResultRequest {
    /// Reads an answer's envelope.
    static RavloResultRequest Parse(const JsonNode& envelope);
    static RavloResultRequest CreateResultSuccess() { return {.isSuccess = true}; }
    static RavloResultRequest CreateResultFail(const std::string& error) { return {.code = error, .message = error}; }

    std::string ToString() const;

    bool isSuccess = false;
    /// Such as "UPDATE_SUCCESS". After a failure of the transport both are its error text.
    std::string code;
    std::string message;
    /// -1 unless the operation reports them.
    int coin = -1;
    int exp = -1;
};

} // namespace Ravlo
