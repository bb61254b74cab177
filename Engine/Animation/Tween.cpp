/*
 * Passes settings on to the TweenState that the handle refers to and returns a copy of the handle,
 * so calls chain and the copies steer the same tween.
 */
#include "Engine/Animation/Tween.h"

#include "Engine/Animation/TweenState.h"

namespace Engine {

Tween::Tween(TweenState& state) : state(state) {}

template <class Member>
Tween Tween::With(Member TweenState::* member, Member value) const {
    if (state) (*state).*member = std::move(value);
    return *this;
}

Tween Tween::SetEase(Ease ease) const {
    return With(&TweenState::ease, ease);
}

Tween Tween::SetLoops(int count, LoopStyle style) const {
    return With(&TweenState::loops, count).With(&TweenState::loopStyle, style);
}

Tween Tween::SetRelative() const {
    return With(&TweenState::relative, true);
}

Tween Tween::SetTimeBase(TimeBase base) const {
    // Keeps the time already played: a start at 10 with its clock at 12 moves to 48 on a clock at
    // 50. It has to come before With replaces the old base.
    if (state) state->startTime += Time::Now(base) - Time::Now(state->base);
    return With(&TweenState::base, base);
}

Tween Tween::OnStart(Callback<> callback) const {
    return With(&TweenState::onStart, std::move(callback));
}

Tween Tween::OnComplete(Callback<> callback) const {
    return With(&TweenState::onComplete, std::move(callback));
}

bool Tween::IsActive() const {
    return state && state->IsActive();
}

void Tween::Kill() const {
    if (state) state->Kill();
}

} // namespace Engine
