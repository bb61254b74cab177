#pragma once

#include "Scripts/ObjectPool/ObjectPool.h"

namespace Borvane {

/// Base of whatever is handed back to a pool instead of being destroyed.
class PooledObject : public Component {
public:
    /// Called on the instances with which a pool is filled in advance.
    virtual void DoInitialize() {}
    /// Destroys an instance that has no pool, or whose pool is gone.
    virtual void ReturnToPool();

    /// On a template: an instance from its pool.
    template <class T>
    Ref<T> GetPooledInstance() {
        if (!poolForTemplate) poolForTemplate = ObjectPool::GetPool(*this);
        return poolForTemplate->GetObject<T>();
    }

    /// On an instance: the pool that made it.
    Ref<ObjectPool> Pool() const { return pool; }
    void SetPool(Ref<ObjectPool> value) { pool = std::move(value); }

    /// On a template: the pool that is registered for it.
    Ref<ObjectPool> poolForTemplate;

private:
    Ref<ObjectPool> pool;
};

} // namespace Borvane
