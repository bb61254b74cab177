#pragma once

#include "Engine/UI/Toggle.h"
#include "Scripts/UISystem/Widgets/SparePile.h"

namespace Borvane {

/// A row of toggles that shows which page is open.
class Indicator final : public Component {
public:
    static void Describe(TypeBuilder<Indicator>& type);

    /// Leaves this many toggles, and the value as it was.
    void Setup(int amount);
    void ClearAll();
    void CreateIndicator(int amount);

    int Value() const { return value; }
    void SetValue(int newValue, bool isCallback = true);

    const std::vector<Ref<Toggle>>& Toggles() const { return toggles; }
    Event<int>& OnValueChanged() { return onValueChanged; }

private:
    Ref<SceneObject> indicatorContainer;
    Ref<ToggleGroup> toggleGroup;
    Ref<Toggle> indicatorPrefab;
    Event<int> onValueChanged;

    int value = 0;
    std::vector<Ref<Toggle>> toggles;
    SparePile<Toggle> indicatorPool;
};

} // namespace Borvane
