/*
 * Fixes a wait's deadlines when its awaiter is built, and reports it due once the frame count, the
 * clock and the condition all agree.
 */
#include "Engine/Tasks/Wait.h"

namespace Engine {
namespace {

/// Sixty frames of a sixtieth make one second, whatever the rounding.
constexpr double Tolerance = 1e-6;

} // namespace

Wait::Awaiter Wait::operator co_await() const {
    return Awaiter(*this);
}

Wait::Awaiter::Awaiter(Wait wait)
    : wait(std::move(wait)),
      dueFrame(Time::FrameCount() + this->wait.frames),
      dueTime(Time::Now(this->wait.base) + this->wait.seconds - Tolerance) {}

void Wait::Awaiter::await_resume() const {
    if (conditionError) std::rethrow_exception(conditionError);
}

bool Wait::Awaiter::IsDue() {
    if (Time::FrameCount() < dueFrame || Time::Now(wait.base) < dueTime) return false;
    try {
        return !wait.condition || wait.condition();
    } catch (...) {
        // A condition that throws counts as due, so that its error reaches the waiting task
        // through await_resume.
        conditionError = std::current_exception();
        return true;
    }
}

} // namespace Engine
