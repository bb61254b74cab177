#pragma once

#include <memory>

namespace Engine {

/// What outlives a tracked object, to tell references, callbacks and tasks of its fate.
struct Lifeline {
    bool alive = true;
    /// Rises whenever the object's routines are stopped.
    unsigned routineEpoch = 0;
};

/// Base of whatever can be held by a Ref. Its callbacks fall silent and its tasks are cancelled when it ends.
class Tracked {
public:
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked() { Expire(); }

    bool IsAlive() const { return lifeline->alive; }
    std::shared_ptr<const Lifeline> GetLifeline() const { return lifeline; }

    void StopRoutines() { ++lifeline->routineEpoch; }

protected:
    Tracked() = default;

    /// Ends the object's life before its memory is freed.
    void Expire() { lifeline->alive = false; }

private:
    std::shared_ptr<Lifeline> lifeline = std::make_shared<Lifeline>();
};

} // namespace Engine
