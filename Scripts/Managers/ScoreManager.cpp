#include "Scripts/Managers/ScoreManager.h"

// PLACEHOLDER: replaced by the round's implementation.
namespace Borvane {

void ScoreManager::Describe(TypeBuilder<ScoreManager>&) {}
void ScoreManager::DoInitialize() {}
void ScoreManager::AddScore(int, float) {}
void ScoreManager::OnlyAddScore(int) {}
void ScoreManager::ShowHighScore() {}
void ScoreManager::HideHighScore(bool) {}

} // namespace Borvane
