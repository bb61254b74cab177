#pragma once

#include "Engine/Core/Current.h"
#include "Engine/Tasks/TaskState.h"

#include <array>

namespace Engine {

/// The places in a frame at which tasks go on.
enum class ResumePoint { PhysicsStep, Update, EndOfFrame };

/// Owns every unfinished coroutine, and resumes those that wait on the frame loop.
class Scheduler : public Current<Scheduler> {
public:
    /// Lives in the waiting coroutine.
    class Sleeper {
    public:
        virtual bool IsDue() = 0;

    protected:
        ~Sleeper() = default;
    };

    ~Scheduler() { CancelAll(); }

    void Add(ResumePoint point, std::shared_ptr<TaskState> task, Sleeper& sleeper);

    /// Resumes the tasks that are due, in the order in which they began to wait.
    void Run(ResumePoint point);

    /// Destroys every coroutine without resuming any.
    void CancelAll();

    std::size_t TaskCount() const { return living.size(); }

private:
    friend class TaskState;

    struct Waiting {
        std::shared_ptr<TaskState> task;
        Sleeper* sleeper;
    };

    std::list<TaskState*> living;
    std::array<std::vector<Waiting>, 3> waiting;
};

} // namespace Engine
