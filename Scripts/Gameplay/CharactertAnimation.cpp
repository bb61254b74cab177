#include "Scripts/Gameplay/CharactertAnimation.h"

#include "Engine/Animation/Animator.h"
#include "Scripts/Managers/KeyedAssetManager.h"

namespace Borvane {

void CharactertAnimation::Describe(TypeBuilder<CharactertAnimation>& type) {
    type.Field("animator", &CharactertAnimation::animator).Field("size", &CharactertAnimation::size);
}

Task<> CharactertAnimation::ChangeSkin(std::string name) {
    if (animator) animator->Object().Destroy();
    const int change = ++changes;
    const Ref<SceneObject> instance = co_await KeyedAssetManager::I().Load<SceneObject>(name, true);
    // A load may take frames, and one that began later may end first: the cat asked for last is the one worn.
    if (change != changes) co_return instance->Destroy();
    if (animator) animator->Object().Destroy();
    // The drawings face the camera as they are, so the model keeps the rig's own turn.
    instance->SetParent(&Object());
    instance->transform.SetLocalPosition({0, 0, 0});
    instance->transform.SetLocalRotation({0, 0, 0});
    instance->transform.SetLocalScale(size);
    animator = instance->GetComponent<Engine::Animator>();
}

void CharactertAnimation::SetTrigger(const std::string& trigger) {
    if (animator) animator->SetTrigger(trigger);
}

} // namespace Borvane
