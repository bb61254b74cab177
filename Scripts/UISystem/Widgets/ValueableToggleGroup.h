#pragma once

#include "Engine/UI/Toggle.h"
#include "Scripts/Namespace.h"

namespace Borvane {

/// Makes a row of toggles from a template, and reports which of them is selected.
class ValueableToggleGroup final : public Component {
public:
    static void Describe(TypeBuilder<ValueableToggleGroup>& type);

    /// Replaces the toggles with this many new ones.
    void Setup(int amount);

    /// Switches that toggle on. One that was off reports itself, on top of what `isCallback` asks for.
    void SetValue(int value, bool isCallback = true);
    void SetValueWithoutNotify(int value) { SetValue(value, false); }

    Event<int>& OnValueChanged() { return onValueChanged; }
    /// Each new toggle, with its index.
    Event<Ref<Toggle>, int>& OnCreated() { return onCreated; }

private:
    Ref<Toggle> toggleTemplate;
    Ref<ToggleGroup> toggleGroup;
    Ref<SceneObject> container;
    Event<int> onValueChanged;
    Event<Ref<Toggle>, int> onCreated;

    std::vector<Ref<Toggle>> toggles;
};

} // namespace Borvane
