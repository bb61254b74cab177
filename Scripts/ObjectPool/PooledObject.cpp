/*
 * Gives an instance back to the pool it holds, if any.
 */
#include "Scripts/ObjectPool/PooledObject.h"

namespace Borvane {

void PooledObject::ReturnToPool() {
    if (pool)
        pool->AddObject(*this);
    else
        Object().Destroy();
}

} // namespace Borvane
