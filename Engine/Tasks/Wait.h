#pragma once

#include "Engine/Core/Time.h"
#include "Engine/Tasks/Scheduler.h"
#include "Engine/Tasks/Task.h"

#include <functional>

namespace Engine {

/// Something for a task to wait for. It is a plain value, and begins anew each time it is awaited.
struct [[nodiscard]] Wait {
    ResumePoint point = ResumePoint::Update;
    int frames = 1;
    double seconds = 0;
    TimeBase base = TimeBase::Game;
    std::function<bool()> condition;

    class Awaiter;
    Awaiter operator co_await() const;
};

class Wait::Awaiter final : public Scheduler::Sleeper {
public:
    explicit Awaiter(Wait wait);

    bool await_ready() const { return wait.condition && wait.condition(); }
    void await_resume() const;

    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> coroutine) {
        const std::shared_ptr<TaskState> task = coroutine.promise().state;
        if (task->Suspend()) Scheduler::Get().Add(wait.point, task, *this);
    }

private:
    bool IsDue() override;

    Wait wait;
    std::int64_t dueFrame;
    double dueTime;
    std::exception_ptr conditionError;
};

inline Wait NextFrame() {
    return {};
}

inline Wait Frames(int count) {
    return {.frames = count};
}

/// In game time, and at least until the next frame.
inline Wait Seconds(double seconds) {
    return {.seconds = seconds};
}

inline Wait RealSeconds(double seconds) {
    return {.seconds = seconds, .base = TimeBase::Real};
}

/// Tests at once, and then in every frame.
inline Wait Until(std::function<bool()> condition) {
    return {.condition = std::move(condition)};
}

inline Wait NextPhysicsStep() {
    return {.point = ResumePoint::PhysicsStep, .frames = 0};
}

inline Wait EndOfFrame() {
    return {.point = ResumePoint::EndOfFrame, .frames = 0};
}

} // namespace Engine
