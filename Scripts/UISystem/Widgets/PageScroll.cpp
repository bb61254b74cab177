/*
 * Spreads a number of cells over whole pages and lights them in order, reusing pages and toggles
 * from piles. Setup builds the pages, and each toggle comes back through OnCreated, which fixes
 * its place in one flat list. Page turns start at the indicator: SetPage sets its value, its event
 * calls SetValue here, and that moves the pager.
 */
#include "Scripts/UISystem/Widgets/PageScroll.h"

#include "Engine/Core/Log.h"

#include <utility>

namespace Borvane {

void PageScroll::Describe(TypeBuilder<PageScroll>& type) {
    type.Field("maxAmountPerPage", &PageScroll::maxAmountPerPage)
        .Field("scrollSnap", &PageScroll::scrollSnap)
        .Field("indicator", &PageScroll::indicator)
        .Field("pageTemplate", &PageScroll::pageTemplate)
        .Field("pool", &PageScroll::pool)
        .Field("onValueChanged", &PageScroll::onValueChanged);
}

void PageScroll::Setup(int litAmount, int maxAmount) {
    if (maxAmountPerPage < 1) throw ContentError(Object().Path() + " needs a maxAmountPerPage above 0");

    ClearAll();
    // Both counters are set before any page is built, because OnCreated compares them for each
    // toggle.
    index = page = 0;
    currentIndex = litAmount;
    // Rounds up: 10 cells at 4 per page give (10 + 3) / 4 = 3 pages, which hold 12 cells. Zero
    // cells give no pages.
    maxPage = (maxAmount + maxAmountPerPage - 1) / maxAmountPerPage;
    for (int i = 0; i < maxPage; ++i) {
        togglePages.push_back(togglePagePool.Take(pageTemplate, scrollSnap->Content()));
        togglePages.back()->Setup(maxAmountPerPage, togglePool, {this, &PageScroll::OnCreated});
    }
    indicator->Setup(maxPage);
}

void PageScroll::ClearAll() {
    for (const Ref<TogglePage>& togglePage : std::exchange(togglePages, {})) {
        togglePage->ClearAll();
        togglePagePool.Put(togglePage);
        togglePage->Object().SetParent(pool);
    }
    toggles.clear();
}

void PageScroll::SetValue(int value, bool isCallback) {
    // Rejected before the listeners hear of it, so they only receive pages that exist.
    if (value < 0 || value >= std::ssize(togglePages)) return Log::Error("Out of range");
    if (isCallback) onValueChanged(value);
    scrollSnap->GoToPanel(value);
    page = value;
    Log::Info("IN!!!");
}

Routine PageScroll::DoShowToggleEffect(int addAmount) {
    Log::Info("<color=green> => {0}</color>", currentIndex);
    // Starts at 1, so an addAmount of 3 lights two cells.
    for (int i = 1; i < addAmount; ++i) {
        co_await waitForSeconds;
        // Checked after every wait, since the list may have been rebuilt in the meantime.
        if (currentIndex >= std::ssize(toggles)) co_return;
        toggles.at(currentIndex++)->SetOn(true);

        const int nextPage = indicator->Value() + 1;
        // With 4 cells per page, lighting the fourth makes currentIndex 4, and 4 % 4 == 0 turns
        // the page. The last page stays in place.
        if (currentIndex % maxAmountPerPage == 0 && nextPage < maxPage) SetPage(nextPage);
    }
}

void PageScroll::OnCreate() {
    // A lambda, because a pointer to SetValue would lose the default for its second parameter.
    indicator->OnValueChanged() += {this, [this](int value) { SetValue(value); }};
}

void PageScroll::OnDestroy() {
    // Clears every listener of the indicator, not just this one.
    if (indicator) indicator->OnValueChanged().Clear();
}

void PageScroll::OnCreated(const Ref<Toggle>& toggle) {
    // With 5 lit cells, indices 0 to 4 start on and the rest start off.
    toggle->SetOn(index++ < currentIndex);
    toggles.push_back(toggle);
}

} // namespace Borvane
