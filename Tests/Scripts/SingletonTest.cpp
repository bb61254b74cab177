/*
 * Checks when a singleton component is created, found again, refused and forgotten. Clerk appears
 * in no scene text, so asking for it must make one; Porter comes only from scenes that OpenScene
 * builds from JSON and loads.
 */
#include "Scripts/Utilities/SingletonComponent.h"
#include "Tests/Scripts/GameTest.h"

namespace Borvane {
namespace {

struct Clerk : SingletonComponent<Clerk> {
    using SingletonComponent::Deregister;

    // Asks for the singleton during its own creation. The first test compares this pointer with
    // the instance returned outside, so a lookup that made a second Clerk here would be noticed.
    void OnCreate() override { foundOnCreate = &I(); }

    Clerk* foundOnCreate = nullptr;
};

struct Porter : SingletonComponent<Porter> {};

class Singletons : public GameTest {
protected:
    Ref<Scene> OpenScene(std::string_view objects) {
        World::Register<Porter>();
        // Doubled braces are fmt escapes: an empty argument gives {"objects": []}.
        AddAsset(AssetKind::Scene, "Hall", fmt::format(R"({{"objects": [{}]}})", objects));
        return Scene::Open("Hall", LoadMode::Single);
    }
};

TEST_F(Singletons, MissingOneIsCreatedAndOutlastsScenesButNotTheRun) {
    OpenScene("");
    const Ref<Clerk> clerk = Clerk::I();
    EXPECT_EQ(clerk->Object().name, "Clerk");
    EXPECT_EQ(clerk->foundOnCreate, clerk.Get());

    OpenScene("");
    EXPECT_EQ(&Clerk::I(), clerk.Get());
    Relaunch();
    EXPECT_FALSE(Clerk::Instantiated());
}

TEST_F(Singletons, OneInASceneIsUsedAndLookedUpAgainOnceItIsGone) {
    for (const std::string name : {"First", "Second"}) {
        // The inactive Porter comes first and must be passed over; the lookup and FindAll see only
        // the active, named one.
        OpenScene(R"({"active": false, "Porter": {}}, {"Porter": {}, "name": ")" + name + "\"}");
        EXPECT_EQ(Porter::I().Object().name, name);
        EXPECT_EQ(World::FindAll<Porter>().size(), 1);
    }
}

TEST_F(Singletons, SecondInstanceIsRefused) {
    OpenScene(R"({"Porter": {}}, {"Porter": {}})");
    EXPECT_THROWS_SAYING(Porter::I(), "More than one 'Porter' singleton in the scene.");

    Clerk& clerk = Clerk::I();
    EXPECT_THROWS_SAYING(Clerk::Deregister(SceneObject::Create("Other").AddComponent<Clerk>()),
                         "Trying to destroy invalid instance of 'Clerk' singleton.");
    Clerk::Deregister(clerk);
    EXPECT_FALSE(Clerk::Instantiated());
}

} // namespace
} // namespace Borvane
