#include "Engine/Storage/Files.h"
#include "Engine/Storage/Preferences.h"
#include "Tests/Support/RuntimeTest.h"

namespace Engine {
namespace {

using Storage = Testing::RuntimeTest;

TEST_F(Storage, PreferencesReachTheDiskAtTheEndOfTheFrameAndOnQuit) {
    Preferences::SetString("kept", "mèo");
    Preferences::SetString("dropped", "x");
    Preferences::DeleteKey("dropped");
    RunFrames(1);
    EXPECT_EQ(Files::Read(dataFolder / "preferences.json"), R"({"kept":"mèo"})");

    Preferences::SetString("late", "1");
    Relaunch();
    EXPECT_EQ(Preferences::GetString("kept") + Preferences::GetString("late") + Preferences::GetString("none", "-"),
              "mèo1-");
}

TEST_F(Storage, UnreadablePreferencesAreSetAside) {
    for (const char* damaged : {"{\"cut\": \"of", "[1]"}) {
        runtime.reset();
        dataFolder.Write("preferences.json", damaged);
        Relaunch();
        Preferences::SetString("fresh", "1");
    }
    EXPECT_EQ(Files::Read(dataFolder / "preferences.json.unreadable"), "{\"cut\": \"of");
    EXPECT_EQ(Files::Read(dataFolder / "preferences.json.unreadable-2"), "[1]");
}

TEST_F(Storage, FullDiskLeavesTheFileAndItsBackupAsTheyWere) {
    const auto file = dataFolder / "save", backup = dataFolder / "_save";
    Files::Replace(file, "one", backup);
    Files::Replace(file, "two", backup);

    std::filesystem::create_symlink("/dev/full", dataFolder / "save.new");
    EXPECT_THROWS_SAYING(Files::Replace(file, "three", backup), "No space left");
    EXPECT_EQ(Files::Read(file) + Files::Read(backup), "twoone");
}

} // namespace
} // namespace Engine
