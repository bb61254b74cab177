#pragma once

#include "Engine/Platform/Input.h"
#include "Engine/UI/Control.h"

namespace Engine {

/// Turns pointer events into presses, clicks and drags of controls. It follows one finger at a time, so that two
/// buttons are never worked at once.
class TouchRouter {
public:
    /// The control that would get a touch at this point of the screen.
    static Ref<Control> ControlAt(Vec2 point);

    void Route(const PointerEvent& event);

private:
    struct Gesture {
        std::int64_t pointer;
        Vec2 start;
        Ref<Control> control;
        bool isDrag = false;
    };

    void Press(const PointerEvent& event);
    void Move(Vec2 point);
    void Release(Vec2 point);

    std::optional<Gesture> gesture;
};

} // namespace Engine
