#include "Scripts/Managers/GameManager.h"

// PLACEHOLDER: replaced by the start-up chain's implementation.
namespace Borvane {

void GameManager::Describe(TypeBuilder<GameManager>& type) {
    type.Field("uiTheme", &GameManager::uiTheme);
}
float& GameManager::CurrentLoadingProgress() {
    static float value = 0;
    return value;
}
float& GameManager::LoadingAddressPercent() {
    static float value = 0.7f;
    return value;
}
bool GameManager::IsLogged() {
    return false;
}
Task<> GameManager::DoInitialize() {
    co_return;
}
Task<> GameManager::TryGetConnection() {
    co_return;
}
Task<> GameManager::LoginAsync() {
    co_return;
}
Task<> GameManager::WaitForOpenAdInstall() {
    co_return;
}
Routine GameManager::CheckInternet() {
    co_return;
}
void GameManager::OnInternetDisconnected() {}
Task<> GameManager::OnInternetConnected() {
    co_return;
}
void GameManager::ForceNotify(std::string) {}
Task<> GameManager::ForceNotifyAsync(std::string) {
    co_return;
}
Task<bool> GameManager::LoginUser() {
    co_return false;
}
Routine GameManager::SaveDataPeriocdically(float) {
    co_return;
}
void GameManager::Login() {}
void GameManager::ShowOpenAppAd() {}
void GameManager::Add500Coin() {}
Task<bool> GameManager::ShowAdsReward(Ravlo::RewardAdsPosition, std::string, std::string, std::string) {
    co_return false;
}
Task<> GameManager::ShowInterstitialAds() {
    co_return;
}
bool GameManager::HasTapJoy() const {
    return false;
}
Task<bool> GameManager::ShowTapJoy() {
    co_return false;
}
bool GameManager::HasFyber() const {
    return false;
}
Task<bool> GameManager::ShowFyber() {
    co_return false;
}
void GameManager::ClaimReward(eRewardType, std::string) {}

} // namespace Borvane
