#pragma once

#include "Engine/Core/Callback.h"
#include "Engine/Tasks/Task.h"
#include "Engine/UI/Label.h"
#include "Scripts/Config/UpgradeConfig.h"

namespace Borvane {

/// One power-up's row: its level, its value, what the next level adds and costs, and the button that buys it.
class PowerUpNode final : public Component {
public:
    static void Describe(TypeBuilder<PowerUpNode>& type);

    /// Takes the row, its power-up and the cost of its next level.
    using BuyAction = Callback<Ref<PowerUpNode>, ePowerUpType, int>;

    ePowerUpType PowerUpType() const { return powerUpType; }

    void DoInitialize(BuyAction buyAction);
    /// Reads the saved level and the power-up's table. The mask covers the button at the top level, and while the
    /// coins are short of the next level's cost.
    void ReloadUI();
    /// Offers the next level to the buy action; at the top level, says that there is none.
    Task<> OnClickButtonUpgrade();

private:
    ePowerUpType powerUpType = ePowerUpType::AdditionalComboLimit;
    Ref<Label> levelText;
    Ref<Label> defaultValueText;
    Ref<Label> powerUpValueText;
    Ref<Label> costText;
    Ref<SceneObject> grayscaleMask;

    UpgradeData current;
    std::optional<UpgradeData> next;
    BuyAction buyCallback;
};

} // namespace Borvane
