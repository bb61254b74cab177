#pragma once

#include "Engine/Assets/Assets.h"
#include "RavloSDK/Namespace.h"

namespace Ravlo {

/// The SDK's settings.
struct RavloConfig {
    static void Describe(TypeBuilder<RavloConfig>& type);

    /// The asset "RavloConfig", or null when there is none.
    static Asset<RavloConfig> Instance();
    /// The asset "RavloConfig", or the defaults when there is none, so that a build without it still runs.
    static RavloConfig& Settings();

    /// Sent at login.
    std::string version = "1.0.0";
    /// Logs every answer of the back-end.
    bool isDebugMode = false;
    /// Has the FakeServer answer every request.
    bool isFakeServer = false;
    /// The game configuration that the FakeServer hands out, as JSON text.
    std::string gameConfig;
};

} // namespace Ravlo
