#pragma once

#include "Engine/Animation/Ease.h"
#include "Engine/Core/Callback.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Time.h"

namespace Engine {

struct TweenState;

enum class LoopStyle { Restart, BackAndForth };

/// A handle to what Tweens has started. It may be dropped, and it may be kept: once the tween has ended, its calls do
/// nothing.
class Tween {
public:
    static constexpr int Forever = -1;

    Tween() = default;
    explicit Tween(TweenState& state);

    /// OutQuad unless set.
    Tween SetEase(Ease ease) const;
    Tween SetLoops(int count, LoopStyle style = LoopStyle::Restart) const;
    /// The goal counts from where the tween starts.
    Tween SetRelative() const;
    Tween SetTimeBase(TimeBase base) const;

    /// Called before the tween reads the value that it starts from.
    Tween OnStart(Callback<> callback) const;
    Tween OnComplete(Callback<> callback) const;

    bool IsActive() const;
    /// Stops it where it is, without completing it.
    void Kill() const;

private:
    template <class Member>
    Tween With(Member TweenState::* member, Member value) const;

    Ref<TweenState> state;
};

} // namespace Engine
