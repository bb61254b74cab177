#include "Scripts/Components.h"

#include "Engine/Scene/World.h"
#include "Scripts/EventSystem/EventDispatcher.h"
#include "Scripts/Managers/DataTableManager.h"
#include "Scripts/Managers/SpriteManager.h"
#include "Scripts/ObjectPool/PooledObject.h"
#include "Scripts/SaveGame/GameSave.h"
#include "Scripts/SaveGame/SaveGameManager.h"
#include "Scripts/SoundSystem/SoundManager.h"
#include "Scripts/Utilities/AnimationEvent.h"
#include "Scripts/Utilities/RatioScale.h"
#include "Scripts/Utilities/SizeAdjustment.h"

namespace Borvane {

void RegisterComponents() {
    World::Register<PooledObject, EventDispatcher, KeyedAssetManager, DataTableManager, GameSave, SaveGameManager,
                    SoundManager, PooledAudioSource>();
    World::Register<SpriteManager, AnimationEvent, RatioScale, SizeAdjustment>();
}

} // namespace Borvane
