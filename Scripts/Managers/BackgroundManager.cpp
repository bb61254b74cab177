#include "Scripts/Managers/BackgroundManager.h"

// PLACEHOLDER: replaced by the round's implementation.
namespace Borvane {

void BackgroundManager::Describe(TypeBuilder<BackgroundManager>&) {}
Task<> BackgroundManager::DoInitialize() {
    co_return;
}
void BackgroundManager::ChangeTable() {}
void BackgroundManager::ChangeTofu(const SkinData&) {}
Task<> BackgroundManager::ChangeBackground() {
    co_return;
}
Task<> BackgroundManager::ChangeBackground(SkinData, bool) {
    co_return;
}
void BackgroundManager::BeginFever() {}
void BackgroundManager::EndFever() {}

} // namespace Borvane
