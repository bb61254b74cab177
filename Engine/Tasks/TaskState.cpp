#include "Engine/Tasks/TaskState.h"

#include "Engine/Core/Log.h"
#include "Engine/Tasks/Scheduler.h"

#include <utility>

namespace Engine {

TaskState::~TaskState() {
    if (error && !errorSeen) Log::Exception(error);
}

void TaskState::Adopt(std::coroutine_handle<> coroutine, const Tracked* tracked, bool isRoutine) {
    auto& living = Scheduler::Get().living;
    registration = living.insert(living.end(), this);
    frame = coroutine;
    executing = true;
    if (tracked) owner = tracked->GetLifeline();
    if (tracked && isRoutine) routineEpoch = owner->routineEpoch;
}

bool TaskState::Suspend() {
    executing = false;
    return IsWanted();
}

bool TaskState::IsWanted() {
    if (done) return false;
    if (!cancelled && !HasLostItsOwner()) return true;
    Cancel();
    return false;
}

void TaskState::Resume() {
    if (!IsWanted()) return;
    executing = true;
    frame.resume();
}

void TaskState::Cancel() {
    if (done) return;
    cancelled = true;
    // A coroutine cannot be destroyed from under itself: it ends at its next wait.
    if (!executing) Finish();
}

void TaskState::Finish() {
    const auto self = shared_from_this();
    done = true;
    if (frame) {
        Scheduler::Get().living.erase(registration);
        std::exchange(frame, nullptr).destroy();
    }
    // A routine's handle is kept to stop it, not to await it, so its error must not wait for the handle's end.
    if (error && routineEpoch && awaiters.empty()) {
        errorSeen = true;
        Log::Exception(error);
    }
    for (const auto& awaiter : std::exchange(awaiters, {})) awaiter->Resume();
}

void TaskState::RethrowFailure() {
    errorSeen = true;
    if (error) std::rethrow_exception(error);
    if (cancelled) throw TaskCancelled();
}

bool TaskState::HasLostItsOwner() const {
    return owner && (!owner->alive || (routineEpoch && *routineEpoch != owner->routineEpoch));
}

} // namespace Engine
