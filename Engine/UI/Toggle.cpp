/*
 * Switches between two states, shows one object for each, and has the group switch the other
 * toggles off when this one goes on.
 */
#include "Engine/UI/Toggle.h"

#include "Engine/UI/ToggleGroup.h"

#include <utility>

namespace Engine {

void Toggle::Describe(TypeBuilder<Toggle>& type) {
    type.Extends<Button>()
        .Field("isOn", &Toggle::isOn)
        .Field("group", &Toggle::group)
        .Field("shownWhenOn", &Toggle::shownWhenOn)
        .Field("shownWhenOff", &Toggle::shownWhenOff)
        .Field("onValueChanged", &Toggle::onValueChanged);
}

void Toggle::SetGroup(Ref<ToggleGroup> newGroup) {
    if (group) group->Remove(*this);
    group = std::move(newGroup);
    if (!group) return;
    group->Add(*this);
    if (isOn) group->SwitchOffAllBut(*this);
}

void Toggle::OnClick() {
    // In a group a tap can only switch on, so one that is on stays on.
    SetOn(group || !isOn);
    Button::OnClick();
}

void Toggle::OnCreate() {
    // Registers with the group that was read as data; the removal inside keeps it from being
    // listed twice.
    SetGroup(group);
    ShowState();
}

void Toggle::Switch(bool value, bool notify) {
    if (std::exchange(isOn, value) == value) return;
    ShowState();
    // The others go off before this one notifies its listeners. Their own calls get here with
    // false, so they do not come back to the group.
    if (value && group) group->SwitchOffAllBut(*this);
    if (notify) onValueChanged(value);
}

void Toggle::ShowState() const {
    if (shownWhenOn) shownWhenOn->SetActive(isOn);
    if (shownWhenOff) shownWhenOff->SetActive(!isOn);
}

} // namespace Engine
