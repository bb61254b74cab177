/*
 * Writes, on each Advance, the value that the played time gives between `from` and `to`, and
 * expires the tween after its last loop.
 */
#include "Engine/Animation/TweenState.h"

#include <algorithm>

namespace Engine {

void TweenState::Advance() {
    if (!started) {
        onStart();
        if (!IsActive()) return;
        started = true;
        from = read();
        if (relative) to += from;
    }

    const double played = seconds > 0 ? (Time::Now(base) - startTime) / seconds : 0;
    const bool isOver = seconds <= 0 || (loops != Tween::Forever && played >= loops);
    // Played 1.25 gives loop 1 and fraction 0.25. The end of 2 loops gives loop 1 and fraction 1,
    // which BackAndForth turns to 0, so that tween ends at `from`.
    const int loop = isOver ? std::max(loops, 1) - 1 : static_cast<int>(played);
    float fraction = isOver ? 1 : static_cast<float>(played - loop);
    if (loopStyle == LoopStyle::BackAndForth && loop % 2 == 1) fraction = 1 - fraction;
    write(glm::mix(from, to, punch ? punch(fraction) : Eased(ease, fraction)));

    if (!isOver || !IsActive()) return;
    Expire();
    onComplete();
}

void TweenState::Kill() {
    if (punch && started && IsActive()) write(from);
    Expire();
}

} // namespace Engine
