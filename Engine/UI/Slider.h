#pragma once

#include "Engine/Scene/Event.h"
#include "Engine/UI/Control.h"

namespace Engine {

class RectTransform;

/// A value within a range, shown as a bar that grows from the left. For a progress bar, clear `interactable`.
class Slider final : public Control {
public:
    static void Describe(TypeBuilder<Slider>& type);

    float Value() const { return std::max(minValue, std::min(value, maxValue)); }
    /// Keeps the value within the range.
    void SetValue(float newValue);

    void Adjust(Placement& placement) override;
    bool Catches(const Placement& placement, Vec2 point) const override;
    void OnPress(Vec2 point) override { OnDrag(point); }
    bool TakesDrags() const override { return true; }
    void OnDrag(Vec2 point) override;

    float minValue = 0;
    float maxValue = 1;
    Event<float> onValueChanged;

private:
    float value = 0;
    /// Its right anchor follows the value.
    Ref<RectTransform> fill;
    Rect track;
};

} // namespace Engine
