/*
 * Covers loading by key: the start-up download, the sharing of loaded assets, failures and scenes.
 * Content comes from an update folder or from assets added by the test, and DoInialize has to run
 * before keys can be found. A load's last argument chooses between the shared original and a new
 * instance, and log lines show how often something was really read.
 */
#include "Tests/Scripts/GameTest.h"

namespace Borvane {
namespace {

using testing::ElementsAre, testing::HasSubstr;

class KeyedAssets : public GameTest {
protected:
    void Configure(RuntimeOptions& options) override { options.updateFolder = update.Path(); }

    static KeyedAssetManager& Manager() { return KeyedAssetManager::I(); }

    Testing::TempFolder update;
};

TEST_F(KeyedAssets, StartUpCountsWhatItDownloadsAndEndsAtTheTotal) {
    // A and B can be downloaded. C has a source file but a blocked destination, and D names a file
    // that is never written.
    update.Write("catalog.json", R"({"version": "2", "assets": [
        {"kind": "Data", "key": "A", "files": ["A.json"]}, {"kind": "Data", "key": "B", "files": ["B.json"]},
        {"kind": "Data", "key": "C", "files": ["Blocked/C.json"]}, {"kind": "Data", "key": "D", "files": ["Lost.json"]}]})");
    for (const char* file : {"A.json", "B.json", "Blocked/C.json"}) update.Write(file, "7");
    // A plain file sits where C's folder would have to be created, which makes its download fail.
    dataFolder.Write("content/2/Blocked", "a file where a folder should be");

    const Task<> startUp = Manager().DoInialize();
    std::set<int> counts;
    // Samples the counter between frames: 0, 1 and 2 for the two files that arrive. The jump to
    // the total comes with completion, so it is seen only after the loop.
    for (; !startUp.IsDone(); RunFrames(1)) counts.insert(KeyedAssetManager::CurrentLoadedAssets());

    EXPECT_THAT(counts, ElementsAre(0, 1, 2));
    EXPECT_GT(KeyedAssetManager::TotalAssets(), 4);
    EXPECT_EQ(KeyedAssetManager::CurrentLoadedAssets(), KeyedAssetManager::TotalAssets());
    EXPECT_EQ(Logged("<color=red>Failed to download C in addressable</color>"), 1);
    EXPECT_EQ(*Await(Manager().Load<int>("B", false)), 7);
}

TEST_F(KeyedAssets, AssetIsReadOnceAndCopiedOnRequest) {
    AddAsset(AssetKind::Template, "Crate", "{}");
    EXPECT_FALSE(Await(Manager().Load<SceneObject>("Crate", false)));
    Await(Manager().DoInialize());

    const auto original = Await(Manager().Load<SceneObject>("Crate", false));
    const auto instance = Await(Manager().Load<SceneObject>("Crate", true));
    EXPECT_FALSE(original->IsActive());
    EXPECT_TRUE(instance->IsActive());
    // One line for two loads: the instance was copied from the original already in memory.
    EXPECT_EQ(Logged("<color=yellow>Completed load Crate addressable in device</color>"), 1);
    EXPECT_EQ(Await(Manager().Load<SceneObject>(AssetReference{"Crate"})), original);

    const auto table = Await(Manager().Load<SpawnConfig>("NormalSpawnConfig", false));
    EXPECT_EQ(Await(Manager().Load<SpawnConfig>("NormalSpawnConfig", false)), table);
    EXPECT_NE(Await(Manager().Load<SpawnConfig>("NormalSpawnConfig", true)), table);
}

TEST_F(KeyedAssets, WhatCannotBeLoadedIsEmptyButHasNoInstance) {
    AddAsset(AssetKind::Template, "Bad", R"({"Nonsense": {}})");
    Await(Manager().DoInialize());
    log.clear();

    EXPECT_FALSE(Await(Manager().Load<SceneObject>("Unknown", false)));
    // An unknown key gives an empty result silently; only content that exists but cannot be read
    // is an error.
    EXPECT_THAT(log, testing::IsEmpty());
    EXPECT_THROWS_SAYING(Await(Manager().Load<SceneObject>("Bad", true)), "Bad");
    EXPECT_FALSE(Await(Manager().LoadScene("Nowhere", LoadMode::Additive, true)));
    // One for Bad and one for Nowhere.
    EXPECT_EQ(Logged("<color=red>Failed load "), 2);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Bad.json"), HasSubstr("Nowhere")));
}

TEST_F(KeyedAssets, SceneIsRememberedUntilItIsUnloaded) {
    AddAsset(AssetKind::Scene, "Attic", R"({"objects": []})");
    Await(Manager().DoInialize());
    const auto load = [this] { return Await(Manager().LoadScene("Attic", LoadMode::Additive, false)); };

    const Ref<Scene> scene = load();
    // A loaded scene is not reported until it has been activated, yet loading it again already
    // returns the same one.
    EXPECT_FALSE(Manager().GetScene("Attic"));
    EXPECT_EQ(load(), scene);
    Await(scene->Activate());
    EXPECT_EQ(Manager().GetScene("Attic"), scene);

    Await(scene->Unload());
    EXPECT_FALSE(Manager().GetScene("Attic"));
    EXPECT_TRUE(load());
}

} // namespace
} // namespace Borvane
