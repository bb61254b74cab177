#pragma once

#include "Engine/Core/Clock.h"
#include "Engine/Core/Current.h"

#include <cstdint>

namespace Engine {

/// Game time is scaled by the time scale, and stands still at scale 0. Real time is not.
enum class TimeBase { Game, Real };

/// The time of the current frame, in seconds.
class Time : public Current<Time> {
public:
    /// The game time of one physics step.
    static constexpr float PhysicsStep = 0.02f;

    explicit Time(const Clock& clock) : clock(clock) {}

    /// How long the last frame took.
    static float Delta(TimeBase base = TimeBase::Game);
    /// The time since the launch.
    static double Now(TimeBase base = TimeBase::Game);
    static std::int64_t FrameCount() { return Get().frameCount; }
    static DateTime UtcNow() { return Get().clock.UtcNow(); }

    static float Scale() { return Get().scale; }
    /// Takes effect from the next frame.
    static void SetScale(float scale);

    /// How far the frame lies between the last physics step (0) and the next (1).
    static float PhysicsBlend();

    void BeginFrame(double elapsed);
    /// True while the frame still owes a physics step.
    bool TakePhysicsStep();

private:
    struct Timeline {
        double now = 0;
        double delta = 0;
    };

    const Timeline& On(TimeBase base) const { return base == TimeBase::Game ? game : real; }

    const Clock& clock;
    Timeline game;
    Timeline real;
    double unsimulated = 0;
    float scale = 1;
    std::int64_t frameCount = 0;
};

} // namespace Engine
