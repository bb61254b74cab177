#pragma once

#include "Engine/Assets/Catalog.h"
#include "Engine/Core/Log.h"
#include "Engine/Platform/Input.h"
#include "Engine/Runtime/Runtime.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Tasks/Task.h"
#include "Tests/Host/TempFolder.h"

#include <gmock/gmock.h>

namespace Testing {

/// A test inside a Runtime, on a simulated clock, with the built content and a data folder of its own. It fails if an
/// error is logged that it does not take with TakeErrors.
class RuntimeTest : public testing::Test {
protected:
    static constexpr double FrameTime = 1.0 / 60;

    void SetUp() override { Relaunch(); }
    void TearDown() override;

    /// Changes what each Runtime of the test is handed.
    virtual void Configure(Engine::RuntimeOptions& /*options*/) {}
    /// Registers components, provides services and launches, for each Runtime of the test.
    virtual void Prepare() {}

    /// Quits the Runtime, if there is one, and makes another on the same data folder.
    void Relaunch();

    void RunFrames(int count);
    void RunFor(double seconds);
    /// False when the condition does not come true within the time.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, double seconds = 120);

    /// Runs frames until the task is done, and gives its outcome.
    template <class T>
    T Await(const Engine::Task<T>& task) {
        if (!RunUntil([&] { return task.IsDone(); })) throw std::runtime_error("The task never ended");
        return task.Result();
    }

    /// Each event takes one frame. Points are in pixels from the screen's lower-left corner.
    void Touch(const Engine::PointerEvent& event);
    void Tap(Engine::Vec2 point) { Drag(point, point); }
    void Drag(Engine::Vec2 from, Engine::Vec2 to);

    /// Adds an asset to the catalogue, in a file named "<key>.json".
    void AddAsset(Engine::AssetKind kind, const std::string& key, std::string_view text);
    /// Makes an object from the JSON of a template.
    Engine::SceneObject& Spawn(std::string_view json);

    std::vector<std::string> TakeErrors();
    /// How many lines of the log contain the text.
    int Logged(std::string_view text) const;

    TempFolder dataFolder;
    Engine::SimulatedClock clock{std::chrono::sys_days(std::chrono::January / 15 / 2030) + std::chrono::hours(12)};
    std::vector<Engine::LogLine> log;
    std::unique_ptr<Engine::Runtime> runtime;

private:
    TempFolder addedAssets;
    std::vector<std::string> errors;
    int spawnCount = 0;
};

/// Expects the statement to throw an error whose message contains the text.
#define EXPECT_THROWS_SAYING(statement, text)                                                                          \
    EXPECT_THAT([&] { statement; }, testing::ThrowsMessage<std::exception>(testing::HasSubstr(text)))

} // namespace Testing
