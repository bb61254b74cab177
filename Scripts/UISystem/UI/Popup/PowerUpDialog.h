#pragma once

#include "Scripts/Config/UpgradeConfig.h"
#include "Scripts/UISystem/StandardScreen.h"

namespace Borvane {

class PowerUpNode;

/// Sells levels of the power-ups for coins, one row for each that can be upgraded.
class PowerUpDialog final : public StandardScreen {
public:
    static void Describe(TypeBuilder<PowerUpDialog>& type);

    /// Takes no parameters.
    Task<> Init(Parameters parameters) override;
    /// Waits two frames.
    Task<> Show() override;

    Task<> OnClickButtonCLose();
    /// Buys one level when the coins suffice, and otherwise offers the shop.
    Task<> OnClickUpgrade(Ref<PowerUpNode> node, ePowerUpType type, int cost);

private:
    std::vector<Ref<PowerUpNode>> powerUpNodes;
};

} // namespace Borvane
