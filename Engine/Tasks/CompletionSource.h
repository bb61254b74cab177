#pragma once

#include "Engine/Tasks/Task.h"

namespace Engine {

/// Makes a task out of a callback. Copies complete the same task; the first outcome counts, and resumes the awaiters at
/// once.
template <class T = void>
class CompletionSource {
public:
    Task<T> GetTask() const { return Task<T>(state); }
    bool IsDone() const { return state->IsDone(); }

    template <class... Result>
    bool TrySetResult(Result&&... result) const {
        if (IsDone()) return false;
        if constexpr (!std::is_void_v<T>) state->value.emplace(std::forward<Result>(result)...);
        state->Finish();
        return true;
    }

private:
    std::shared_ptr<TaskResult<T>> state = std::make_shared<TaskResult<T>>();
};

} // namespace Engine
