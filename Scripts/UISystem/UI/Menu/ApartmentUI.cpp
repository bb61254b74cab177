/*
 * Shows the reward button according to the whole coins in the pot, on opening and on each
 * `ApartmentRewardChanged` event while the component is enabled. Init also opens the reward dialog
 * by itself when a coin is waiting. The Home button takes the inherited close path, which hides
 * the screen and then runs the action stored by Init.
 */
#include "Scripts/UISystem/UI/Menu/ApartmentUI.h"

#include "Scripts/EventSystem/EventDispatcherExtension.h"
#include "Scripts/Managers/GameManager.h"
#include "Scripts/SaveGame/GameSave.h"
#include "Scripts/UISystem/CanvasManager.h"
#include "Scripts/UISystem/UI/Popup/ApartmentRewardDialog.h"

namespace Borvane {

void ApartmentUI::Describe(TypeBuilder<ApartmentUI>& type) {
    type.Extends<StandardScreen>()
        .Field("getRewardButton", &ApartmentUI::getRewardButton)
        .Method("OnClickButtonGetCoin", &ApartmentUI::OnClickButtonGetCoin)
        .Method("OnClickButtonHome", &ApartmentUI::OnClickButtonHome);
}

void ApartmentUI::OnEnable() {
    RegisterListener(EventID::ApartmentRewardChanged, {this, &ApartmentUI::OnApartmentRewardChanged});
}

void ApartmentUI::OnDisable() {
    RemoveListener(EventID::ApartmentRewardChanged, {this, &ApartmentUI::OnApartmentRewardChanged});
}

void ApartmentUI::OnApartmentRewardChanged(Component& /*sender*/, const EventParam& /*param*/) {
    ReloadButtonReward();
}

Task<> ApartmentUI::Init(Parameters parameters) {
    decided = false;
    // Read before the parameters are moved into the base Init.
    closeCallback = parameters.Optional<Callback<>>(0);
    ReloadButtonReward();
    // The dialog is not waited for, so Init goes on while it opens.
    if (ApartmentRewardDialog::WholeCoins() >= 1) OnClickButtonGetCoin();
    co_await StandardScreen::Init(std::move(parameters));
}

void ApartmentUI::ReloadButtonReward() {
    getRewardButton->Object().SetActive(ApartmentRewardDialog::WholeCoins() >= 1);
}

void ApartmentUI::OnClickButtonGetCoin() {
    CanvasManager::Push(GameManager::I().GetUIString(eUIID::ApartmentRewardDialog)).Forget();
}

Task<> ApartmentUI::OnClickButtonHome() {
    return OnClickButtonClose();
}

} // namespace Borvane
