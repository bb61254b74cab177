#pragma once

#include "Engine/Core/Current.h"
#include "Engine/Core/Math.h"

#include <cstdint>
#include <span>
#include <vector>

namespace Engine {

/// Something that the mouse's main button or a finger did. Positions are in pixels from the screen's lower-left corner.
struct PointerEvent {
    enum class Kind { Press, Move, Release };
    static constexpr std::int64_t Mouse = -1;

    Kind kind;
    Vec2 position;
    /// The mouse, or the number of a finger.
    std::int64_t pointer = Mouse;
};

enum class TouchPhase { Began, Held, Ended };

struct Touch {
    std::int64_t finger;
    TouchPhase phase;
    Vec2 position;
};

/// What the player does in this frame.
class Input : public Current<Input> {
public:
    /// The primary pointer is the mouse, or the first finger that came down.
    static bool WasPressed() { return Get().pressed; }
    static bool WasReleased() { return Get().released; }
    static bool IsHeld() { return Get().held; }
    static Vec2 PointerPosition() { return Get().position; }

    /// The fingers on the screen, and those that left it in this frame.
    static std::span<const Touch> Touches() { return Get().touches; }
    static std::span<const PointerEvent> Events() { return Get().events; }

    /// The event takes effect in the next frame.
    void Post(const PointerEvent& event) { posted.push_back(event); }
    void BeginFrame();

    /// While withheld, as under another app's window, the pointer's events still reach the UI but the app sees no
    /// press, release or touch. A touch that is held when it begins ends without a release.
    void SetWithheld(bool value) { withheld = value; }

private:
    void FollowPrimary(const PointerEvent& event);
    void FollowFinger(const PointerEvent& event);

    std::vector<PointerEvent> posted;
    std::vector<PointerEvent> events;
    std::vector<Touch> touches;
    std::int64_t primary = PointerEvent::Mouse;
    Vec2 position{0};
    bool pressed = false;
    bool released = false;
    bool held = false;
    bool withheld = false;
};

} // namespace Engine
