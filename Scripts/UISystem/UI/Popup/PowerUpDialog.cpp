/*
 * Sells one power-up level per tap. Each row gets OnClickUpgrade as its callback, which receives
 * the type and the cost. A purchase goes straight into the save and the rows then redraw; without
 * enough coins a notice opens instead, whose confirm button leads to the shop.
 */
#include "Scripts/UISystem/UI/Popup/PowerUpDialog.h"

#include "Engine/Tasks/Wait.h"
#include "Scripts/Managers/GameManager.h"
#include "Scripts/SaveGame/GameSave.h"
#include "Scripts/UISystem/CanvasManager.h"
#include "Scripts/UISystem/UI/Menu/MainMenuUI.h"
#include "Scripts/UISystem/Widgets/PowerUpNode.h"

namespace Borvane {
namespace {

constexpr std::string_view NotEnoughCoins = "You don't have enough coins. Do you want to go to the shop to get more?";

// A free function, so that the notice's action does not refer back to this dialog. Without a main
// menu it does nothing.
void OpenShop() {
    if (const Ref<MainMenuUI> menu = MainMenuUI::I()) menu->OnClickAddDiamond().Forget();
}

} // namespace

void PowerUpDialog::Describe(TypeBuilder<PowerUpDialog>& type) {
    type.Extends<StandardScreen>()
        .Field("powerUpNodes", &PowerUpDialog::powerUpNodes)
        .Method("OnClickButtonCLose", &PowerUpDialog::OnClickButtonCLose);
}

Task<> PowerUpDialog::Init(Parameters parameters) {
    decided = false;
    for (const Ref<PowerUpNode>& node : powerUpNodes) node->DoInitialize({this, &PowerUpDialog::OnClickUpgrade});
    co_await StandardScreen::Init(std::move(parameters));
}

Task<> PowerUpDialog::Show() {
    co_await NextFrame();
    co_await NextFrame();
}

Task<> PowerUpDialog::OnClickButtonCLose() {
    return OnClickButtonClose();
}

Task<> PowerUpDialog::OnClickUpgrade(Ref<PowerUpNode> /*node*/, ePowerUpType type, int cost) {
    GameSave& save = GameSave::I();
    // A balance equal to the cost is enough: 100 coins buy a level for 100.
    if (save.Coin() >= cost) {
        save.LevelUpPower(type);
        save.SpendCoin(cost);
        // The other rows are redrawn too, because the purchase changes the balance they share.
        for (const Ref<PowerUpNode>& row : powerUpNodes) row->ReloadUI();
        co_return;
    }
    co_await CanvasManager::Push(GameManager::I().GetUIString(eUIID::NotifyDialog),
                                 {std::string(NotEnoughCoins), true, &OpenShop});
}

} // namespace Borvane
