#pragma once

#include "Engine/Tasks/TaskState.h"

#include <concepts>
#include <stdexcept>

namespace Engine {

namespace Detail {

template <class T>
struct PromiseResult {
    void return_value(T value) { state->value.emplace(std::move(value)); }
    std::shared_ptr<TaskResult<T>> state = std::make_shared<TaskResult<T>>();
};

template <>
struct PromiseResult<void> {
    void return_void() {}
    std::shared_ptr<TaskResult<void>> state = std::make_shared<TaskResult<void>>();
};

template <class Handle, class T, bool IsRoutine>
struct Promise : PromiseResult<T> {
    Promise() = default;

    /// A method's first argument is its object, which then owns the task.
    template <std::derived_from<Tracked> Owner>
    explicit Promise(Owner& owner, auto&...) : owner(&owner) {}

    Handle get_return_object() {
        this->state->Adopt(std::coroutine_handle<Promise>::from_promise(*this), owner, IsRoutine);
        return Handle(this->state);
    }

    std::suspend_never initial_suspend() { return {}; }

    auto final_suspend() noexcept {
        struct Finisher : std::suspend_always {
            TaskState* state;
            void await_suspend(std::coroutine_handle<>) noexcept { state->Finish(); }
        };
        return Finisher{{}, this->state.get()};
    }

    void unhandled_exception() {
        try {
            throw;
        } catch (const TaskCancelled&) {
            this->state->SetCancelled();
        } catch (...) {
            this->state->SetError(std::current_exception());
        }
    }

    const Tracked* owner = nullptr;
};

} // namespace Detail

/// A coroutine that gives a T. It starts at once and runs on whether or not this handle is kept.
///
/// When it is a method of a component, or of anything else that is Tracked, it is cancelled at its next resumption once
/// that has been destroyed. An error reaches whoever awaits it, or the log when nobody does.
template <class T = void>
class [[nodiscard]] Task {
public:
    using promise_type = Detail::Promise<Task, T, false>;

    /// No task: it counts as done.
    Task() = default;
    explicit Task(std::shared_ptr<TaskResult<T>> state) : state(std::move(state)) {}

    bool IsDone() const { return !state || state->IsDone(); }

    /// Says that nobody will await the task.
    void Forget() const {}

    /// Ends the task where it waits, destroying its local variables.
    void Cancel() const {
        if (state) state->Cancel();
    }

    /// The outcome of a task that is done: its value, or its error thrown.
    T Result() const {
        if (!IsDone()) throw std::logic_error("The task has no result yet");
        if (state) state->RethrowFailure();
        if constexpr (!std::is_void_v<T>) {
            if (!state) throw TaskCancelled();
            if constexpr (std::copy_constructible<T>)
                return *state->value;
            else
                return std::move(*state->value);
        }
    }

    bool await_ready() const { return IsDone(); }
    T await_resume() const { return Result(); }

    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> coroutine) const {
        const std::shared_ptr<TaskState> awaiter = coroutine.promise().state;
        if (awaiter->Suspend()) state->AddAwaiter(awaiter);
    }

private:
    std::shared_ptr<TaskResult<T>> state;
};

/// A task of a component that also stops when the component's object is deactivated. Cancel stops it earlier.
class Routine : public Task<> {
public:
    using promise_type = Detail::Promise<Routine, void, true>;
    using Task::Task;
};

} // namespace Engine
