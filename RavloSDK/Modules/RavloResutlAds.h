#pragma once

#include "RavloSDK/Modules/FlagText.h"
#include "RavloSDK/Modules/RavloReward.h"

#include <fmt/core.h>

namespace Ravlo {

/// The outcome of showing a rewarded ad.
struct RavloResutlAds {
    static RavloResutlAds CreateResultSuccess() { return {.isSuccess = true}; }
    static RavloResutlAds CreateResultFail() { return {}; }

    std::string ToString() const {
        return fmt::format("AdResult {{ isSuccess = {}, rewards = [{}] }}", FlagText(isSuccess),
                           reward ? reward->ToString() : "null");
    }

    /// The show ended with a reward, and the back-end has confirmed it.
    bool isSuccess = false;
    std::shared_ptr<RavloReward> reward;
};

} // namespace Ravlo
