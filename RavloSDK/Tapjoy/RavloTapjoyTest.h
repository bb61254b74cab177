#pragma once

#include "Engine/Core/Reflection.h"
#include "Engine/Scene/Component.h"
#include "Engine/Tasks/Task.h"
#include "RavloSDK/Namespace.h"

namespace Ravlo {

/// A panel for trying the Tapjoy offerwall by hand.
class RavloTapjoyTest final : public Component {
public:
    static void Describe(TypeBuilder<RavloTapjoyTest>& type);

    Task<> Login();
    Task<> ShowOfferWall();
};

} // namespace Ravlo
