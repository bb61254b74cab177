#pragma once

#include "Engine/UI/Toggle.h"
#include "Scripts/Namespace.h"

namespace Borvane {

/// Shows the tab whose toggle was switched on last.
class TabController final : public Component {
public:
    static void Describe(TypeBuilder<TabController>& type);

    /// Activates this tab and deactivates the others. The toggles stay as they are.
    void Tab(int index);

private:
    void OnCreate() override;
    void OnDestroy() override;

    std::vector<Ref<SceneObject>> tabs;
    /// In the order of the tabs.
    std::vector<Ref<Toggle>> tabToggles;
};

} // namespace Borvane
