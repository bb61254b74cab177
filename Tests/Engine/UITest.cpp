#include "Engine/Core/Time.h"
#include "Engine/Platform/Screen.h"
#include "Engine/UI/Canvases.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/Pager.h"
#include "Engine/UI/Raycaster.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/Toggle.h"
#include "Tests/Support/RuntimeTest.h"

namespace Engine {

void PrintTo(const Rect& rect, std::ostream* out) {
    *out << fmt::format("({}, {}) to ({}, {})", rect.min.x, rect.min.y, rect.max.x, rect.max.y);
}

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class UI : public Testing::RuntimeTest {
protected:
    void Configure(RuntimeOptions& options) override { options.screenSize = screenSize; }

    /// Shows the objects on a canvas, and notes what their buttons and toggles do.
    SceneObject& Show(std::string_view children, int order = 0) {
        SceneObject& canvas = Spawn(fmt::format(
            R"({{"Canvas": {{"order": {}}}, "CanvasScaler": {{"referenceSize": [1080, 1920]}}, "Raycaster": {{}},
                 "children": [{}]}})",
            order, children));
        for (const Ref<Button>& button : canvas.GetComponentsInChildren<Button>()) {
            const std::string name = button->Object().name;
            if (const auto toggle = button.As<Toggle>())
                toggle->onValueChanged += [this, name](bool on) { events.push_back(name + (on ? " on" : " off")); };
            else
                button->onClick += [this, name] { events.push_back(name); };
        }
        return canvas;
    }

    std::vector<std::string> Events() { return std::exchange(events, {}); }
    static Rect RectOf(const Ref<SceneObject>& object) { return Placement::Of(*object)->ScreenRect(); }

    IVec2 screenSize{1080, 1920};
    std::vector<std::string> events;
};

TEST_F(UI, AnchorsHoldOnEveryShapeOfScreen) {
    const std::tuple<IVec2, Rect, Rect> cases[] = {
        {{1080, 1920}, {{960, 1800}, {1060, 1900}}, {{40, 0}, {1040, 200}}},
        {{540, 1200}, {{480, 1140}, {530, 1190}}, {{20, 0}, {520, 100}}},
        {{2880, 3840}, {{2640, 3600}, {2840, 3800}}, {{80, 0}, {2800, 400}}},
    };
    for (const auto& [size, corner, bar] : cases) {
        screenSize = size;
        Relaunch();
        const SceneObject& canvas = Show(R"({"name": "Filler", "children": [
            {"name": "Corner", "RectTransform": {"anchors": "TopRight", "position": [-70, -70], "size": 100}},
            {"name": "Bar", "RectTransform": {"anchors": "AcrossBottom", "size": [-80, 200], "pivot": [0.5, 0]}}]})");
        EXPECT_EQ(RectOf(canvas.Find("Corner")), corner);
        EXPECT_EQ(RectOf(canvas.Find("Bar")), bar);
    }
}

TEST_F(UI, LayoutsPassOverInactiveChildrenAndFollowTheirText) {
    const SceneObject& canvas = Show(R"(
        {"GridLayout": {"columns": 2, "cellSize": 100, "spacing": 20},
         "children": [{}, {"active": false}, {}, {"name": "Third"}]},
        {"RowLayout": {"vertical": true, "spacing": 10, "alignment": [0, 1]},
         "children": [{"RectTransform": {"size": 50}}, {"active": false}, {"name": "Lower", "RectTransform": {"size": 30}}]},
        {"RowLayout": {}, "children": [{"name": "Icon", "RectTransform": {"size": 50}},
            {"name": "Count", "RectTransform": {"size": 50}, "Label": {"text": "1", "wrap": false}}]})");
    EXPECT_EQ(RectOf(canvas.Find("Third")), Rect::FromSize({430, 1700}, {100, 100}));
    EXPECT_EQ(RectOf(canvas.Find("Lower")), Rect::FromSize({0, 1830}, {30, 30}));

    const float before = RectOf(canvas.Find("Icon")).min.x;
    canvas.Find("Count")->GetComponent<Label>()->text = "1000000";
    EXPECT_LT(RectOf(canvas.Find("Icon")).min.x, before - 50);
    EXPECT_NEAR(RectOf(canvas.Find("Icon")).max.x, RectOf(canvas.Find("Count")).min.x, 0.01);
}

TEST_F(UI, TopmostTargetGetsTheTouch) {
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {R"({"name": "Above", "Button": {}})", {"Above"}},
        {R"({"Image": {}, "Label": {}})", {"Below"}},
        {R"({"Image": {"blocksTouches": true}})", {}},
        {R"({"Button": {"interactable": false}})", {}},
        {R"({"Button": {}, "active": false})", {"Below"}},
        {R"({"Button": {}, "scale": 0})", {"Below"}},
        {R"({"Button": {}, "CanvasGroup": {"alpha": 0}})", {"Below"}},
        {R"({"Mask": {}, "RectTransform": {"size": 10, "position": 100}, "children": [
             {"Button": {}, "RectTransform": {"size": 1000}}]})",
         {"Below"}},
        {R"({"name": "Near", "Button": {"touchMargin": 60}, "RectTransform": {"size": 100, "position": 100}})",
         {"Near"}},
        {R"({"name": "Front", "Button": {}, "Canvas": {"order": 1}, "Raycaster": {}}, {"Button": {}})", {"Front"}},
        {R"({"Button": {}, "Canvas": {"order": 1}, "Raycaster": {"enabled": false}})", {"Below"}},
    };
    for (const auto& [above, clicked] : cases) {
        SceneObject& canvas = Show(R"({"name": "Below", "Button": {}},)" + above);
        Tap({540, 960});
        EXPECT_EQ(Events(), clicked) << above;
        canvas.Destroy();
    }
}

TEST_F(UI, AWalkFollowsEveryChangeToWhatIsUnderTheCanvas) {
    SceneObject& canvas = Show(R"({"name": "A", "Button": {}}, {"name": "B", "Button": {}})");
    const auto walked = [] {
        std::vector<std::string> names;
        Canvases::Visit([&](Widget& widget, const Placement&) { names.push_back(widget.Object().name); });
        return names;
    };
    const Ref<SceneObject> a = canvas.Find("A"), b = canvas.Find("B");
    ASSERT_THAT(walked(), ElementsAre("A", "B"));

    a->SetAsLastSibling();
    EXPECT_THAT(walked(), ElementsAre("B", "A"));
    SceneObject& c = Spawn("{}");
    c.name = "C";
    c.SetParent(canvas);
    c.AddComponent<Button>();
    EXPECT_THAT(walked(), ElementsAre("B", "A", "C"));
    c.GetComponent<Button>()->Destroy();
    EXPECT_THAT(walked(), ElementsAre("B", "A"));
    b->SetParent(a);
    EXPECT_THAT(walked(), ElementsAre("A", "B"));
    b->GetComponent<Button>()->SetEnabled(false);
    EXPECT_THAT(walked(), ElementsAre("A"));
    a->SetActive(false);
    EXPECT_THAT(walked(), IsEmpty());

    // And so does one to what is on the canvas's own object.
    a->SetActive(true);
    const Vec2 middle = Vec2(Screen::Size()) / 2.f;
    ASSERT_EQ(Canvases::TargetAt(middle), a->GetComponent<Button>());
    canvas.GetComponent<Raycaster>()->Destroy();
    EXPECT_FALSE(Canvases::TargetAt(middle));
    canvas.AddComponent<Raycaster>();
    EXPECT_EQ(Canvases::TargetAt(middle), a->GetComponent<Button>());
}

TEST_F(UI, ClickNeedsOneFingerToPressAndLiftOnTheButton) {
    using Kind = PointerEvent::Kind;
    const SceneObject& canvas = Show(R"(
        {"name": "Left", "RectTransform": {"anchors": [0, 0, 0.5, 1]}, "Button": {"pressedScale": 0.5}},
        {"name": "Right", "RectTransform": {"anchors": [0.5, 0, 1, 1]}, "Button": {}})");
    Time::SetScale(0);

    Drag({100, 100}, {900, 100});
    EXPECT_THAT(Events(), IsEmpty());

    Touch({Kind::Press, {1, 1}, 7});
    Touch({Kind::Press, {900, 100}, 8});
    EXPECT_EQ(Input::Touches().size(), 2u);
    Touch({Kind::Release, {900, 100}, 8});
    EXPECT_FALSE(Input::WasReleased());
    Touch({Kind::Release, {1, 1}, 7});
    EXPECT_TRUE(Input::WasReleased());
    EXPECT_THAT(Events(), ElementsAre("Left"));

    Touch({Kind::Press, {900, 100}});
    canvas.Find("Right")->Destroy();
    Touch({Kind::Release, {900, 100}});
    EXPECT_THAT(Events(), IsEmpty());
}

TEST_F(UI, TogglesInAGroupLeaveExactlyOneOn) {
    const SceneObject& canvas = Show(R"({"name": "Tabs", "ToggleGroup": {}, "RowLayout": {}, "children": [
        {"name": "A", "RectTransform": {"size": 200}, "Toggle": {"group": "Tabs", "isOn": true}},
        {"name": "B", "RectTransform": {"size": 200}, "Toggle": {"group": "Tabs", "shownWhenOn": "Tick"},
         "children": [{"name": "Tick"}]},
        {"name": "Lone", "RectTransform": {"size": 200}, "Toggle": {"isOn": true}}]})");
    EXPECT_FALSE(canvas.Find("Tick")->IsActive());

    for (const char* name : {"B", "B", "Lone"}) Tap(RectOf(canvas.Find(name)).Center());
    EXPECT_THAT(Events(), ElementsAre("A off", "B on", "Lone off"));
    EXPECT_TRUE(canvas.Find("Tick")->IsActive());

    canvas.Find("A")->GetComponent<Toggle>()->SetOnWithoutNotify(true);
    EXPECT_THAT(Events(), ElementsAre("B off"));
}

TEST_F(UI, SliderKeepsItsRangeAndMovesItsFill) {
    const SceneObject& canvas = Show(R"({"name": "Bar", "Slider": {"maxValue": 4, "fill": "Fill"},
                                         "children": [{"name": "Fill", "RectTransform": {"anchors": "Stretch"}}]})");
    const auto slider = canvas.Find("Bar")->GetComponent<Slider>();
    slider->SetValue(9);
    EXPECT_EQ(slider->Value(), 4);

    Drag({900, 500}, {270, 500});
    EXPECT_EQ(slider->Value(), 1);
    EXPECT_EQ(RectOf(canvas.Find("Fill")).max.x, 270);
}

TEST_F(UI, PagerTakesDragsFromItsButtonsAndSnaps) {
    const SceneObject& canvas = Show(R"({"name": "Pages", "Pager": {}, "Mask": {}, "children": [
        {"name": "One", "Button": {}}, {"name": "Two", "Button": {}}, {"name": "Three", "Button": {}}]})");
    const auto pager = canvas.Find("Pages")->GetComponent<Pager>();
    pager->onPanelCentered += [this](int now, int before) { events.push_back(fmt::format("{}>{}", before, now)); };

    for (const float distance : {300.f, -60.f, -300.f}) { // Against the end, too short, and a turn.
        Drag({540, 900}, {540 + distance, 900});
        RunFor(1);
    }
    EXPECT_EQ(RectOf(canvas.Find("Two")).min.x, 0);
    Tap({540, 900});
    pager->GoToPanel(9);
    canvas.Find("Three")->Destroy();
    RunFrames(1);
    EXPECT_THAT(Events(), ElementsAre("0>1", "Two", "1>2", "2>1"));
}

} // namespace
} // namespace Engine
