#pragma once

#include "Engine/Scene/Event.h"
#include "Engine/UI/Control.h"

namespace Engine {

class Button : public Control {
public:
    static void Describe(TypeBuilder<Button>& type);

    void Adjust(Placement& placement) override;
    bool Catches(const Placement& placement, Vec2 point) const override;
    void OnPress(Vec2) override { SetHeld(true); }
    void OnRelease() override { SetHeld(false); }
    void OnClick() override { onClick(); }

    Event<> onClick;

    /// How it looks, with all below it, while it is held down, and how many seconds it takes to come back.
    Vec2 pressedOffset{0};
    float pressedScale = 1;
    Color pressedTint;
    float releaseTime = 0;
    Color disabledTint;

private:
    void SetHeld(bool value);
    /// From 0 at rest to 1 when pressed.
    float Depth() const;
    Mat4 Sinking() const;

    bool held = false;
    std::optional<double> releasedAt;
};

} // namespace Engine
