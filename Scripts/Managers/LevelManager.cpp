#include "Scripts/Managers/LevelManager.h"

// PLACEHOLDER: replaced by the round's implementation.
namespace Borvane {

void LevelManager::Describe(TypeBuilder<LevelManager>& type) {
    type.Field("gameplayObject", &LevelManager::gameplayObject);
}
Task<> LevelManager::DoInitialize() {
    co_return;
}
void LevelManager::PlayGame() {}
void LevelManager::ChangeAvatar(const SkinData&) {}
void LevelManager::HideGameplay() {}
void LevelManager::ShowGameplay() {}
void LevelManager::AddCoin(int) {}
void LevelManager::CheckEnd(bool) {}
Task<> LevelManager::EndGame() {
    co_return;
}
void LevelManager::LandingGround() {}
void LevelManager::JumpSucceeded() {}
Task<> LevelManager::JumpFailed() {
    co_return;
}
void LevelManager::Continue() {}
bool LevelManager::UseShield() {
    return false;
}
float LevelManager::CalcTimeToLanding(float, float) {
    return 0;
}
Task<Ref<Component>> LevelManager::ShowHouseDialog(int) {
    co_return Ref<Component>();
}

} // namespace Borvane
