/*
 * Starts, steps and restarts the Runtime that a test runs in. Relaunch calls Configure before it
 * makes the Runtime and Prepare after, and time then passes only as RunFrames moves the simulated
 * clock, which the other waiting and touching methods go through. Logged errors gather until
 * TakeErrors empties them or TearDown fails the test over them.
 */
#include "Tests/Support/RuntimeTest.h"

#include "Engine/Assets/Assets.h"
#include "Engine/Scene/Template.h"

#include <cmath>

namespace Testing {

using namespace Engine;

void RuntimeTest::TearDown() {
    runtime.reset();
    EXPECT_THAT(errors, testing::IsEmpty()) << "Errors were logged that the test did not expect";
}

void RuntimeTest::Relaunch() {
    // The old Runtime is gone before the new one is made, so two never share the data folder.
    runtime.reset();
    RuntimeOptions options{.clock = clock,
                           .identifier = "com.ravlo.test",
                           .version = "1.2.3",
                           .contentFolder = CONTENT_DIR,
                           .dataFolder = dataFolder.Path(),
                           .echoLog = false};
    Configure(options);
    runtime = std::make_unique<Runtime>(options);
    // Listening starts before Prepare, so errors logged while a test sets itself up count too.
    Log::Get().onLine += [this](const LogLine& line) {
        log.push_back(line);
        if (line.level == LogLevel::Error) errors.push_back(line.text);
    };
    Prepare();
}

void RuntimeTest::RunFrames(int count) {
    for (int frame = 0; frame < count; ++frame) {
        clock.Sleep(FrameTime);
        Assets::FinishReading();
        runtime->Frame(FrameTime);
    }
}

void RuntimeTest::RunFor(double seconds) {
    // Rounds to the nearest frame: 0.5 seconds is 30 frames, and 0.02 seconds, or 1.2 frames, is
    // one.
    RunFrames(static_cast<int>(std::lround(seconds / FrameTime)));
}

bool RuntimeTest::RunUntil(const std::function<bool()>& condition, double seconds) {
    const double deadline = clock.Uptime() + seconds;
    // The condition is checked before the deadline, so one that already holds costs no frame, and
    // one that comes true in the last frame still counts.
    while (!condition()) {
        if (clock.Uptime() >= deadline) return false;
        RunFrames(1);
    }
    return true;
}

void RuntimeTest::Touch(const PointerEvent& event) {
    Input::Get().Post(event);
    RunFrames(1);
}

void RuntimeTest::Drag(Vec2 from, Vec2 to) {
    Touch({PointerEvent::Kind::Press, from});
    // A tap passes the same point twice and so skips the move, taking two frames instead of three.
    if (to != from) Touch({PointerEvent::Kind::Move, to});
    Touch({PointerEvent::Kind::Release, to});
}

void RuntimeTest::AddAsset(AssetKind kind, const std::string& key, std::string_view text) {
    const std::string folder(EnumName(kind)), file = key + ".json";
    addedAssets.Write(std::filesystem::path(folder) / file, text);
    Assets::Get().Add({kind, key, addedAssets / folder, {file}});
    Assets::Release(key);
}

SceneObject& RuntimeTest::Spawn(std::string_view json) {
    // A new key each time, from "Spawned1" on, keeps one spawned template from replacing another.
    const std::string key = "Spawned" + std::to_string(++spawnCount);
    AddAsset(AssetKind::Template, key, json);
    return *Instantiate(key);
}

std::vector<std::string> RuntimeTest::TakeErrors() {
    // This empties only the errors; the lines stay in log, where Logged still counts them.
    return std::exchange(errors, {});
}

int RuntimeTest::Logged(std::string_view text) const {
    const auto hasText = [text](const LogLine& line) { return line.text.find(text) != std::string::npos; };
    return static_cast<int>(std::ranges::count_if(log, hasText));
}

} // namespace Testing
