/*
 * Loads data assets through a runtime whose installed content and newer content are two temporary
 * folders. Tests rewrite files between steps, so the number that a load returns tells which copy
 * was read and when. The cases cover loading by key, reading ahead, loading while frames go on,
 * and changing over to a newer catalogue. An update goes in steps: check for it, take over its
 * catalogue, then download the assets, whose old content stays in use until then.
 */
#include "Engine/Assets/Assets.h"

#include "Engine/Assets/AssetUpdates.h"
#include "Tests/Support/RuntimeTest.h"

#include <sys/stat.h>

#include <atomic>
#include <fstream>
#include <future>
#include <thread>

namespace Engine {
namespace {

struct Prices {
    static void Describe(TypeBuilder<Prices>& type) { type.Field("cat", &Prices::cat); }
    int cat = 0;
};

std::string CatalogOf(std::string_view version, std::string_view file) {
    return fmt::format(R"({{"version": "{}", "assets": [{{"kind": "Data", "key": "Prices", "files": ["{}"]}}]}})",
                       version, file);
}

class KeyedAssets : public Testing::RuntimeTest {
protected:
    void Configure(RuntimeOptions& options) override {
        folders.Write("installed/catalog.json", CatalogOf("1", "Tables/Prices.json"));
        folders.Write("installed/Tables/Prices.json", R"({"cat": 5})");
        options.contentFolder = folders / "installed";
        options.updateFolder = folders / "newer";
    }

    Testing::TempFolder folders;
};

TEST_F(KeyedAssets, AreLoadedOnceAndOnlyByTheirKeys) {
    // Both ways of loading give the same asset. A folder's name serves LoadAll, but a file's path
    // is no key, and neither is a path that climbs out of the folder.
    EXPECT_EQ(Await(Assets::LoadAsync<Prices>("Prices")), Assets::Load<Prices>("Prices"));
    EXPECT_EQ(Assets::LoadAll<Prices>("Tables").size(), 1u);
    EXPECT_EQ(Assets::Find<Prices>("Tables/Prices.json"), nullptr);
    EXPECT_THROWS_SAYING(Await(Assets::LoadAsync<Prices>("../installed/catalog")), "There is no Data");
}

struct Order {
    static void Describe(TypeBuilder<Order>& type) { type.Field("item", &Order::item); }
    // A plain text rather than an Asset, so reading ahead has to recognise the key by its value.
    std::string item;
};

TEST_F(KeyedAssets, AreReadAheadWithTheAssetsTheyNameForTheFrameInWhichThatEnds) {
    AddAsset(AssetKind::Data, "Order", R"({"item": "Prices"})");
    Await(Assets::ReadAhead(AssetKind::Data, "Order"));
    AddAsset(AssetKind::Data, "Order", R"({"item": "Changed"})");
    folders.Write("installed/Tables/Prices.json", R"({"cat": 7})");
    // Both sources have changed since the read, and the old values show that the loads used what
    // was read ahead.
    EXPECT_EQ(Assets::Load<Order>("Order")->item, "Prices");
    EXPECT_EQ(Assets::Load<Prices>("Prices")->cat, 5);

    AddAsset(AssetKind::Data, "Order", R"({"item": "Prices"})");
    // Without this the loaded Prices would simply be returned, and the file would not be read
    // again.
    Assets::Release("Prices");
    Await(Assets::ReadAhead(AssetKind::Data, "Order"));
    folders.Write("installed/Tables/Prices.json", R"({"cat": 8})");
    // What was read ahead lasts only until this frame is over, so the next load reads the file and
    // finds 8, not 7.
    runtime->Frame(0.1);
    EXPECT_EQ(Assets::Load<Prices>("Prices")->cat, 8);
}

struct Bill {
    static void Describe(TypeBuilder<Bill>& type) { type.Field("prices", &Bill::prices); }
    Asset<Prices> prices;
};

TEST_F(KeyedAssets, ReadThatTakesLongerThanAFrameHoldsNoFrameAndIsFoundWhenItEnds) {
    // Reading from a pipe waits until something is written into it; the writer gives up waiting after a while, so
    // that frames that wait for the read end too, and fail the test.
    const std::filesystem::path prices = folders / "installed/Tables/Prices.json";
    // A pipe cannot be made where a file already exists.
    std::filesystem::remove(prices);
    ASSERT_EQ(mkfifo(prices.c_str(), S_IRUSR | S_IWUSR), 0);
    std::promise<void> framesRan;
    std::atomic<bool> written = false;
    std::thread writer([&, framesRan = framesRan.get_future()] {
        framesRan.wait_for(std::chrono::seconds(10));
        std::ofstream(prices) << R"({"cat": 9})";
        written = true;
    });
    AddAsset(AssetKind::Data, "Bill", R"({"prices": "Prices"})");

    const Task<Asset<Bill>> bill = Assets::LoadAsync<Bill>("Bill");
    for (int frame = 0; frame < 5; ++frame) runtime->Frame(FrameTime);
    // The writer waits for framesRan or for ten seconds. If the frames had waited for the read, it
    // would have written by now.
    EXPECT_FALSE(written);
    EXPECT_FALSE(bill.IsDone());
    framesRan.set_value();
    // The writer's text must be in the pipe before the pipe is removed below.
    writer.join();

    // The load takes what the thread read, not what the file holds by then.
    std::filesystem::remove(prices);
    folders.Write("installed/Tables/Prices.json", R"({"cat": 1})");
    RunFrames(1);
    ASSERT_TRUE(bill.IsDone());
    EXPECT_EQ(bill.Result()->prices->cat, 9);
}

TEST_F(KeyedAssets, ChangeOverOnceDownloadedAndAreNotDownloadedTwice) {
    folders.Write("newer/catalog.json", CatalogOf("2", "Prices.json"));
    folders.Write("newer/Prices.json", R"({"cat": 6})");

    EXPECT_TRUE(Await(AssetUpdates::CheckForUpdate()));
    EXPECT_THAT(Await(AssetUpdates::UpdateCatalog()), testing::ElementsAre("Prices"));
    EXPECT_FALSE(Await(AssetUpdates::CheckForUpdate()));
    // The size in bytes of the new file, {"cat": 6}.
    EXPECT_EQ(Await(AssetUpdates::DownloadSize("Prices")), 10u);
    EXPECT_EQ(Assets::Load<Prices>("Prices")->cat, 5);
    Await(AssetUpdates::Download("Prices"));
    EXPECT_EQ(Assets::Load<Prices>("Prices")->cat, 6);

    Relaunch();
    Await(AssetUpdates::UpdateCatalog());
    EXPECT_EQ(Await(AssetUpdates::DownloadSize("Prices")), 0u);
    EXPECT_EQ(Assets::Load<Prices>("Prices")->cat, 6);
}

TEST_F(KeyedAssets, CatalogueCannotPointOutsideItsFolder) {
    // The version is checked as well as the file names. The second path enters one folder and
    // leaves two, so it ends up outside.
    for (const auto& catalog : {CatalogOf("2", "/etc/passwd"), CatalogOf("2", "a/../../x"), CatalogOf("../2", "x")}) {
        folders.Write("newer/catalog.json", catalog);
        EXPECT_THROWS_SAYING(Await(AssetUpdates::UpdateCatalog()), "expected a path inside the content folder");
    }
}

} // namespace
} // namespace Engine
