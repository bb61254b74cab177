/*
 * Follows one pointer from press to release. A press picks the control under the finger, movement
 * past a threshold may turn the gesture into a drag and hand it to a parent, and a release ends it
 * with a click if it never became a drag. The optional `gesture` holds all the state, and events
 * of other pointers are ignored while it is set.
 */
#include "Engine/UI/TouchRouter.h"

#include "Engine/Platform/Screen.h"
#include "Engine/UI/Canvases.h"

#include <utility>

namespace Engine {
namespace {

/// As a fraction of the screen's width: a finger always wobbles a little.
constexpr float DragThreshold = 0.025f;

// Falls back to the pivot when the control has no canvas or is scaled flat.
Vec2 Within(Control& control, Vec2 screenPoint) {
    const auto placement = Placement::Of(control.Object());
    return placement ? placement->ToLocal(screenPoint).value_or(Vec2(0)) : Vec2(0);
}

// Begins at the object itself, so a control that takes drags comes before its parents.
Ref<Control> DraggableFrom(Ref<SceneObject> object) {
    for (; object; object = object->Parent())
        if (const auto control = object->GetComponent<Control>();
            control && control->CanBeUsed() && control->TakesDrags())
            return control;
    return {};
}

} // namespace

Ref<Control> TouchRouter::ControlAt(Vec2 point) {
    const Ref<Widget> target = Canvases::TargetAt(point);
    return target ? target->Object().GetComponentInParents<Control>() : nullptr;
}

void TouchRouter::Route(const PointerEvent& event) {
    if (gesture && gesture->pointer != event.pointer) return;
    if (event.kind == PointerEvent::Kind::Press) return Press(event);
    if (!gesture) return;
    Move(event.position);
    if (event.kind == PointerEvent::Kind::Release) Release(event.position);
}

void TouchRouter::Press(const PointerEvent& event) {
    // The release of an earlier press may have been lost, outside the window.
    if (const auto earlier = std::exchange(gesture, {}); earlier && earlier->control) earlier->control->OnRelease();

    const Ref<Control> control = ControlAt(event.position);
    if (!control) return;
    gesture = {event.pointer, event.position, control};
    // An unusable control still holds the gesture, so that a drag begun on it can pass to a
    // parent.
    if (control->CanBeUsed()) control->OnPress(Within(*control, event.position));
}

void TouchRouter::Move(Vec2 point) {
    Ref<Control>& control = gesture->control;
    // On a screen 1000 wide the finger must move more than 25 from its start.
    if (control && !gesture->isDrag && glm::distance(point, gesture->start) > DragThreshold * Screen::Size().x) {
        const Ref<Control> dragged = DraggableFrom(control->Object());
        // Without a control to drag, the gesture can still end as a click.
        gesture->isDrag = static_cast<bool>(dragged);
        if (dragged && dragged != control) {
            // The first control is released without a click. The new one is pressed where the
            // finger first came down, so it sees the whole movement.
            std::exchange(control, dragged)->OnRelease();
            control->OnPress(Within(*control, gesture->start));
        }
    }
    if (control && gesture->isDrag && control->CanBeUsed()) control->OnDrag(Within(*control, point));
}

void TouchRouter::Release(Vec2 point) {
    // Cleared before the callbacks run, so that they find no gesture in progress.
    const Gesture ended = *std::exchange(gesture, {});
    if (!ended.control) return;
    // Asked first, since a button that springs back may move from under the finger.
    const bool isClick = !ended.isDrag && ended.control->CanBeUsed() && ControlAt(point) == ended.control;
    ended.control->OnRelease();
    // Checked again because `OnRelease` may have destroyed the control.
    if (isClick && ended.control) ended.control->OnClick();
}

} // namespace Engine
