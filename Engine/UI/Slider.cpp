/*
 * Keeps a value within its range, shows it through the right anchor of `fill`, and sets it from
 * presses and drags along the track.
 */
#include "Engine/UI/Slider.h"

#include "Engine/UI/RectTransform.h"

#include <cmath>

namespace Engine {

void Slider::Describe(TypeBuilder<Slider>& type) {
    type.Extends<Control>()
        .Field("minValue", &Slider::minValue)
        .Field("maxValue", &Slider::maxValue)
        .Field("value", &Slider::value)
        .Field("fill", &Slider::fill)
        .Field("onValueChanged", &Slider::onValueChanged);
}

void Slider::SetValue(float newValue) {
    const float before = Value();
    value = std::max(minValue, std::min(newValue, maxValue));
    if (value != before) onValueChanged(value);
}

void Slider::Adjust(Placement& placement) {
    // Kept for `OnDrag`, which is given a point but no placement.
    track = placement.rect;
    // An empty range would divide by 0, so its bar is empty.
    if (fill) fill->anchors.max.x = maxValue > minValue ? (Value() - minValue) / (maxValue - minValue) : 0;
}

bool Slider::Catches(const Placement& placement, Vec2 point) const {
    return interactable && Control::Catches(placement, point);
}

void Slider::OnDrag(Vec2 point) {
    // On a track from -50 to 50, x = 25 gives 0.75 of the range; `SetValue` clamps points beyond
    // the ends.
    if (!track.IsEmpty()) SetValue(std::lerp(minValue, maxValue, (point.x - track.min.x) / track.Size().x));
}

} // namespace Engine
