#pragma once

#include "Engine/UI/Widget.h"

namespace Engine {

/// A widget that the player works. It gets the touches on its rectangle, and on graphics below it that block them.
/// Points are in the object's own space.
class Control : public Widget {
public:
    static void Describe(TypeBuilder<Control>& type) {
        type.Field("interactable", &Control::interactable).Field("touchMargin", &Control::touchMargin);
    }

    bool Catches(const Placement& placement, Vec2 point) const override { return placement.Covers(point, touchMargin); }
    bool CanBeUsed() const { return interactable && IsRunning(); }

    virtual void OnPress(Vec2 /*point*/) {}
    /// Follows every press: when the finger lifts, or when its drag goes to a control further up.
    virtual void OnRelease() {}
    /// The finger lifted over the control that it came down on.
    virtual void OnClick() {}

    /// A drag goes to the nearest control from the pressed one upwards that takes it.
    virtual bool TakesDrags() const { return false; }
    virtual void OnDrag(Vec2 /*point*/) {}

    /// Without it, the control still stops touches but does nothing.
    bool interactable = true;
    /// How far beyond its rectangle it can be touched.
    float touchMargin = 0;
};

} // namespace Engine
