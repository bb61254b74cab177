/*
 * Keeps inactive instances for reuse, in one persistent pool per template name. GetPool creates
 * and registers a pool on demand, CachePool fills it ahead of use, and TakeObject and AddObject
 * lend and take back instances.
 */
#include "Scripts/ObjectPool/ObjectPool.h"

#include "Engine/Core/Statics.h"
#include "Scripts/ObjectPool/PooledObject.h"

#include <utility>

namespace Borvane {
namespace {

struct Registry {
    std::map<std::string, Ref<ObjectPool>> sPoolObjs;
};

auto& Pools() {
    return Static<Registry>().sPoolObjs;
}

// Originals with the same name share a pool, and so the template of whichever was registered
// first.
std::string KeyOf(const PooledObject& original) {
    return original.Object().name + " Pool";
}

} // namespace

ObjectPool& ObjectPool::GetPool(PooledObject& original) {
    const std::string key = KeyOf(original);
    // An empty entry, which the lookup itself adds for a new key, counts as no pool.
    if (!Pools()[key]) {
        SceneObject& object = SceneObject::Create(key);
        object.MakePersistent();
        UseCustomPool(original, object.AddComponent<ObjectPool>());
    }
    return *Pools()[key];
}

ObjectPool& ObjectPool::CachePool(PooledObject& original, int count) {
    ObjectPool& pool = GetPool(original);
    while (std::ssize(pool.availableObjects) < count) {
        PooledObject& instance = pool.CreateObject();
        instance.DoInitialize();
        pool.AddObject(instance);
    }
    pool.cacheNum = count;
    return pool;
}

void ObjectPool::UseCustomPool(PooledObject& original, ObjectPool& pool) {
    if (!pool.template_) pool.template_ = original;
    original.poolForTemplate = Pools()[KeyOf(original)] = pool;
}

void ObjectPool::RemovePool(ObjectPool& pool) {
    // GetPool names the pool's object after its key, which is why the name finds the entry.
    Pools().erase(pool.Object().name);
    pool.availableObjects.clear();
    // Instances that are out are the pool's children too, unless their user has moved them, and must outlive it.
    for (const Ref<SceneObject>& child : pool.Object().Children())
        if (child->IsActiveSelf()) child->SetParent(nullptr, Keep::WorldPlacement);
    pool.Object().Destroy();
}

void ObjectPool::RemovePool(const PooledObject& original) {
    if (const Ref<ObjectPool> pool = Pools()[KeyOf(original)]) RemovePool(*pool);
}

void ObjectPool::AddObject(PooledObject& instance) {
    instance.Object().SetParent(Object(), Keep::WorldPlacement);
    instance.Object().SetActive(false);
    // An instance returned twice is listed once; otherwise two users could be lent the same
    // object.
    if (std::ranges::count(availableObjects, &instance, &Ref<PooledObject>::Get) == 0)
        availableObjects.emplace_back(instance);
}

Component& ObjectPool::TakeObject() {
    if (availableObjects.empty()) {
        // An empty pool grows instead of failing: with 2 cached and both out, a third request
        // raises cacheNum to 3.
        ++cacheNum;
        return CreateObject();
    }
    const Ref<PooledObject> instance = std::move(availableObjects.back());
    availableObjects.pop_back();
    instance->Object().SetActive(true);
    return *instance;
}

PooledObject& ObjectPool::CreateObject() {
    PooledObject& instance = *Instantiate(template_, Object());
    instance.SetPool(this);
    return instance;
}

} // namespace Borvane
