/*
 * Takes a page's toggles from a shared pile of spares and later returns them to it, so that pages
 * can reuse each other's cells.
 */
#include "Scripts/UISystem/Widgets/TogglePage.h"

#include <utility>

namespace Borvane {

void TogglePage::Describe(TypeBuilder<TogglePage>& type) {
    type.Field("cellTemplate", &TogglePage::cellTemplate);
}

void TogglePage::Setup(int amount, std::shared_ptr<SparePile<Toggle>> spares, const Callback<Ref<Toggle>>& onCreated) {
    // Cells are added to those already held, and ClearAll returns them all to the pile given last.
    pool = std::move(spares);
    for (int i = 0; i < amount; ++i) {
        toggles.push_back(pool->Take(cellTemplate, Object()));
        onCreated(toggles.back());
    }
}

void TogglePage::ClearAll() {
    // The list is emptied before the loop. On a page never set up it is empty, so the null pool is
    // not touched.
    for (const Ref<Toggle>& toggle : std::exchange(toggles, {})) {
        toggle->SetOnWithoutNotify(false);
        pool->Put(toggle);
    }
}

} // namespace Borvane
