#pragma once

#include "Engine/Runtime/Runtime.h"
#include "RavloSDK/Namespace.h"

#include <optional>
#include <string>

namespace Ravlo {

/// What an app decides at its start, in place of what the settings assets say.
struct SettingsOverrides {
    /// The back-end's base address, such as "http://127.0.0.1:40123".
    std::optional<std::string> backend;
    std::optional<bool> isDebugMode;
    std::optional<bool> isFakeServer;
};

/// Registers the SDK's components and its load hooks, so that it comes alive with Runtime::Launch. The Runtime must
/// have been provided with the interfaces of Services/ by then.
void Install(Runtime& runtime, const SettingsOverrides& overrides = {});

} // namespace Ravlo
