#include "Engine/Tasks/Scheduler.h"

namespace Engine {

void Scheduler::Add(ResumePoint point, std::shared_ptr<TaskState> task, Sleeper& sleeper) {
    waiting[static_cast<std::size_t>(point)].push_back({std::move(task), &sleeper});
}

void Scheduler::Run(ResumePoint point) {
    auto& queue = waiting[static_cast<std::size_t>(point)];

    // By index, and only as far as the queue reaches now: a resumed task appends its next wait.
    for (std::size_t i = 0, count = queue.size(); i < count; ++i) {
        const auto task = queue[i].task;
        if (task->IsWanted()) {
            // A condition may cancel the very task that it belongs to.
            task->executing = true;
            const bool due = queue[i].sleeper->IsDue();
            if (task->Suspend() && !due) continue;
        }
        queue[i].task = nullptr;
        task->Resume();
    }
    std::erase_if(queue, [](const Waiting& entry) { return !entry.task; });
}

void Scheduler::CancelAll() {
    while (!living.empty()) {
        for (TaskState* task : living) task->SetCancelled();
        living.back()->Cancel();
    }
    for (auto& queue : waiting) queue.clear();
}

} // namespace Engine
