#pragma once

#include "Engine/Scene/SceneObject.h"
#include "Scripts/Namespace.h"

namespace Borvane {

class PooledObject;

/// Keeps the spare instances of one template, as inactive children of an object that lasts for the whole run. Pools are
/// told apart by their templates' names.
class ObjectPool final : public Component {
public:
    /// Finds or creates the template's pool.
    static ObjectPool& GetPool(PooledObject& original);
    /// Likewise, and fills it up to `count` spare instances.
    static ObjectPool& CachePool(PooledObject& original, int count);
    static void UseCustomPool(PooledObject& original, ObjectPool& pool);

    /// Destroys the pool and its spare instances.
    static void RemovePool(ObjectPool& pool);
    static void RemovePool(const PooledObject& original);

    /// The instance that came back last, or else a new one.
    template <class T>
    Ref<T> GetObject() {
        return dynamic_cast<T&>(TakeObject());
    }
    void AddObject(PooledObject& instance);

    /// Whether any instance is out.
    bool IsPoolUsed() const { return cacheNum != std::ssize(availableObjects); }

private:
    Component& TakeObject();
    PooledObject& CreateObject();

    Ref<PooledObject> template_;
    std::vector<Ref<PooledObject>> availableObjects;
    int cacheNum = 0;
};

} // namespace Borvane
