/*
 * Links each toggle to the tab at the same index, so that switching a toggle on activates its tab
 * and deactivates the rest.
 */
#include "Scripts/UISystem/Widgets/TabController.h"

namespace Borvane {

void TabController::Describe(TypeBuilder<TabController>& type) {
    type.Field("tabs", &TabController::tabs)
        .Field("tabToggles", &TabController::tabToggles)
        .Method("Tab", &TabController::Tab);
}

// An index that matches no tab deactivates them all.
void TabController::Tab(int index) {
    for (int i = 0; i < std::ssize(tabs); ++i) tabs[i]->SetActive(i == index);
}

void TabController::OnCreate() {
    for (int i = 0; i < std::ssize(tabToggles); ++i) {
        const auto showTab = [this, i](bool isOn) {
            // The toggle that goes off is ignored; the one that goes on does the whole switch.
            if (isOn) Tab(i);
        };
        tabToggles[i]->onValueChanged += {this, showTab};
    }
}

void TabController::OnDestroy() {
    // This removes every listener of the toggle, including those added elsewhere.
    for (const Ref<Toggle>& toggle : tabToggles)
        if (toggle) toggle->onValueChanged.Clear();
}

} // namespace Borvane
