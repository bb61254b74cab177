#include "Engine/Core/Application.h"
#include "Engine/Platform/Screen.h"
#include "Engine/Platform/Sdl/SdlDisplay.h"
#include "Engine/Runtime/FramePacer.h"
#include "Engine/Runtime/WindowLoop.h"
#include "Tests/Host/Desktop.h"
#include "Tests/Support/RuntimeTest.h"

#include <csignal>

namespace Engine {
namespace {

using namespace Testing;

struct Watcher : Component {
    void OnUpdate() override { onUpdate(); }
    void OnFocus(bool hasFocus) override { lostFocus |= !hasFocus; }
    void OnQuit() override { ++quits; }

    std::function<void()> onUpdate;
    bool lostFocus = false;
    int quits = 0;
};

struct Window : RuntimeTest {
    void Configure(RuntimeOptions& options) override { options.display = window.get(); }

    /// Runs the loop until it ends by itself, or fails the test after 20 s.
    const Watcher& Run(const std::function<void(const Watcher&)>& eachFrame) {
        SystemClock realClock;
        const double deadline = realClock.Uptime() + 20;
        auto& watcher = SceneObject::Create("Watcher").AddComponent<Watcher>();
        watcher.onUpdate = [&] {
            eachFrame(watcher);
            if (realClock.Uptime() < deadline) return;
            ADD_FAILURE() << "The loop did not end";
            Application::Quit();
        };
        RunInWindow(*runtime, *window, realClock);
        return watcher;
    }

    Desktop desktop;
    std::unique_ptr<Display> window = OpenWindow("Test", {540, 960});
};

TEST_F(Window, FitsTheDesktopAndPassesOnClicksAndFocus) {
    EXPECT_EQ(Screen::Size(), IVec2(270, 480));
    ASSERT_EQ(std::system("xdotool search --sync --onlyvisible --name Test windowfocus --sync %1 "
                          "mousemove --window %1 10 10 click 3 mousemove --window %1 30 80 click 1"),
              0);
    std::vector<Vec2> presses;
    Run([&](const Watcher& watcher) {
        for (const PointerEvent& event : Input::Events())
            if (event.kind == PointerEvent::Kind::Press) presses.push_back(event.position);
        if (Input::WasReleased()) EXPECT_EQ(std::system("xdotool windowfocus 0"), 0);
        if (watcher.lostFocus && !presses.empty()) Application::Quit();
    });
    EXPECT_THAT(presses, testing::ElementsAre(Vec2(30, 400)));
}

TEST_F(Window, SignalQuitsCleanly) {
    EXPECT_EQ(Run([](const Watcher&) { std::raise(SIGTERM); }).quits, 1);
}

TEST(NoDesktop, IsOneClearError) {
    ForgetDesktop();
    EXPECT_THROWS_SAYING(OpenWindow("Test", {540, 960}), "There is no display");
}

TEST(Pacing, FramesAreEvenAndKeepRealTime) {
    struct Case {
        int refreshRate;
        /// How often the display truly lets a frame through, or 0 when it never waits.
        double trueRate;
        double expectedRate;
    };
    for (const auto& [refreshRate, trueRate, expectedRate] :
         {Case{0, 0, 60}, {60, 0, 60}, {60, 59.94, 59.94}, {60, 60.2, 60.2}, {75, 75, 75}, {144, 0, 72}}) {
        SCOPED_TRACE(fmt::format("{} Hz, truly {}", refreshRate, trueRate));
        SimulatedClock clock({});
        FramePacer pacer(clock, refreshRate);
        double total = 0;
        for (int frame = 0; frame < 1000; ++frame) {
            const double elapsed = pacer.AwaitFrame(60);
            total += elapsed;
            if (frame > 5) ASSERT_NEAR(elapsed * expectedRate, 1, 0.03) << frame;
            clock.Sleep(0.001 * (1 + frame % 7));
            if (trueRate > 0) clock.Sleep(std::ceil(clock.Uptime() * trueRate) / trueRate - clock.Uptime());
            clock.Sleep(0.001 * (frame % 3));
        }
        EXPECT_NEAR(total, clock.Uptime(), 0.03);

        // A stall is not made up for by a rush of frames.
        clock.Sleep(1);
        EXPECT_GT(pacer.AwaitFrame(60), 0.99);
        const double resumed = clock.Uptime();
        for (int frame = 0; frame < 10; ++frame) pacer.AwaitFrame(60);
        EXPECT_GT(clock.Uptime() - resumed, 9 / expectedRate);
    }
}

} // namespace
} // namespace Engine
