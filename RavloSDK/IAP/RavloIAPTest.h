#pragma once

#include "Engine/Core/Reflection.h"
#include "Engine/Scene/Component.h"
#include "Engine/Tasks/Task.h"
#include "RavloSDK/IAP/RavloIAPResult.h"
#include "RavloSDK/Namespace.h"

namespace Ravlo {

/// A panel for trying purchases by hand. Before its first frame it logs in and registers the back-end's products with
/// the store.
class RavloIAPTest final : public Component {
public:
    static void Describe(TypeBuilder<RavloIAPTest>& type);

    Task<> Purchase(std::string id);
    void OnPurchaseResult(const RavloIAPResult& resp);

private:
    void OnStart() override;
    Task<> Prepare();
};

} // namespace Ravlo
