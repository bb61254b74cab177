#pragma once

#include "Engine/UI/Toggle.h"
#include "Scripts/UISystem/Widgets/SparePile.h"

namespace Borvane {

/// One page of a PageScroll's cells.
class TogglePage final : public Component {
public:
    static void Describe(TypeBuilder<TogglePage>& type);

    /// Adds this many cells, and hands each to `onCreated`. The spares are shared with the other pages.
    void Setup(int amount, std::shared_ptr<SparePile<Toggle>> spares, const Callback<Ref<Toggle>>& onCreated = {});
    /// Switches the cells off in silence, and gives them back.
    void ClearAll();

private:
    Ref<Toggle> cellTemplate;

    std::vector<Ref<Toggle>> toggles;
    std::shared_ptr<SparePile<Toggle>> pool;
};

} // namespace Borvane
