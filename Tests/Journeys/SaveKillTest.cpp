#include "Tests/Host/Program.h"
#include "Tests/Host/TempFolder.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#include <poll.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <fstream>
#include <random>
#include <set>
#include <sstream>
#include <thread>

// The game is killed while it saves, and must come back with a record that it had really saved. Each launch is the
// playtest program on one device. BORVANE_KILLS sets how many kills there are (default 4).
namespace {

namespace fs = std::filesystem;
using namespace Testing;
using Json = nlohmann::json;

const std::string SaveName = "mwovjtpamcjaytifnhyqlbprths";

/// Rounds played as a player would, one after another, which changes the record again and again.
std::string Rounds(int count) {
    std::string script;
    for (int round = 0; round < count; ++round) script += "home 120\ntap MainUI/Play\nbot 30 40\n";
    return script;
}

/// The coins in a save file, unmasked with the device's identifier; nothing if it cannot be read.
std::optional<int> CoinsIn(const fs::path& file, const fs::path& deviceFolder) {
    try {
        std::ifstream preferences(deviceFolder / "preferences.json");
        const std::string key = Json::parse(preferences).at("didu");
        std::ifstream in(file, std::ios::binary);
        std::string bytes{std::istreambuf_iterator<char>(in), {}};
        if (!in || bytes.empty() || key.empty()) return std::nullopt;
        for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] ^= key[i % key.size()];
        const Json record = Json::parse(Json::parse(bytes).at("_values").at(0).get<std::string>());
        return record.at("coin").get<int>();
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

/// A launch whose output is read as it comes, so that the program never waits for its pipe.
class Launch {
public:
    Launch(const fs::path& device, const fs::path& script)
        : program("playtest", {"--data-dir", device, "--size", "360x640", script}), reader([this] { Drain(); }) {}
    ~Launch() { End(SIGKILL); }

    int End(int signal = 0) {
        const int status = program.End(signal);
        ended = true;
        if (reader.joinable()) reader.join();
        return status;
    }

    /// The last answer to `state`, once the program has ended.
    Json LastState() const {
        Json state;
        std::istringstream lines(transcript);
        for (std::string line; std::getline(lines, line);)
            if (line.find(R"("screens")") != std::string::npos) state = Json::parse(line, nullptr, false);
        return state;
    }

    std::string transcript;

private:
    void Drain() {
        // Once the program has ended, an empty line is the end of its output.
        for (;;) {
            const std::string line = program.ReadLine();
            if (!line.empty())
                transcript += line + "\n";
            else if (ended)
                break;
        }
    }

    Program program;
    std::atomic<bool> ended = false;
    std::thread reader;
};

/// Watches a folder for the names that appear in it.
class Watch {
public:
    explicit Watch(const fs::path& folder) : descriptor(inotify_init1(IN_CLOEXEC | IN_NONBLOCK)) {
        inotify_add_watch(descriptor, folder.c_str(), IN_CREATE | IN_MOVED_TO);
    }
    ~Watch() { close(descriptor); }

    struct Event {
        std::string name;
        bool created;
    };

    /// Waits up to so many milliseconds for what happened.
    std::vector<Event> Next(int milliseconds) {
        pollfd ready{descriptor, POLLIN, 0};
        std::vector<Event> events;
        if (poll(&ready, 1, milliseconds) <= 0) return events;
        alignas(inotify_event) char buffer[16384];
        const ssize_t length = read(descriptor, buffer, sizeof buffer);
        for (ssize_t at = 0; at < length;) {
            const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
            if (event->len > 0) events.push_back({event->name, (event->mask & IN_CREATE) != 0});
            at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
        }
        return events;
    }

private:
    int descriptor;
};

int Kills() {
    const char* count = std::getenv("BORVANE_KILLS");
    return count ? std::atoi(count) : 4;
}

TEST(Saving, KilledWhileSavingComesBackWithARecordThatWasSaved) {
    const TempFolder device, scripts;
    scripts.Write("rounds.play", Rounds(40));
    // Online the account's copy on the server is the record, and offline the one kept on the device.
    scripts.Write("offline.play", "network off\nhome 150\nstate\nnetwork on\n");
    scripts.Write("online.play", "home 150\nstate\n");
    std::mt19937 random(std::random_device{}());

    int reachedMenu = 0, lost = 0, midSave = 0, latest = 0;
    const int kills = Kills();
    std::optional<int> before = 0;
    for (int kill = 0; kill < kills; ++kill) {
        SCOPED_TRACE("kill " + std::to_string(kill + 1));
        std::set<int> saved{before.value_or(0)};
        int lastComplete = before.value_or(0);
        {
            Watch watch(device.Path());
            Launch game(device.Path(), scripts / "rounds.play");
            // The moment: a little after some draft of a file appears, most of them the save file's.
            int draftsLeft = std::uniform_int_distribution(1, 12)(random);
            const auto delay = std::chrono::microseconds(std::uniform_int_distribution(0, 3000)(random));
            const auto giveUp = std::chrono::steady_clock::now() + std::chrono::minutes(3);
            for (bool killed = false; !killed && std::chrono::steady_clock::now() < giveUp;) {
                const auto events = watch.Next(100);
                for (const auto& [name, created] : events) {
                    if (name == SaveName && !created)
                        if (const auto coins = CoinsIn(device / SaveName, device.Path())) {
                            saved.insert(*coins);
                            lastComplete = *coins;
                        }
                    if (created && name.ends_with(".new") && --draftsLeft == 0) {
                        std::this_thread::sleep_for(delay);
                        game.End(SIGKILL);
                        killed = true;
                        break;
                    }
                }
            }
        }
        midSave += fs::exists(device / (SaveName + ".new"));
        const std::optional<int> onDisk = CoinsIn(device / SaveName, device.Path());
        if (onDisk) saved.insert(*onDisk);

        const bool offline = kill % 2 == 0;
        Launch relaunch(device.Path(), scripts / (offline ? "offline.play" : "online.play"));
        EXPECT_EQ(relaunch.End(), 0) << relaunch.transcript;
        const Json state = relaunch.LastState();
        const bool atMenu = state.is_object() && state["screens"] == Json::array({"MainUI"});
        reachedMenu += atMenu;
        EXPECT_TRUE(atMenu) << relaunch.transcript;
        const int coins = atMenu ? state["coins"].get<int>() : -1;
        // The account's copy, also the one kept on the device for offline starts, wins over the file, and may be a save
        // behind it.
        const bool kept = saved.contains(coins);
        lost += !kept;
        latest += onDisk && coins == *onDisk;
        EXPECT_TRUE(kept) << "coins " << coins << ", on disk " << onDisk.value_or(-1) << ", last complete save "
                          << lastComplete;
        before = coins;
        std::cout << "kill " << kill + 1 << ": " << (atMenu ? "menu" : "no menu") << ", coins " << coins << ", on disk "
                  << onDisk.value_or(-1) << (kept ? "" : ", lost") << std::endl;
    }
    std::cout << kills << " kills, " << midSave << " of them in the middle of a write; " << reachedMenu
              << " relaunches reached the menu, " << latest << " with the last record on disk; " << lost
              << " records lost\n";
}

TEST(Saving, CleanQuitKeepsEvenTheLastSeconds) {
    const TempFolder device, scripts;
    // The round's coins come as the result is closed, and the game quits at once, before the next periodic save.
    scripts.Write("round.play", "home 120\ntap MainUI/Play\nbot 5\nuntil ReviveDialog/Close 30\n"
                                "tap ReviveDialog/Close\nuntil ResultDialog/Close 10\ntap ResultDialog/Close\nstate\n");
    scripts.Write("offline.play", "network off\nhome 150\nstate\n");
    scripts.Write("online.play", "home 150\nstate\n");

    for (const char* relaunch : {"online.play", "offline.play", "online.play"}) {
        SCOPED_TRACE(relaunch);
        Launch played(device.Path(), scripts / "round.play");
        ASSERT_EQ(played.End(), 0) << played.transcript;
        const Json atQuit = played.LastState();
        ASSERT_GT(atQuit["coins"].get<int>(), 0) << played.transcript;

        Launch again(device.Path(), scripts / relaunch);
        EXPECT_EQ(again.End(), 0) << again.transcript;
        const Json state = again.LastState();
        EXPECT_EQ(state["coins"], atQuit["coins"]) << again.transcript;
        EXPECT_EQ(state["best"], atQuit["best"]) << again.transcript;
    }
}

} // namespace
