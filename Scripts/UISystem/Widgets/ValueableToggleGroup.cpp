/*
 * Builds toggles from a template, ties each to its index, and reports the index when one is
 * switched on. Clicks and calls from code both pass through SetValue.
 */
#include "Scripts/UISystem/Widgets/ValueableToggleGroup.h"

#include "Engine/UI/ToggleGroup.h"

#include <utility>

namespace Borvane {

void ValueableToggleGroup::Describe(TypeBuilder<ValueableToggleGroup>& type) {
    type.Field("toggleTemplate", &ValueableToggleGroup::toggleTemplate)
        .Field("toggleGroup", &ValueableToggleGroup::toggleGroup)
        .Field("container", &ValueableToggleGroup::container)
        .Field("onValueChanged", &ValueableToggleGroup::onValueChanged)
        .Field("onCreated", &ValueableToggleGroup::onCreated);
}

void ValueableToggleGroup::Setup(int amount) {
    for (const Ref<Toggle>& toggle : std::exchange(toggles, {})) toggle->Object().Destroy();

    for (int i = 0; i < amount; ++i) {
        const Ref<Toggle> toggle = Instantiate(toggleTemplate, container);
        // The index is captured by value, so each toggle keeps its own. Switching off reports
        // nothing.
        const auto select = [this, i](bool isOn) {
            if (isOn) SetValue(i);
        };
        toggle->SetGroup(toggleGroup);
        toggle->onValueChanged += {this, select};
        // It is listed first, so that a listener may switch it on.
        toggles.push_back(toggle);
        onCreated(toggle, i);
    }
}

// With toggle 2 off, SetValue(2) reports 2 here and again through the toggle's own listener; with
// it already on, only here. An index outside the row makes `at` throw std::out_of_range.
void ValueableToggleGroup::SetValue(int value, bool isCallback) {
    if (isCallback) onValueChanged(value);
    toggles.at(value)->SetOn(true);
}

} // namespace Borvane
