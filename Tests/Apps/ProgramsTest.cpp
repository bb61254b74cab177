/*
 * Runs the programs as separate processes and judges them from outside: by the lines they print,
 * their exit codes, their window and the files they leave. Each test makes its own temporary
 * folders, so that one test's data doesn't reach another. An empty line from ReadLine is taken as
 * the end of a program's output, which the loops and the checks for a single line of error rely
 * on. Tests that reach the game's menu create a desktop first and keep it for as long as the game
 * runs.
 */
#include "Engine/Storage/Files.h"
#include "Tests/Host/Desktop.h"
#include "Tests/Host/Program.h"
#include "Tests/Host/TempFolder.h"

#include <gmock/gmock.h>

namespace {

using namespace Testing;
using testing::HasSubstr;

/// Reads the game's log up to the line that says its menu has loaded, which it fails without.
void ExpectMenuWithoutErrors(const Program& game) {
    // The loop stops at the menu's line or at the end of the output, and the check after it tells
    // the two apart.
    std::string line;
    while (!(line = game.ReadLine()).empty() && line.find("Completed load MainUI") == std::string::npos)
        EXPECT_THAT(line, Not(HasSubstr("error")));
    EXPECT_FALSE(line.empty()) << "The game ended before its menu";
}

TEST(Programs, GameOpensItsWindowReachesTheMenuAndQuitsCleanlyOnASignal) {
    const Desktop desktop;
    const TempFolder data;
    // Both runs use the same data folder, so the second starts from what the first one saved.
    for (const int signal : {SIGINT, SIGTERM}) {
        Program game("borvane", {"--data-dir", data.Path()});
        // Waits up to 60 seconds for a visible window; when the time runs out, the command's
        // status isn't 0 and the test stops here.
        ASSERT_EQ(std::system("timeout 60 xdotool search --sync --onlyvisible --name Borvane >/dev/null"), 0);
        ExpectMenuWithoutErrors(game);
        EXPECT_EQ(game.End(signal), 0);
        // What is left of the output is read after the end, so an error that is logged during the
        // shutdown fails the test too.
        std::string line;
        while (!(line = game.ReadLine()).empty()) EXPECT_THAT(line, Not(HasSubstr("error")));
    }
}

TEST(Programs, InstalledGameRunsFromItsPrefixAndHasADesktopEntry) {
    const TempFolder prefix;
    // BUILD_DIR must be a string literal, since it is joined with the literals beside it at
    // compile time.
    ASSERT_EQ(std::system(("cmake --install " BUILD_DIR " --prefix " + prefix.Path().string() + " >/dev/null").c_str()),
              0);
    const auto entry = prefix / "share/applications/borvane.desktop";
    EXPECT_EQ(std::system(("desktop-file-validate " + entry.string()).c_str()), 0);
    // The line breaks on both sides make the whole line count: the entry must name the program by
    // its full path under the prefix, with nothing after it.
    EXPECT_THAT(Engine::Files::Read(entry), HasSubstr("\nExec=" + (prefix / "bin/borvane").string() + "\n"));
    EXPECT_TRUE(std::filesystem::exists(prefix / "share/icons/hicolor/256x256/apps/borvane.png"));

    const Desktop desktop;
    const TempFolder data;
    Program game((prefix / "bin/borvane").string(), {"--data-dir", data.Path()});
    ExpectMenuWithoutErrors(game);
    EXPECT_EQ(game.End(SIGTERM), 0);
}

TEST(Programs, ASecondLaunchOnTheDataFolderOfARunningGameSaysSoAndEndsAndACrashFreesTheFolder) {
    const Desktop desktop;
    const TempFolder data, scripts;
    Program game("borvane", {"--data-dir", data.Path()});
    ExpectMenuWithoutErrors(game);
    // The folder is guarded across programs, not just between two copies of the game, so each of
    // the three must be turned away while the first game runs.
    for (const std::string name : {"borvane", "ravlo-harness", "playtest"}) {
        Program second(name, {"--data-dir", data.Path()});
        EXPECT_EQ(second.ReadLine(),
                  name + ": Cannot use the folder " + data.Path().string() + ": another launch is using it");
        EXPECT_EQ(second.ReadLine(), "");
        // Had it started after all, it would quit cleanly on the signal.
        EXPECT_EQ(second.End(SIGTERM), 1) << name;
    }
    // SIGKILL leaves the game no chance to clean up, so the folder must become free without its
    // help. The playtest that follows proves it by starting on the same folder and ending with 0.
    EXPECT_EQ(game.End(SIGKILL), -1);
    scripts.Write("quit", "quit\n");
    EXPECT_EQ(Program("playtest", {"--data-dir", data.Path(), scripts / "quit"}).End(), 0);
}

TEST(Programs, WhatKeepsThemFromStartingIsOneLineAndAFailure) {
    // The first case needs a session without a display, or the game would open its window instead
    // of failing.
    ForgetDesktop();
    const TempFolder data;
    // The two cases in /proc differ: /proc/borvane is a folder that can't be created, while /proc
    // exists but takes no new files.
    const std::tuple<std::string, std::vector<std::string>, std::string> cases[] = {
        {"borvane", {"--data-dir", data.Path()}, "There is no display"},
        {"borvane", {"--data-dir", "/proc/borvane"}, "/proc/borvane"},
        {"borvane", {"--data-dir", "/proc"}, "Cannot write in the folder /proc"},
        {"borvane", {"--size", "540"}, "--size"},
        {"borvane", {"--fast"}, "--fast"},
        {"playtest", {"--date", "tomorrow"}, "--date"},
        {"playtest", {"--fps", "0"}, "--fps"},
        {"playtest", {data / "missing"}, "missing"},
    };
    for (const auto& [name, arguments, problem] : cases) {
        Program program(name, arguments);
        EXPECT_THAT(program.ReadLine(), testing::AllOf(testing::StartsWith(name + ": "), HasSubstr(problem)));
        EXPECT_EQ(program.ReadLine(), "");
        EXPECT_EQ(program.End(), 1) << problem;
    }
}

TEST(Programs, PlaytestDrawsTheSameForTheSameSeedAndReportsAFailure) {
    const TempFolder folder;
    // The picture is taken before the last command, so the run that fails leaves one to compare as
    // well. "quit" ends the program with 0, and a tap on an object that isn't there ends it with
    // 1.
    const auto play = [&](const std::string& shot, const std::string& last) {
        folder.Write("script", "until SplashScreen/Logo\nwait 0.8\nshot " + (folder / shot).string() + "\n" + last);
        return Program("playtest", {"--size", "270x480", "--date", "2030-01-31T12:00:00Z", folder / "script"}).End();
    };
    EXPECT_EQ(play("first.png", "quit"), 0);
    EXPECT_EQ(play("second.png", "tap Nothing/There"), 1);
    // Compared inside EXPECT_TRUE, so a difference doesn't print the bytes of both pictures.
    EXPECT_TRUE(Engine::Files::Read(folder / "first.png") == Engine::Files::Read(folder / "second.png"));
}

TEST(Programs, TheGameKeepsItsDataFolderForTheUserAloneAndTightensOneThatAnEarlierVersionOpened) {
    namespace fs = std::filesystem;
    const TempFolder folder;
    const fs::path data = folder / "player";
    // Plays a short round before it quits, so that the run writes the files that are looked for
    // below.
    folder.Write("round", "until Ad/Close 90\ntap Ad/Close\nuntil AdsFirstRewardPopup/Close 5\n"
                          "tap AdsFirstRewardPopup/Close\ntap MainUI/Play\nbot 3\nwait 5\nquit\n");
    const auto mode = [](const fs::path& path) { return static_cast<unsigned>(fs::status(path).permissions()); };
    // The first pass lets the program create the folder. The second opens the folder to 0755 and
    // its entries to 0644 beforehand, and the program must bring them back to 0700 and 0600.
    for (const bool earlier : {false, true}) {
        if (earlier) {
            fs::permissions(data, fs::perms(0755));
            for (const fs::directory_entry& entry : fs::directory_iterator(data))
                fs::permissions(entry, fs::perms(0644));
        }
        ASSERT_EQ(Program("playtest", {"--data-dir", data, folder / "round"}).End(), 0);
        EXPECT_EQ(mode(data), 0700u);
        std::vector<std::string> files;
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(data)) {
            files.push_back(entry.path().filename());
            EXPECT_EQ(mode(entry), entry.is_directory() ? 0700u : 0600u) << entry.path();
        }
        // The save, its backup, the preferences, the device's identity, the back-end's database and keys, analytics.
        EXPECT_THAT(files, testing::IsSupersetOf({"mwovjtpamcjaytifnhyqlbprths", "_mwovjtpamcjaytifnhyqlbprths",
                                                  "preferences.json", "device.json", "backend.sqlite",
                                                  "backend-token.key", "analytics.jsonl"}));
    }
}

} // namespace
