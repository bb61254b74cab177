#pragma once

#include "Engine/Tasks/Task.h"
#include "RavloSDK/Modules/RavloResultRequest.h"

namespace Ravlo {

/// A reward that the back-end has recorded.
class RavloReward final : public Tracked {
public:
    explicit RavloReward(const JsonNode& data);

    /// Reports the reward as received. The result has the coins that it gave, or else the experience.
    Task<RavloResultRequest> ReceivedAsync();

    std::string ToString() const;

    std::string id;
    int amount;
    bool isReceived;
    std::string user;
    bool isSuccess;
};

} // namespace Ravlo
