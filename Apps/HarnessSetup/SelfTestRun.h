#pragma once

#include "Engine/Core/Log.h"
#include "Engine/Scene/Component.h"
#include "Engine/Tasks/Task.h"

#include <optional>

namespace Apps {

/// Runs the self-test of the scene's runner, with nobody at the screen: it closes each ad that the test opens once a
/// viewer would have earned its reward. It counts the fail lines of the run, which are its error lines and the fail
/// lines that the runner writes as ordinary ones.
class SelfTestRun final : public Engine::Component {
public:
    bool IsDone() const { return done; }
    /// The run reached its end without a fail line.
    bool Passed() const { return done && reachedEnd && failLines == 0; }
    int FailLines() const { return failLines; }
    bool ReachedEnd() const { return reachedEnd; }

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnStart() override;
    void OnUpdate() override;

    Engine::Task<> Run();
    void OnLine(const Engine::LogLine& line);

    int failLines = 0;
    bool reachedEnd = false;
    bool done = false;
    /// When the ad on screen was first seen, and whether the finger is down on its close button.
    std::optional<double> adSince;
    bool pressing = false;
};

} // namespace Apps
