/*
 * Gives a button its pressed look by changing the placement that everything below it inherits. One
 * depth from 0 to 1 drives tint, offset and scale: it is 1 while the button is held and runs down
 * in real time after the release. Adjust applies that sinking, and Catches takes it out again
 * before testing a touch.
 */
#include "Engine/UI/Button.h"

#include "Engine/Core/Time.h"

#include <glm/ext/matrix_transform.hpp>

#include <cmath>

namespace Engine {

void Button::Describe(TypeBuilder<Button>& type) {
    type.Extends<Control>()
        .Field("onClick", &Button::onClick)
        .Field("pressedOffset", &Button::pressedOffset)
        .Field("pressedScale", &Button::pressedScale)
        .Field("pressedTint", &Button::pressedTint)
        .Field("releaseTime", &Button::releaseTime)
        .Field("disabledTint", &Button::disabledTint);
}

void Button::Adjust(Placement& placement) {
    if (!interactable) placement.tint = placement.tint * disabledTint;
    if (Depth() <= 0) return;
    placement.tint = placement.tint * Mix(Color(), pressedTint, Depth());
    placement.toScreen *= Sinking();
}

bool Button::Catches(const Placement& placement, Vec2 point) const {
    // It is touched where it rests, or a press on its edge would sink it from under the finger.
    Placement atRest = placement;
    if (Depth() > 0) atRest.toScreen *= glm::inverse(Sinking());
    return Control::Catches(atRest, point);
}

void Button::SetHeld(bool value) {
    // Only a change from held to free starts the way back; a second release leaves the running one
    // alone.
    if (held && !value) releasedAt = Time::Now(TimeBase::Real);
    held = value;
}

float Button::Depth() const {
    if (held) return 1;
    if (!releasedAt || releaseTime <= 0) return 0;
    // With a releaseTime of 0.2, the depth 0.05 seconds after the release is 0.75.
    return std::max(0.f, 1 - static_cast<float>(Time::Now(TimeBase::Real) - *releasedAt) / releaseTime);
}

Mat4 Button::Sinking() const {
    const Mat4 moved = glm::translate(Mat4(1), Vec3(pressedOffset * Depth(), 0));
    return glm::scale(moved, Vec3(std::lerp(1.f, pressedScale, Depth())));
}

} // namespace Engine
