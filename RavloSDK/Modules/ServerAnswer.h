#pragma once

#include "Engine/Tasks/Task.h"
#include "RavloSDK/Modules/RavloResultRequest.h"
#include "RavloSDK/Networld/WebRequest.h"

namespace Ravlo {

/// What came of a request, with its envelope opened.
struct ServerAnswer {
    /// Throws when a delivered answer is no envelope.
    static ServerAnswer Of(const WebRequest& request);

    /// The envelope's "data", unless that is absent or null.
    std::optional<JsonNode> Data() const;

    /// What the envelope says, or else a failure with the transport's error text.
    RavloResultRequest result;
    /// None unless the transport succeeded.
    std::optional<JsonNode> envelope;
};

/// Sends a request to the back-end and opens the answer.
Task<ServerAnswer> CallServer(std::string method, std::string path, std::string body = {},
                              int timeout = DefaultTimeout);

} // namespace Ravlo
