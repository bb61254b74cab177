/*
 * Turns the pointer events posted since the last frame into the state of this one. BeginFrame
 * resets what lasts a single frame, then feeds the events in order to the primary pointer and,
 * unless they are the mouse's, to the list of touches.
 */
#include "Engine/Platform/Input.h"

#include <algorithm>
#include <utility>

namespace Engine {

using Kind = PointerEvent::Kind;

void Input::BeginFrame() {
    pressed = released = false;
    // An ended touch stays for the frame in which it ended.
    std::erase_if(touches, [](const Touch& touch) { return touch.phase == TouchPhase::Ended; });
    for (Touch& touch : touches) touch.phase = TouchPhase::Held;

    events = std::exchange(posted, {});
    if (withheld) {
        // Ends the hold without setting `released`.
        held = false;
        touches.clear();
        return;
    }
    for (const PointerEvent& event : events) {
        FollowPrimary(event);
        if (event.pointer != PointerEvent::Mouse) FollowFinger(event);
    }
}

void Input::FollowPrimary(const PointerEvent& event) {
    // The pointer that pressed first stays primary until its release.
    if (held && event.pointer != primary) return;
    if (event.kind == Kind::Press) {
        primary = event.pointer;
        pressed = held = true;
    } else if (event.kind == Kind::Release && std::exchange(held, false)) {
        released = true;
    }
    position = event.position;
}

void Input::FollowFinger(const PointerEvent& event) {
    if (event.kind == Kind::Press) return touches.push_back({event.pointer, TouchPhase::Began, event.position});

    // A finger that lifts and presses again within a frame is listed twice, so ended touches are
    // skipped.
    const auto touch = std::ranges::find_if(
        touches, [&](const Touch& each) { return each.finger == event.pointer && each.phase != TouchPhase::Ended; });
    if (touch == touches.end()) return;
    touch->position = event.position;
    if (event.kind == Kind::Release) touch->phase = TouchPhase::Ended;
}

} // namespace Engine
