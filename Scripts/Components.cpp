#include "Scripts/Components.h"

#include "Engine/Scene/World.h"
#include "Scripts/ObjectPool/PooledObject.h"

namespace Borvane {

void RegisterComponents() {
    World::Register<PooledObject>();
}

} // namespace Borvane
