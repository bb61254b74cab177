/*
 * Shows one power-up's level, value, next gain and price, and passes a click on to the owner's buy
 * action. ReloadUI reads the saved level and caches that level's row and the one above; the click
 * uses the cached row. The node therefore has to be reloaded after the level or the coins change.
 */
#include "Scripts/UISystem/Widgets/PowerUpNode.h"

#include "Scripts/Managers/DataTableManager.h"
#include "Scripts/Managers/GameManager.h"
#include "Scripts/SaveGame/GameSave.h"
#include "Scripts/UISystem/CanvasManager.h"

#include <fmt/core.h>

namespace Borvane {
namespace {

/// As the values are written for players: up to 7 significant digits, so 0.5 and 2.
std::string Written(float value) {
    // Rounding hides float noise: 0.3f - 0.1f is written as 0.2. From 10000000 upwards the form
    // turns to an exponent, 1e+07.
    return fmt::format("{:.7g}", value);
}

} // namespace

void PowerUpNode::Describe(TypeBuilder<PowerUpNode>& type) {
    type.Field("powerUpType", &PowerUpNode::powerUpType)
        .Field("levelText", &PowerUpNode::levelText)
        .Field("defaultValueText", &PowerUpNode::defaultValueText)
        .Field("powerUpValueText", &PowerUpNode::powerUpValueText)
        .Field("costText", &PowerUpNode::costText)
        .Field("grayscaleMask", &PowerUpNode::grayscaleMask)
        .Method("OnClickButtonUpgrade", &PowerUpNode::OnClickButtonUpgrade);
}

void PowerUpNode::DoInitialize(BuyAction buyAction) {
    buyCallback = std::move(buyAction);
    ReloadUI();
}

void PowerUpNode::ReloadUI() {
    GameSave& save = GameSave::I();
    const int level = save.GetPowerLevel(powerUpType);
    const UpgradeConfig* table = DataTableManager::FindTable(powerUpType);
    const UpgradeData* row = table ? table->GetRecord(level) : nullptr;
    const UpgradeData* above = table ? table->GetRecord(level + 1) : nullptr;
    // Without a table or row, the level is kept and the other fields take their defaults.
    current = row ? *row : UpgradeData{.level = level};
    next = above ? std::optional(*above) : std::nullopt;

    levelText->text = fmt::format("Lv.{0}", level);
    defaultValueText->text = Written(current.value);
    // Shows the gain and not the new total: from 0.5 to 2 it reads +1.5.
    powerUpValueText->text = next ? "+" + Written(next->value - current.value) : "(MAX)";
    costText->text = fmt::format("{0}", next ? next->cost : 0);
    // Greyed at the top level, where the cost reads 0, and when the coins fall short of the price.
    grayscaleMask->SetActive(!next || save.Coin() < next->cost);
}

Task<> PowerUpNode::OnClickButtonUpgrade() {
    if (next) {
        // The coins are not compared with the cost here; that is left to the buy action.
        if (buyCallback) buyCallback(Ref<PowerUpNode>(this), powerUpType, next->cost);
        co_return;
    }
    co_await CanvasManager::Push(GameManager::I().GetUIString(eUIID::NotifyDialog), {"Reached max level!"});
}

} // namespace Borvane
