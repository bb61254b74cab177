/*
 * Hands out shared waits from one Waits record, and runs tasks under a RoutineRunner that keeps
 * their handles, so that they can be stopped together. Without a runner, stopping does nothing.
 */
#include "Scripts/Utilities/Yielders.h"

#include "Scripts/Utilities/SingletonComponent.h"

#include <utility>

namespace Borvane::Yielders {
namespace {

struct Waits {
    std::map<float, Wait> _timeInterval;
    std::map<float, Wait> _timeIntervalRealtime;
    Wait _endOfFrame = Engine::EndOfFrame();
    Wait _physicsStep = NextPhysicsStep();
};

class RoutineRunner final : public SingletonComponent<RoutineRunner> {
public:
    Routine Run(Task<> routine) {
        // Finished handles are dropped at the next Run, so the list does not grow without end.
        std::erase_if(running, std::mem_fn(&Routine::IsDone));
        const Routine hosted = Host(std::move(routine));
        return running.emplace_back(hosted);
    }

    void StopAll() {
        // The list is emptied before the first Cancel, so a routine that calls the runner while it
        // ends does not change what is being walked.
        for (const Routine& routine : std::exchange(running, {})) routine.Cancel();
    }

private:
    /// Takes the task with it when it is stopped.
    Routine Host(Task<> task) {
        // Its destructor runs when the host's frame goes, also in mid-wait, and so passes the stop
        // on.
        const struct Leash {
            Task<> task;
            ~Leash() { task.Cancel(); }
        } leash{task};
        co_await task;
    }

    void OnDisable() override { StopAll(); }

    std::vector<Routine> running;
};

} // namespace

const Wait& Get(float seconds) {
    // Map nodes stay put, so references given out earlier hold when more lengths are added.
    return Static<Waits>()._timeInterval.try_emplace(seconds, Seconds(seconds)).first->second;
}

const Wait& GetRealtime(float seconds) {
    return Static<Waits>()._timeIntervalRealtime.try_emplace(seconds, RealSeconds(seconds)).first->second;
}

const Wait& EndOfFrame() {
    return Static<Waits>()._endOfFrame;
}

const Wait& PhysicsStep() {
    return Static<Waits>()._physicsStep;
}

Routine Run(Task<> routine) {
    return RoutineRunner::I().Run(std::move(routine));
}

void Stop(const Routine& routine) {
    if (RoutineRunner::Instantiated()) routine.Cancel();
}

void StopAll() {
    if (RoutineRunner::Instantiated()) RoutineRunner::I().StopAll();
}

} // namespace Borvane::Yielders
