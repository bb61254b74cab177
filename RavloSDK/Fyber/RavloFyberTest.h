#pragma once

#include "Engine/Core/Reflection.h"
#include "Engine/Scene/Component.h"
#include "Engine/Tasks/Task.h"
#include "RavloSDK/Namespace.h"

namespace Ravlo {

/// A panel for trying the Fyber offerwall by hand. Before its first frame it starts a login.
class RavloFyberTest final : public Component {
public:
    static void Describe(TypeBuilder<RavloFyberTest>& type);

    Task<> Show();

private:
    void OnStart() override;
};

} // namespace Ravlo
