/*
 * Checks that saved data reaches the disk whole, in order and readable by its user alone, and that
 * a data folder serves one launch at a time. Files works at once, FileWriter takes content to be
 * written later, and Finish() waits for it, so tests call that before they look at the disk. A
 * Gate holds the writer back, and a link to /dev/full under the name of the ".new" file plays the
 * full disk.
 */
#include "Engine/Storage/FileWriter.h"
#include "Engine/Storage/Files.h"
#include "Engine/Storage/FolderLock.h"
#include "Engine/Storage/Preferences.h"
#include "Tests/Host/Program.h"
#include "Tests/Support/Gate.h"
#include "Tests/Support/RuntimeTest.h"

#include <thread>

namespace Engine {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre, testing::HasSubstr;
using Storage = Testing::RuntimeTest;
using Testing::Gate;

// Looks at the path itself and does not follow a link.
unsigned Mode(const fs::path& path) {
    return static_cast<unsigned>(fs::symlink_status(path).permissions());
}

TEST_F(Storage, PreferencesAreWrittenAtTheEndOfTheFrameAndOnQuit) {
    Preferences::SetString("kept", "mèo");
    Preferences::SetString("dropped", "x");
    Preferences::DeleteKey("dropped");
    RunFrames(1);
    FileWriter::Finish();
    EXPECT_EQ(Files::Read(dataFolder / "preferences.json"), R"({"kept":"mèo"})");

    // No frame runs after this, so it is the end of the old runtime in Relaunch() that must write
    // it.
    Preferences::SetString("late", "1");
    Relaunch();
    EXPECT_EQ(Preferences::GetString("kept") + Preferences::GetString("late") + Preferences::GetString("none", "-"),
              "mèo1-");
}

TEST_F(Storage, UnreadablePreferencesAreSetAside) {
    for (const char* damaged : {"{\"cut\": \"of", "[1]"}) {
        // The runtime ends first, as it would otherwise write its preferences over the damaged
        // file when it quits. The second pass must not overwrite what the first set aside, hence
        // the "-2" below.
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

    // New content goes to "save.new" first, so writing through this link fails as on a full disk.
    // By then the file holds "two" and the backup "one", and neither may have been moved.
    std::filesystem::create_symlink("/dev/full", dataFolder / "save.new");
    EXPECT_THROWS_SAYING(Files::Replace(file, "three", backup), "No space left");
    EXPECT_EQ(Files::Read(file) + Files::Read(backup), "twoone");
}

TEST_F(Storage, TheWriterKeepsTheOrderAndWritesOnlyTheNewestContentOfAFile) {
    const auto file = dataFolder / "save", backup = dataFolder / "_save", other = dataFolder / "other";
    Files::Replace(file, "old");
    std::vector<std::string> ended;
    // Keeps the writer from going on until Open(), so that the three writes below wait together
    // and the second can replace the first. The gate's own write fails, which accounts for the
    // logged error.
    const Gate gate(dataFolder / "gate");
    FileWriter::Replace(file, "first", backup, [&] { ended.emplace_back("first"); });
    FileWriter::Replace(other, "other", {}, [&] { ended.emplace_back("other"); });
    FileWriter::Replace(file, "second", backup, [&] { ended.emplace_back("second"); });

    // Until it is written, a read sees the content handed over last.
    EXPECT_EQ(FileWriter::Read(file), "second");
    EXPECT_TRUE(FileWriter::Exists(other));
    // Looks at the disk itself, unlike the line above, which also counts content that is still
    // waiting.
    EXPECT_FALSE(fs::exists(other));
    gate.Open();
    FileWriter::Finish();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("gate.new")));

    // The first content gave way and went to the back with the second, which was written once, after the other file.
    EXPECT_EQ(Files::Read(file) + Files::Read(backup) + Files::Read(other), "secondoldother");
    // The callback of the replaced content still runs, just before that of its successor. The
    // backup holds "old" because "first" never reached the disk.
    EXPECT_THAT(ended, ElementsAre("other", "first", "second"));
}

TEST_F(Storage, QuitWaitsUntilEverythingHandedOverIsOnDisk) {
    const Gate gate(dataFolder / "gate");
    FileWriter::Replace(dataFolder / "save", "last");
    Preferences::SetString("late", "1");
    // Quit() blocks this thread until the writer is done, so another one has to open the gate. It
    // uses the gate by reference and must be joined before the gate goes.
    std::thread opener([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        gate.Open();
    });
    runtime->Quit();
    EXPECT_EQ(Files::Read(dataFolder / "save"), "last");
    EXPECT_EQ(Files::Read(dataFolder / "preferences.json"), R"({"late":"1"})");
    opener.join();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("gate.new")));
}

TEST_F(Storage, AFailedWriteIsLoggedLeavesTheOldFileAndIsToldUntilOneSucceeds) {
    const auto file = dataFolder / "save";
    Files::Replace(file, "old");
    fs::create_symlink("/dev/full", dataFolder / "save.new");
    bool ended = false;
    FileWriter::Replace(file, "new", {}, [&] { ended = true; });
    FileWriter::Finish();
    // The callback tells that the write has ended, not that it succeeded; Failed() tells the two
    // apart.
    EXPECT_TRUE(ended);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("No space left")));
    EXPECT_TRUE(FileWriter::Failed(file));
    EXPECT_EQ(FileWriter::Read(file), "old");

    // Nothing here removes the link, so this succeeds only if the failed write left none behind.
    FileWriter::Replace(file, "new");
    FileWriter::Finish();
    EXPECT_FALSE(FileWriter::Failed(file));
    EXPECT_EQ(Files::Read(file), "new");
}

TEST_F(Storage, PreferencesThatFailedToBeWrittenAreWrittenAgainAtTheEnd) {
    fs::create_symlink("/dev/full", dataFolder / "preferences.json.new");
    Preferences::SetString("kept", "1");
    RunFrames(1);
    FileWriter::Finish();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("No space left")));
    // Nothing has changed since the failed write, so quitting must remember that the preferences
    // are still unsaved.
    Relaunch();
    EXPECT_EQ(Preferences::GetString("kept"), "1");
}

TEST_F(Storage, TheDataFolderAndWhatIsInItAreForTheUserAlone) {
    // As an earlier version left them, with a link to a file that is not the game's.
    runtime.reset();
    const Testing::TempFolder elsewhere;
    elsewhere.Write("shared", "");
    dataFolder.Write("backend.sqlite", "");
    dataFolder.Write("content/1/Cat.json", "");
    // Changing permissions follows links, so tightening this one would alter the file outside;
    // that file must keep its 0644.
    fs::create_symlink(elsewhere / "shared", dataFolder / "link");
    for (const auto& [path, mode] : {std::pair{dataFolder.Path(), 0755},
                                     {dataFolder / "content", 0755},
                                     {dataFolder / "backend.sqlite", 0644},
                                     {elsewhere / "shared", 0644}})
        fs::permissions(path, fs::perms(mode));

    Relaunch();
    Preferences::SetString("kept", "1");
    Files::Append(dataFolder / "analytics.jsonl", "{}\n");
    Files::Append(dataFolder / "analytics.jsonl", "{}\n");
    RunFrames(1);
    FileWriter::Finish();
    EXPECT_EQ(Files::Read(dataFolder / "analytics.jsonl"), "{}\n{}\n");
    for (const auto& [path, mode] : {std::pair{dataFolder.Path(), 0700u},
                                     {dataFolder / "content", 0700u},
                                     {dataFolder / "backend.sqlite", 0600u},
                                     {dataFolder / "preferences.json", 0600u},
                                     {dataFolder / "analytics.jsonl", 0600u},
                                     {elsewhere / "shared", 0644u}})
        EXPECT_EQ(Mode(path), mode) << path;
}

/// Launches on one data folder, each with its own lock or with the one that it is handed.
class DataFolderLock : public Testing::RuntimeTest {
protected:
    void Configure(RuntimeOptions& options) override { options.dataFolderLock = handed; }

    std::string InUse() const {
        return "Cannot use the folder " + dataFolder.Path().string() + ": another launch is using it";
    }

    // Null lets the launch take its own lock. A lock set here is not owned and must outlive the
    // launch.
    const FolderLock* handed = nullptr;
};

TEST_F(DataFolderLock, ALaunchHasTheFolderToItselfUntilItEnds) {
    EXPECT_THROWS_SAYING(Runtime({.clock = clock, .dataFolder = dataFolder.Path()}), InUse());
    // A program started meanwhile outlives the launch, but must not keep the folder from the next.
    const Testing::Program started("/bin/sleep", {"60"});
    // Fails if the running program has inherited the old launch's lock.
    Relaunch();
    EXPECT_THROWS_SAYING(FolderLock{dataFolder.Path()}, InUse());
    EXPECT_EQ(Mode(dataFolder / ".lock"), 0600u);
}

TEST_F(DataFolderLock, ALaunchHandedTheLockTakesNoSecondOne) {
    // The fixture's launch holds the lock, so it must end before the test can take it.
    runtime.reset();
    const FolderLock lock(dataFolder.Path());
    handed = &lock;
    EXPECT_NO_THROW(Relaunch());
    // The lock outlives the launch, as it does in the programs.
    runtime.reset();
}

} // namespace
} // namespace Engine
