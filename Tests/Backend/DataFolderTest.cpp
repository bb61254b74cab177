#include "Tests/Backend/Client.h"
#include "Tests/Host/Program.h"

#include <gmock/gmock.h>
#include <httplib.h>

#include <csignal>
#include <map>

namespace Backend {
namespace {

namespace fs = std::filesystem;
using testing::_, testing::AllOf, testing::Contains, testing::Each, testing::Key, testing::Pair;

unsigned Mode(const fs::path& path) {
    return static_cast<unsigned>(fs::symlink_status(path).permissions());
}

/// The mode of each file in the folder, by name.
std::map<std::string, unsigned> FileModes(const fs::path& folder) {
    std::map<std::string, unsigned> modes;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        modes[entry.path().filename()] = Mode(entry);
    return modes;
}

/// As an earlier version left the folder: open to all for reading.
void Loosen(const fs::path& folder) {
    fs::permissions(folder, fs::perms(0755));
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) fs::permissions(entry, fs::perms(0644));
}

const Request FirstLogin{"POST", "/api/v1/user/login", "", LoginBody().dump()};

// The database holds the device's id, with which anyone can log in as the player.
TEST(DataFolder, TheDatabaseAndItsJournalsAreForTheUserAloneThoughAnEarlierVersionOpenedThem) {
    const TempFolder folder;
    Handler first(folder.Path());
    EXPECT_EQ(first.Handle(FirstLogin).status, 200);
    EXPECT_THAT(FileModes(folder.Path()),
                AllOf(Contains(Key("backend.sqlite-wal")), Contains(Key("backend.sqlite-shm")), Each(Pair(_, 0600u))));

    // A second copy of the game opens the files while the first has them open.
    Loosen(folder.Path());
    Handler second(folder.Path());
    EXPECT_EQ(second.Handle(FirstLogin).status, 200);
    EXPECT_THAT(FileModes(folder.Path()),
                AllOf(Contains(Pair("backend.sqlite", 0600u)), Contains(Pair("backend.sqlite-wal", 0600u)),
                      Contains(Pair("backend.sqlite-shm", 0600u))));
}

TEST(DataFolder, TheProgramKeepsItsFolderForTheUserAloneWhenItCreatesItAndWhenAnEarlierVersionOpenedIt) {
    const TempFolder parent;
    const fs::path folder = parent / "data";
    for (const int signal : {SIGKILL, SIGTERM}) {
        // The kill leaves the database's journals, for the second run to find open to all.
        if (signal == SIGTERM) Loosen(folder);
        Testing::Program process("ravlo-backend", {"--data-dir", folder});
        httplib::Client client(process.ReadLine());
        ASSERT_TRUE(client.Post("/api/v1/user/login", LoginBody().dump(), "application/json"));
        EXPECT_EQ(Mode(folder), 0700u);
        EXPECT_THAT(FileModes(folder), AllOf(Contains(Key("backend.sqlite")), Contains(Key("backend.sqlite-wal")),
                                             Contains(Key("backend-token.key")), Each(Pair(_, 0600u))));
        process.End(signal);
    }
}

} // namespace
} // namespace Backend
