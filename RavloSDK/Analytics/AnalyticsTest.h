#pragma once

#include "Engine/Core/Reflection.h"
#include "Engine/Scene/Component.h"
#include "Engine/Tasks/Task.h"
#include "RavloSDK/Namespace.h"

namespace Ravlo {

/// A panel for trying analytics by hand.
class AnalyticsTest final : public Component {
public:
    static void Describe(TypeBuilder<AnalyticsTest>& type);

    /// Logs in, which logs its own "Login" event, and then logs one more.
    Task<> SendEvent();
};

} // namespace Ravlo
