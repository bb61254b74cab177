#pragma once

#include "Engine/Core/Tracked.h"

#include <coroutine>
#include <exception>
#include <list>
#include <optional>
#include <vector>

namespace Engine {

/// Thrown at whoever awaits a cancelled task, and cancels that task in turn. It is no std::exception, so that handlers
/// of errors let it pass.
struct TaskCancelled {};

/// What a running coroutine, the handles to it and those who await it share. Callers use Task instead.
class TaskState : public std::enable_shared_from_this<TaskState> {
public:
    TaskState() = default;
    TaskState(const TaskState&) = delete;
    TaskState& operator=(const TaskState&) = delete;
    ~TaskState();

    bool IsDone() const { return done; }

    /// Takes charge of a coroutine that has just begun.
    void Adopt(std::coroutine_handle<> coroutine, const Tracked* tracked, bool isRoutine);
    /// Called by the coroutine as it suspends. False when it was cancelled meanwhile, and has now been destroyed.
    bool Suspend();
    /// Cancels a suspended coroutine whose owner no longer wants it. False when it is done, for whatever reason.
    bool IsWanted();
    void Resume();
    void Cancel();

    void SetError(std::exception_ptr thrown) { error = std::move(thrown); }
    void SetCancelled() { cancelled = true; }
    /// Destroys the coroutine, if there is one, and resumes those who wait.
    void Finish();

    void AddAwaiter(std::shared_ptr<TaskState> awaiter) { awaiters.push_back(std::move(awaiter)); }
    void RethrowFailure();

private:
    friend class Scheduler;

    bool HasLostItsOwner() const;

    std::coroutine_handle<> frame;
    std::list<TaskState*>::iterator registration;
    std::shared_ptr<const Lifeline> owner;
    std::optional<unsigned> routineEpoch;
    std::vector<std::shared_ptr<TaskState>> awaiters;
    std::exception_ptr error;
    bool errorSeen = false;
    bool executing = false;
    bool cancelled = false;
    bool done = false;
};

template <class T>
struct TaskResult : TaskState {
    std::optional<T> value;
};

template <>
struct TaskResult<void> : TaskState {};

} // namespace Engine
