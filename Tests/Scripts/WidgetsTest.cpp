/*
 * Spawns small widget trees from inline JSON, drives them through toggles or the widgets' own
 * calls, and checks what is shown and what is reported. The fixture registers a cell template and
 * a page template before each test. The paging tests build their tree with one helper, which also
 * stores the pager and the dots, and read the state back as a string with one character for each
 * visible toggle. That string shows order, number and state at once.
 */
#include "Engine/UI/ToggleGroup.h"
#include "Scripts/UISystem/Widgets/PageScroll.h"
#include "Scripts/UISystem/Widgets/PaginationDot.h"
#include "Scripts/UISystem/Widgets/TabController.h"
#include "Scripts/UISystem/Widgets/ValueableToggleGroup.h"
#include "Tests/Scripts/GameTest.h"

namespace Borvane {
namespace {

using testing::ElementsAre;

class Widgets : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        AddAsset(AssetKind::Template, "TestCell", R"({"Toggle": {}})");
        // The page template names the cell template, so both must be registered before a page is
        // spawned.
        AddAsset(AssetKind::Template, "TestPage", R"({"TogglePage": {"cellTemplate": "@TestCell"}})");
    }

    /// With four cells to a page.
    PageScroll& SpawnPages() {
        const SceneObject& root = Spawn(R"({
            "PageScroll": {"maxAmountPerPage": 4, "scrollSnap": "Pager", "indicator": "Dots",
                           "pageTemplate": "@TestPage", "pool": "Pool"},
            "children": [
                {"name": "Pager", "Pager": {}},
                {"name": "Dots", "ToggleGroup": {},
                 "Indicator": {"indicatorContainer": ".", "toggleGroup": ".", "indicatorPrefab": "@TestCell"}},
                {"name": "Pool"}]})");
        // The pager and dots members stay empty until this helper has run, so a test calls it
        // first.
        pager = root.Find("Pager")->GetComponent<Pager>();
        dots = root.Find("Dots");
        return *root.GetComponent<PageScroll>();
    }

    /// The toggles that are shown below the object: "x" for one that is on, and "." for one that is off.
    static std::string Lights(const SceneObject& object) {
        std::string lights;
        for (const Ref<Toggle>& toggle : object.GetComponentsInChildren<Toggle>())
            if (toggle->IsRunning()) lights += toggle->IsOn() ? 'x' : '.';
        return lights;
    }

    Ref<Pager> pager;
    Ref<SceneObject> dots;
};

TEST_F(Widgets, ATabShowsWhenItsToggleIsSwitchedOn) {
    const SceneObject& root = Spawn(R"({
        "TabController": {"tabs": ["A", "B", "C"], "tabToggles": ["ToA", "ToB"]},
        "children": [{"name": "A"}, {"name": "B"}, {"name": "C"},
                     {"name": "ToA", "Toggle": {"isOn": true}}, {"name": "ToB", "Toggle": {}}]})");
    const auto shown = [&] {
        std::string names;
        for (const char* name : {"A", "B", "C"}) names += root.Find(name)->IsActive() ? name : "";
        return names;
    };

    root.Find("ToB")->GetComponent<Toggle>()->SetOn(true);
    // Switching a toggle off must not change the tab: only switching one on selects, so B stays.
    root.Find("ToA")->GetComponent<Toggle>()->SetOn(false);
    EXPECT_EQ(shown(), "B");

    // The index starts at 0, and a tab without a toggle of its own can be shown this way.
    root.GetComponent<TabController>()->Tab(2);
    EXPECT_EQ(shown(), "C");

    // A toggle may go before its controller.
    root.Find("ToA")->Destroy();
    root.GetComponent<TabController>()->Destroy();
    // The controller must remove its handler from the toggle that is left, or a later change would
    // call into a destroyed object.
    EXPECT_FALSE(root.Find("ToB")->GetComponent<Toggle>()->onValueChanged.HasHandlers());
}

TEST_F(Widgets, OnlyTheSelectedDotOfAGroupStandsOut) {
    const SceneObject& first = Spawn(R"({"RectTransform": {}, "Image": {}, "Toggle": {}, "PaginationDot": {
        "image": ".", "_toggle": ".", "_normalSize": 20, "_activeSize": 30,
        "_normalColor": "#000000", "_activeColor": "#FF0000"}})");
    const SceneObject& second = first.Clone();
    const auto group = Spawn(R"({"ToggleGroup": {}})").GetComponent<ToggleGroup>();
    for (const SceneObject* dot : {&first, &second}) {
        dot->GetComponent<PaginationDot>()->SetToggleGroup(group);
        // Switching the second dot on makes the group switch the first one off, so the first has
        // been through both states and must be back at its normal size and colour.
        dot->GetComponent<Toggle>()->SetOn(true);
    }

    EXPECT_EQ(first.GetComponent<RectTransform>()->size, Vec2(20));
    EXPECT_EQ(first.GetComponent<Image>()->color, Color::Parse("#000000"));
    EXPECT_EQ(second.GetComponent<RectTransform>()->size, Vec2(30));
    EXPECT_EQ(second.GetComponent<Image>()->color, Color::Parse("#FF0000"));
}

TEST_F(Widgets, AToggleRowIsMadeAnewAndReportsDirectlyAndThroughItsToggles) {
    const SceneObject& row = Spawn(R"({"ToggleGroup": {},
        "ValueableToggleGroup": {"toggleTemplate": "@TestCell", "toggleGroup": ".", "container": "."}})");
    auto& group = *row.GetComponent<ValueableToggleGroup>();
    std::vector<int> created, reported;
    group.OnCreated() += [&](const Ref<Toggle>&, int index) { created.push_back(index); };
    group.OnValueChanged() += [&](int index) { reported.push_back(index); };

    group.Setup(2);
    group.Setup(3);
    // The second Setup starts again at index 0 instead of adding one toggle to the two that were
    // there.
    EXPECT_THAT(created, ElementsAre(0, 1, 0, 1, 2));

    group.SetValue(1);
    group.SetValue(1);
    group.SetValueWithoutNotify(2);
    group.SetValueWithoutNotify(2);
    // The first SetValue(1) reports twice, once directly and once through the toggle that changes.
    // The repeat changes no toggle and reports only directly. SetValueWithoutNotify(2) leaves out
    // the direct report, but its toggle still changes and reports 2, and its repeat reports
    // nothing.
    EXPECT_THAT(reported, ElementsAre(1, 1, 1, 2));
    EXPECT_EQ(Lights(row), "..x");

    group.Setup(0);
    EXPECT_EQ(row.ChildCount(), 0);
}

TEST_F(Widgets, PagesAreWholeAndUseTheirSparesAgain) {
    PageScroll& scroll = SpawnPages();
    // Ten cells at four to a page need three pages. Pages are always filled, so twelve cells are
    // shown, and the first argument says how many are lit.
    scroll.Setup(3, 10);
    scroll.SetPage(2);
    EXPECT_EQ(Lights(pager->Content()), "xxx.........");
    EXPECT_EQ(Lights(*dots), "..x");
    // Inactive toggles are counted too, so spares that wait out of sight are included in the later
    // comparison.
    const auto everyToggle = World::FindAll<Toggle>(Include::Inactive);

    scroll.Setup(1, 4);
    EXPECT_EQ(pager->PanelCount(), 1);
    EXPECT_EQ(Lights(pager->Content()), "x...");
    EXPECT_EQ(Lights(*dots), ".");

    scroll.Setup(5, 12);
    EXPECT_EQ(Lights(pager->Content()), "xxxxx.......");
    // Growing back to three pages must take the spares, so the total number of toggles has not
    // changed.
    EXPECT_EQ(World::FindAll<Toggle>(Include::Inactive).size(), everyToggle.size());
}

TEST_F(Widgets, OnlyAPageThatIsThereCanBeTurnedTo) {
    PageScroll& scroll = SpawnPages();
    std::vector<int> reported;
    scroll.OnValueChanged() += [&](int page) { reported.push_back(page); };
    scroll.Setup(0, 10);

    // Ten cells make pages 0 to 2. The other two values each log an error, report nothing and
    // leave page 2 in place.
    for (const int page : {2, 3, -1}) scroll.SetValue(page);

    EXPECT_THAT(TakeErrors(), ElementsAre("Out of range", "Out of range"));
    EXPECT_THAT(reported, ElementsAre(2));
    EXPECT_EQ(scroll.Page(), 2);
    EXPECT_EQ(pager->CenteredPanel(), 2);
}

TEST_F(Widgets, CellsLightUpAcrossPagesAndStopAtTheLast) {
    PageScroll& scroll = SpawnPages();
    scroll.Setup(3, 8);

    Await(scroll.DoShowToggleEffect(3));
    // The fourth cell ends the first page and the fifth begins the second, so the pager and the
    // dots have to move along with the light.
    EXPECT_EQ(Lights(pager->Content()), "xxxxx...");
    EXPECT_EQ(Lights(*dots), ".x");
    EXPECT_EQ(pager->CenteredPanel(), 1);

    // A count beyond the eight cells stops at the last one and stays on the last page.
    Await(scroll.DoShowToggleEffect(20));
    EXPECT_EQ(Lights(pager->Content()), "xxxxxxxx");
    EXPECT_EQ(scroll.Page(), 1);
}

} // namespace
} // namespace Borvane
