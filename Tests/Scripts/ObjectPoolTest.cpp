/*
 * Tests the object pool with a small component that counts its initializations. Instances come
 * from a named pool or through the prefab, go back by ReturnToPool and are handed out again in
 * last-in, first-out order.
 */
#include "Engine/Scene/Template.h"
#include "Engine/Scene/World.h"
#include "Scripts/ObjectPool/PooledObject.h"
#include "Tests/Scripts/GameTest.h"

namespace Borvane {
namespace {

struct Pebble : PooledObject {
    void DoInitialize() override { ++initialized; }

    int initialized = 0;
};

class Pools : public GameTest {
protected:
    // The component must be registered before the template naming it is loaded.
    void Prepare() override {
        World::Register<Pebble>();
        AddAsset(AssetKind::Template, "Pebble", R"({"Pebble": {}})");
        pebble = Assets::Load<Template>("Pebble")->root->GetComponent<Pebble>();
    }

    Ref<Pebble> pebble;
};

TEST_F(Pools, FillingMakesInactiveInstancesOnce) {
    ObjectPool::CachePool(*pebble, 12);
    // Asking for the same 12 again returns the existing pool without adding to it.
    const ObjectPool& pool = ObjectPool::CachePool(*pebble, 12);

    EXPECT_EQ(pool.Object().name, "Pebble Pool");
    EXPECT_EQ(pool.Object().ChildCount(), 12);
    EXPECT_FALSE(pool.IsPoolUsed());
    for (const Ref<Pebble>& instance : pool.Object().GetComponentsInChildren<Pebble>()) {
        EXPECT_FALSE(instance->Object().IsActive());
        EXPECT_EQ(instance->initialized, 1);
    }
}

TEST_F(Pools, LastReturnedIsTakenFirstAndOnlyOnce) {
    const auto a = pebble->GetPooledInstance<Pebble>(), b = pebble->GetPooledInstance<Pebble>();
    ObjectPool& pool = *a->Pool();
    EXPECT_TRUE(pool.IsPoolUsed());

    b->Object().SetParent(SceneObject::Create("Hand"));
    // b is returned twice on purpose; a second entry would hand it out again in place of a.
    for (const auto& instance : {a, b, b}) instance->ReturnToPool();
    EXPECT_FALSE(pool.IsPoolUsed());
    EXPECT_EQ(b->Object().Parent().Get(), &pool.Object());

    EXPECT_EQ(pool.GetObject<Pebble>(), b);
    EXPECT_EQ(pool.GetObject<Pebble>(), a);
    EXPECT_TRUE(a->Object().IsActive());
    // The pool is empty by now, so this is a new instance, and DoInitialize has not run on it as
    // it does when a pool is filled.
    EXPECT_EQ(pool.GetObject<Pebble>()->initialized, 0);
}

TEST_F(Pools, InstanceThatIsOutOutlivesItsPoolUntilItIsReturned) {
    const auto out = ObjectPool::CachePool(*pebble, 2).GetObject<Pebble>();
    ObjectPool::RemovePool(*pebble);
    EXPECT_THAT(World::FindAll<Pebble>(Include::Inactive), testing::ElementsAre(out));

    // With its pool gone there is nowhere to return to, so the instance is destroyed and the
    // reference turns empty.
    out->ReturnToPool();
    EXPECT_FALSE(out);
    EXPECT_TRUE(pebble->GetPooledInstance<Pebble>());
}

} // namespace
} // namespace Borvane
