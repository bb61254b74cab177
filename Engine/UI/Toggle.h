#pragma once

#include "Engine/UI/Button.h"

namespace Engine {

class ToggleGroup;

/// A button that is on or off. It raises `onValueChanged` whenever that changes, also when code changes it.
class Toggle final : public Button {
public:
    static void Describe(TypeBuilder<Toggle>& type);

    bool IsOn() const { return isOn; }
    void SetOn(bool value) { Switch(value, true); }
    void SetOnWithoutNotify(bool value) { Switch(value, false); }

    /// Switching it on switches the group's others off, and a tap cannot switch it off.
    void SetGroup(Ref<ToggleGroup> newGroup);

    void OnClick() override;

    Event<bool> onValueChanged;

private:
    void OnCreate() override;
    void Switch(bool value, bool notify);
    void ShowState() const;

    bool isOn = false;
    Ref<ToggleGroup> group;
    Ref<SceneObject> shownWhenOn;
    Ref<SceneObject> shownWhenOff;
};

} // namespace Engine
