// PLACEHOLDER: the gacha's developer replaces these bodies.
#include "Scripts/Managers/GachaManager.h"

#include "Scripts/Gameplay/CatAnimation.h"

namespace Borvane {

void GachaManager::Describe(TypeBuilder<GachaManager>& type) {
    type.Field("avatarAnimator", &GachaManager::avatarAnimator);
}

void GachaManager::DoInitialize() {}

void GachaManager::OnGacha(const GachaResult& callback) {
    callback(false, std::nullopt);
}

std::vector<SkinData> GachaManager::GetChooseableSkins() const {
    return {};
}

} // namespace Borvane
