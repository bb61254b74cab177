/*
 * Keeps a pooled row of grouped toggles in step with a page number. Setup returns the old toggles
 * to the pile and takes out the new amount; SetValue tells the listeners and then lights the
 * matching toggle.
 */
#include "Scripts/UISystem/Widgets/Indicator.h"

#include "Engine/UI/ToggleGroup.h"

#include <utility>

namespace Borvane {

void Indicator::Describe(TypeBuilder<Indicator>& type) {
    type.Field("indicatorContainer", &Indicator::indicatorContainer)
        .Field("toggleGroup", &Indicator::toggleGroup)
        .Field("indicatorPrefab", &Indicator::indicatorPrefab)
        .Field("onValueChanged", &Indicator::onValueChanged);
}

void Indicator::Setup(int amount) {
    ClearAll();
    CreateIndicator(amount);
}

void Indicator::ClearAll() {
    // The list is emptied first, and each toggle leaves its group before it is switched off and
    // put away.
    for (const Ref<Toggle>& toggle : std::exchange(toggles, {})) {
        toggle->SetGroup(nullptr);
        toggle->SetOn(false);
        indicatorPool.Put(toggle);
    }
}

void Indicator::CreateIndicator(int amount) {
    // Toggles still listed here would not go back to the pile, which is why Setup calls ClearAll
    // first.
    toggles.clear();
    for (int i = 0; i < amount; ++i) {
        toggles.push_back(indicatorPool.Take(indicatorPrefab, *indicatorContainer));
        toggles.back()->SetGroup(toggleGroup);
    }
}

void Indicator::SetValue(int newValue, bool isCallback) {
    // Listeners run while Value() still gives the old page. The toggle is looked up afterwards,
    // and an index outside the row throws before value changes.
    if (isCallback) onValueChanged(newValue);
    const Ref<Toggle> toggle = toggles.at(newValue);
    value = newValue;
    toggle->SetOn(true);
}

} // namespace Borvane
