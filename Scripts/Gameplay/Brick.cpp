/*
 * Plays a brick's drop animation and sound, and sets the sorting order of its icon.
 */
#include "Scripts/Gameplay/Brick.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Scripts/SoundSystem/SoundManager.h"

namespace Borvane {

void Brick::Describe(TypeBuilder<Brick>& type) {
    type.Extends<PooledObject>()
        .Field("defaultSize", &Brick::defaultSize)
        .Field("iconRenderer", &Brick::iconRenderer)
        .Field("animator", &Brick::animator)
        .Method("PlayDropSound", &Brick::PlayDropSound);
}

void Brick::Place() {
    if (animator) animator->Play("Place");
}

// Place does not call this. Describe registers it by name, so a change of that name affects
// whatever refers to it.
void Brick::PlayDropSound() {
    SoundManager::I().PlaySound("brick_drop");
}

void Brick::DoInitialize(const Asset<Sprite>& /*sprite*/, int sortingOrder) {
    iconRenderer->order = sortingOrder;
}

} // namespace Borvane
