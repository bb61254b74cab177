#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Tasks/Task.h"
#include "RavloSDK/Namespace.h"

namespace Ravlo {

/// Reads the device's advertising id.
class AdvertiseIdManager final : public Component {
public:
    static Ref<AdvertiseIdManager> Instance();

    /// Asks the device afresh, since the player can reset the id. None when the device has none.
    Task<std::optional<std::string>> GetAdvertisingIdForAndroid();
    std::string GetAdvertisingIdForIos(std::string idfa) const { return idfa; }
};

} // namespace Ravlo
