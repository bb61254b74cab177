#include "Scripts/UISystem/UI/Menu/MainMenuUI.h"

// PLACEHOLDER: replaced by the menu's implementation.
namespace Borvane {

void MainMenuUI::Describe(TypeBuilder<MainMenuUI>& type) {
    type.Extends<StandardScreen>();
}
Ref<MainMenuUI> MainMenuUI::I() {
    return {};
}
Task<> MainMenuUI::Init(Parameters parameters) {
    co_await StandardScreen::Init(std::move(parameters));
}
Task<> MainMenuUI::Show() {
    co_await StandardScreen::Show();
}
void MainMenuUI::ReloadMainUI() {}
void MainMenuUI::ReturnMainUI() {}
void MainMenuUI::UpdateHighestScore(int) {}
void MainMenuUI::UpdateCoin(int) {}
void MainMenuUI::UpdateDiamond(int) {}
void MainMenuUI::UpdateCurrentScore(int) {}
void MainMenuUI::ShowRewardAvatar(bool) {}
void MainMenuUI::PlayCountDown() {}
void MainMenuUI::ShowMiltstoneFloatingText(int) {}
void MainMenuUI::ShowComboFloatingText(int) {}
Task<> MainMenuUI::OnClickButtonPlay() {
    co_return;
}
Task<> MainMenuUI::OnClickButtonAvatar() {
    co_return;
}
Task<> MainMenuUI::OnClickButtonPowerUp() {
    co_return;
}
Task<> MainMenuUI::OnClickButtonDailyReward() {
    co_return;
}
Task<> MainMenuUI::OnClickButtonSetting() {
    co_return;
}
Task<> MainMenuUI::OnClickButtonGacha() {
    co_return;
}
Task<> MainMenuUI::OnClickButtonApartment() {
    co_return;
}
Task<> MainMenuUI::OnClickButtonShop() {
    co_return;
}
Task<> MainMenuUI::OnClickAddCoin() {
    co_return;
}
Task<> MainMenuUI::OnClickAddDiamond() {
    co_return;
}
void MainMenuUI::ClearPlayerData() {}
Task<> MainMenuUI::OnPlayGame() {
    co_return;
}
Task<> MainMenuUI::OnPlayGacha() {
    co_return;
}
Task<> MainMenuUI::OnOpenApartment() {
    co_return;
}
Task<> MainMenuUI::OnOpenShop() {
    co_return;
}

} // namespace Borvane
