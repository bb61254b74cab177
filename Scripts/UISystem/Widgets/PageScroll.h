#pragma once

#include "Engine/Tasks/Wait.h"
#include "Engine/UI/Pager.h"
#include "Scripts/UISystem/Widgets/Indicator.h"
#include "Scripts/UISystem/Widgets/TogglePage.h"

namespace Borvane {

/// Pages of cells that light up one after another, with an indicator.
class PageScroll final : public Component {
public:
    static void Describe(TypeBuilder<PageScroll>& type);

    /// Makes enough whole pages for `maxAmount` cells, and switches the first `litAmount` on.
    void Setup(int litAmount, int maxAmount);
    void ClearAll();

    /// Turns the pager, but not the indicator. A page that is not there is an error in the log.
    void SetValue(int value, bool isCallback = true);
    int Page() const { return page; }
    /// Turns both.
    void SetPage(int value) { indicator->SetValue(value); }

    /// Lights one cell fewer than `addAmount`, as far as there are cells, and turns each page that fills up.
    Routine DoShowToggleEffect(int addAmount);

    /// The number of pages.
    int MaxPage() const { return maxPage; }
    int MaxAmountPerPage() const { return maxAmountPerPage; }
    Event<int>& OnValueChanged() { return onValueChanged; }

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnCreated(const Ref<Toggle>& toggle);

    int maxAmountPerPage = 1;
    Ref<Pager> scrollSnap;
    Ref<Indicator> indicator;
    Ref<TogglePage> pageTemplate;
    /// Where spare pages wait, since every child of the pager is a panel.
    Ref<SceneObject> pool;
    Event<int> onValueChanged;

    int page = 0;
    int maxPage = 0;
    /// The next cell to be made, and the next to be lit.
    int index = 0;
    int currentIndex = 0;
    std::vector<Ref<TogglePage>> togglePages;
    std::vector<Ref<Toggle>> toggles;
    SparePile<TogglePage> togglePagePool;
    std::shared_ptr<SparePile<Toggle>> togglePool = std::make_shared<SparePile<Toggle>>();
    Wait waitForSeconds = Seconds(0.05);
};

} // namespace Borvane
