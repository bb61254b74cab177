/*
 * Runs the SDK's harness in one of three ways: in a window for a person, without a display for the
 * self-test, or offscreen to save pictures of its tabs. Run sets up the same chain of folder,
 * lock, back-end and runtime for all three, launches the harness, and only then branches. The two
 * unattended ways drive the frames themselves through RunUntil, while the window has its own loop.
 * The self-test's result becomes the exit status.
 */
#include "Apps/CommandLine/CommandLine.h"
#include "Apps/HarnessSetup/HarnessSetup.h"
#include "Apps/HarnessSetup/SelfTestRun.h"
#include "Apps/Installation/Installation.h"
#include "Backend/Handler.h"
#include "Backend/Server.h"
#include "Engine/Net/Curl/CurlTransport.h"
#include "Engine/Platform/Input.h"
#include "Engine/Platform/Sdl/SdlDisplay.h"
#include "Engine/Runtime/WindowLoop.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/World.h"
#include "Engine/Storage/Files.h"
#include "Engine/Storage/FolderLock.h"
#include "Engine/UI/Placement.h"

#include <fmt/format.h>

#include <random>

namespace {

using namespace Engine;

constexpr double FrameTime = 1.0 / 60;
/// How long a tab is given to settle before its picture is taken.
constexpr double TabSettling = 1.5;

// The handler comes first because the server is built on it and must be gone before it. Its
// settings are the harness's own and not the defaults.
struct BuiltInBackend {
    explicit BuiltInBackend(const std::filesystem::path& dataFolder)
        : handler(dataFolder, Backend::Settings(Apps::HarnessBackendSettings())), server(handler) {}

    Backend::Handler handler;
    Backend::Server server;
};

// What the command line chose. Run takes it by value, as it fills in the back-end's address and
// key when none is named.
struct Choices {
    std::filesystem::path dataFolder;
    IVec2 size{540, 960};
    Ravlo::SettingsOverrides settings;
    std::string partnerKey;
    bool selfTest = false;
    std::filesystem::path screenshots;
};

/// Runs frames without a window until the condition holds, at the pace of the clock.
void RunUntil(Runtime& runtime, Clock& clock, const std::function<bool()>& condition) {
    double last = clock.Uptime();
    // Checked before each frame, so a condition that already holds runs none.
    while (!condition()) {
        clock.Sleep(FrameTime);
        const double now = clock.Uptime();
        // Passes the time that really went by, not the nominal frame time, as a sleep may last
        // longer. With last at 10.00 and now at 10.02 the frame gets 0.02, and the exchange leaves
        // last at 10.02 for the next one.
        runtime.Frame(now - std::exchange(last, now));
    }
}

void RunFor(Runtime& runtime, Clock& clock, double seconds) {
    const double end = clock.Uptime() + seconds;
    RunUntil(runtime, clock, [&] { return clock.Uptime() >= end; });
}

// Adds the component that runs the test to the launched scene, and then supplies the frames it
// needs to progress. An exception that ends the test early also marks it done, so the wait ends
// then too, and ReachedEnd tells the two endings apart.
int SelfTest(Runtime& runtime, Clock& clock) {
    const Apps::SelfTestRun& run = SceneObject::Create("SelfTestRun").AddComponent<Apps::SelfTestRun>();
    RunUntil(runtime, clock, [&] { return run.IsDone(); });
    if (run.Passed())
        fmt::print("The self-test passed.\n");
    else if (!run.ReachedEnd())
        fmt::print("The self-test failed: it ended early, with {} fail lines.\n", run.FailLines());
    else
        fmt::print("The self-test failed: {} fail lines.\n", run.FailLines());
    return run.Passed() ? 0 : 1;
}

/// Taps each tab in turn, and takes a picture of the window with it.
void SaveScreenshots(Runtime& runtime, Clock& clock, const std::filesystem::path& folder) {
    Files::PrepareFolder(folder);
    // Gives the newly launched scene time to settle before its tabs are looked up and tapped.
    RunFor(runtime, clock, TabSettling);
    const Ref<SceneObject> tabs = World::Get().MainScene().Object().Find("Tabs");
    if (!tabs) throw std::runtime_error("The harness's scene has no Tabs");
    for (const Ref<SceneObject>& tab : tabs->Children()) {
        // Measured anew for each tab, after the previous tap has taken effect. A tab without a
        // placement makes value() throw, which ends the program with an error.
        const Vec2 point = Placement::Of(*tab).value().ScreenRect().Center();
        for (const auto kind : {PointerEvent::Kind::Press, PointerEvent::Kind::Release}) {
            Input::Get().Post({kind, point});
            // Lets a frame handle the press before the release is posted, so that the two arrive
            // as a tap and not in the same frame.
            RunFor(runtime, clock, FrameTime);
        }
        RunFor(runtime, clock, TabSettling);
        // The file takes the tab's name, so the names must differ for each tab to keep its own
        // picture.
        runtime.Screenshot().SavePng(folder / (tab->name + ".png"));
    }
}

int Run(Choices choices) {
    Files::PreparePrivateFolder(choices.dataFolder);
    // Before the back-end and the window, so that a second launch only says why it cannot start.
    const FolderLock lock(choices.dataFolder);
    std::optional<BuiltInBackend> backend;
    // A built-in back-end replaces any key given by the user, since only its own key fits it. The
    // optional outside the branch keeps it running until Run returns.
    if (!choices.settings.backend) {
        choices.settings.backend = backend.emplace(choices.dataFolder).server.Address();
        choices.partnerKey = backend->handler.SharedKey();
    }

    SystemClock clock;
    CurlTransport network;
    // Stays null for the self-test, whose runtime thus has no display. Declared before the
    // runtime, which holds a plain pointer to it.
    std::unique_ptr<Display> display;
    if (!choices.selfTest)
        display = choices.screenshots.empty() ? OpenWindow("Ravlo harness", choices.size) : OpenOffscreen(choices.size);

    RuntimeOptions options = Apps::InstalledOptions(clock, choices.dataFolder);
    options.dataFolderLock = &lock;
    options.seed = std::random_device()();
    options.httpTransport = &network;
    options.display = display.get();
    Runtime runtime(options);
    Apps::LaunchHarness(runtime, choices.settings, choices.partnerKey);

    if (choices.selfTest) {
        // The result is read from a component in the scene, so it is taken before the runtime
        // quits.
        const int status = SelfTest(runtime, clock);
        runtime.Quit();
        return status;
    }
    if (!choices.screenshots.empty()) {
        SaveScreenshots(runtime, clock, choices.screenshots);
        runtime.Quit();
        return 0;
    }
    // Reached only without --self-test and --screenshots, so the display is a window here and not
    // null.
    RunInWindow(runtime, *display, clock);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    Choices choices;
    CLI::App app("Tries the Ravlo SDK's calls: its self-test, and panels of buttons for its ads, account, purchases, "
                 "offerwalls and analytics.",
                 "ravlo-harness");
    app.add_option("--data-dir", choices.dataFolder,
                   "Where its data is kept, which the self-test wipes (default: $XDG_DATA_HOME/ravlo-harness)");
    app.add_option("--backend", choices.settings.backend,
                   "The back-end's base address (default: a local one, started here)");
    Apps::AddPartnerKeyOptions(app, choices.partnerKey);
    Apps::AddSizeOption(app, choices.size.x, choices.size.y);
    app.add_flag("--self-test", choices.selfTest,
                 "Run the self-test without a window, print the log, and succeed only if every check passes");
    app.add_option("--screenshots", choices.screenshots,
                   "Without a window, save a picture of each tab in this folder, and quit")
        ->excludes("--self-test");

    return Apps::RunProgram(app, argc, argv, [&] {
        // Filled in before Run, which prepares and locks this folder first of all.
        if (choices.dataFolder.empty()) choices.dataFolder = Apps::DefaultDataFolder("ravlo-harness");
        return Run(std::move(choices));
    });
}
