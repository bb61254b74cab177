/*
 * Checks how CanvasManager opens, stacks, reuses and drops screens, and how screen parameters and
 * theme names are resolved. The stack tests push Probe screens, which write each Init, Show and
 * Hide to the list in Steps, and the push and pop events write to the same list. Its order
 * therefore shows how a screen's own steps interleave with the manager's. TakeSteps empties the
 * list, so each check sees just what happened since the last one.
 */
#include "Scripts/UISystem/CanvasManager.h"

#include "Engine/UI/RectTransform.h"
#include "Scripts/UISystem/StandardScreen.h"
#include "Scripts/UISystem/UITheme.h"
#include "Tests/Scripts/GameTest.h"

namespace Borvane {
namespace {

using testing::ElementsAre, testing::IsEmpty, testing::SizeIs;
using Menu = CanvasManager::Menu;

std::vector<std::string>& Steps() {
    return Static<std::vector<std::string>>();
}

/// Notes its steps, and runs its first parameter during Init.
class Probe final : public StandardScreen {
public:
    static void Describe(TypeBuilder<Probe>& type) { type.Extends<StandardScreen>(); }

    Task<> Init(Parameters parameters) override {
        // The longer texts appear when the object is in the wrong state, so a plain "init" or
        // "show" in the expected steps also proves that the screen was inactive during Init and
        // active by Show.
        Note(Object().IsActive() ? "init while active" : "init");
        // Runs before the base Init, which lets a test pop the screen or throw while it is still
        // being opened.
        parameters.Optional<Callback<>>(0)();
        return StandardScreen::Init(parameters);
    }
    Task<> Show() override {
        Note(Object().IsActive() ? "show" : "show while inactive");
        return StandardScreen::Show();
    }
    Task<> Hide() override {
        Note("hide");
        return StandardScreen::Hide();
    }

private:
    void Note(const std::string& step) const { Steps().push_back(UIIdentifier + " " + step); }
};

class ScreenStack : public GameTest {
protected:
    void Prepare() override {
        GameTest::Prepare();
        World::Register<Probe>();
        AddAsset(AssetKind::Template, "Home", R"({"Probe": {"layer": "Menu"}})");
        AddAsset(AssetKind::Template, "Ask", R"({"Probe": {"layer": "Popup"}})");
        AddAsset(AssetKind::Template, "Note",
                 R"({"Probe": {"layer": "Popup", "isUnique": false, "canDestroy": true}})");
        Instantiate("Canvas");
        CanvasManager::EventOnMenuPushed() += [](Menu menu) { Steps().push_back(menu->UIIdentifier + " pushed"); };
        CanvasManager::EventOnMenuPopped() += [](Menu menu) { Steps().push_back(menu->UIIdentifier + " popped"); };
    }

    Menu Push(const std::string& identifier) { return Await(CanvasManager::Push(identifier)); }
    static std::vector<std::string> TakeSteps() { return std::exchange(Steps(), {}); }
    static auto Instances() { return CanvasManager::UIRectTrans()->Object().GetComponentsInChildren<Probe>(); }
};

TEST_F(ScreenStack, UniqueScreenHasOneInstanceForTheWholeRun) {
    // Both pushes start before either is awaited; they must share one load and one opening, hence
    // a single init, show and pushed below.
    const auto first = CanvasManager::Push("Ask"), overlapping = CanvasManager::Push("Ask");
    const Menu ask = Await(first);
    EXPECT_EQ(Await(overlapping), ask);
    EXPECT_EQ(ask->Object().Path(), "Canvas/UI/Popup/Ask");
    EXPECT_THAT(TakeSteps(), ElementsAre("Ask init", "Ask show", "Ask pushed"));

    const Menu note = Push("Note");
    TakeSteps();
    // Pushing a unique screen that is already open returns it as it is: no step runs, and it keeps
    // its place below the note.
    EXPECT_EQ(Push("Ask"), ask);
    EXPECT_THAT(CanvasManager::GetAllOpenedUI(), ElementsAre(ask, note));
    EXPECT_THAT(TakeSteps(), IsEmpty());

    Await(ask->Hide());
    EXPECT_FALSE(ask->Object().IsActive() || CanvasManager::IsSpecificUIShown("Ask"));
    EXPECT_EQ(CanvasManager::GetMenu("Ask"), ask);
    EXPECT_EQ(Push("Ask"), ask);
    // Opening it again after a hide puts it last, so it is now drawn over the note.
    EXPECT_TRUE(note->Object().ComesBefore(ask->Object()));
    EXPECT_THAT(TakeSteps(), ElementsAre("Ask hide", "Ask popped", "Ask init", "Ask show", "Ask pushed"));
    // One Ask and one Note, although Ask was pushed four times.
    EXPECT_THAT(Instances(), SizeIs(2));
}

TEST_F(ScreenStack, OtherScreensPileUpAndAreReusedNewestFirst) {
    const Menu lower = Push("Note"), upper = Push("Note");
    // With two open under one identifier, the lookup gives the older.
    EXPECT_EQ(CanvasManager::IsSpecificUIShown("Note"), lower);
    CanvasManager::PopTop(eUILayer::Popup);
    EXPECT_FALSE(Await(CanvasManager::PopSelf(upper, false)));
    EXPECT_TRUE(Await(CanvasManager::Pop("Note")));
    EXPECT_FALSE(Await(CanvasManager::Pop("Note")));
    EXPECT_TRUE(Await(CanvasManager::PopSelf(upper, false)));

    EXPECT_EQ(Push("Note"), lower);
    Push("Ask")->Pop();
    CanvasManager::DestroyAllUICanDestroy();
    // Only upper goes: lower is open again, and Ask, though closed, has no canDestroy.
    EXPECT_TRUE(lower && !upper && CanvasManager::GetMenu("Ask"));
    // The one instance left is in use, so this push has to make another.
    EXPECT_NE(Push("Note"), lower);
}

TEST_F(ScreenStack, MenuPopsThePopupsWithoutHidingThem) {
    EXPECT_FALSE(CanvasManager::GetCurrentMenu(eUILayer::AlwaysOnTop));
    Push("Ask");
    const Menu note = Push("Note");
    // The search starts at the given layer and goes down: AlwaysOnTop finds the popup, while Menu
    // doesn't see the popups above it.
    EXPECT_EQ(CanvasManager::GetCurrentMenu(eUILayer::AlwaysOnTop), note);
    EXPECT_FALSE(CanvasManager::GetCurrentMenu(eUILayer::Menu));
    TakeSteps();

    const Menu home = Push("Home");
    // The popups go newest first and before Home's Init, and the list has no "hide" for them.
    EXPECT_THAT(TakeSteps(), ElementsAre("Note popped", "Ask popped", "Home init", "Home show", "Home pushed"));
    EXPECT_FALSE(CanvasManager::IsPopupShown());
    EXPECT_EQ(CanvasManager::GetCurrentMenu(eUILayer::Popup), home);
}

TEST_F(ScreenStack, ScreenThatNeverOpensIsLeftNeitherShownNorListed) {
    // The callback pops the layer in the middle of Init. The push still returns the screen, but
    // must not activate it afterwards.
    const Menu popped = Await(CanvasManager::Push("Ask", {[] { CanvasManager::PopAllLayer(eUILayer::Popup); }}));
    EXPECT_FALSE(popped->Object().IsActive());

    EXPECT_THROWS_SAYING(Await(CanvasManager::Push("Ask", {[] { throw std::runtime_error("broken"); }})), "broken");
    EXPECT_FALSE(CanvasManager::IsPopupShown());
    // The failed opening leaves the unique screen usable, so a later push can show it.
    EXPECT_TRUE(Push("Ask")->Object().IsActive());
}

TEST_F(ScreenStack, FailedLoadIsLoggedAndTriedAgain) {
    EXPECT_FALSE(Push("Text"));
    // From here on Home is looked up as NightHome, which has no template yet.
    EXPECT_FALSE(Await(CanvasManager::Init("Night", "Home")));
    EXPECT_FALSE(Await(CanvasManager::Push("Home", {}, false)));
    EXPECT_THAT(TakeErrors(),
                ElementsAre("The template Text is not a screen", "Failed load NightHome addressable in device",
                            "Failed load NightHome in resources"));

    AddAsset(AssetKind::Template, "NightHome", R"({"template": "Home"})");
    // The earlier failure isn't remembered, and the object bears the identifier, not the name of
    // the themed template.
    EXPECT_EQ(Push("Home")->Object().name, "Home");
    EXPECT_EQ(Logged("<color=yellow>Completed load NightHome addressable in device</color>"), 1);
}

TEST_F(ScreenStack, NewCanvasStartsEmptyButKeepsTheTemplates) {
    Push("Home");
    Push("Ask")->Pop();
    // The parent of the UI object is the canvas itself, so every screen goes with it.
    CanvasManager::UIRectTrans()->Object().Parent()->Destroy();
    Instantiate("Canvas");
    EXPECT_THAT(CanvasManager::GetAllOpenedUI(), IsEmpty());
    EXPECT_TRUE(Push("Ask"));
    // Ask was opened on both canvases but loaded once.
    EXPECT_EQ(Logged("Completed load Ask"), 1);
}

TEST(ScreenParameters, AreKeptAsTheTypesThatScreensAskFor) {
    int calls = 0;
    const Parameters given{
        "text", std::string_view("view"), [&] { ++calls; }, [&](bool yes) { calls += yes ? 10 : 0; }, 7, nullptr};
    EXPECT_EQ(given.Required<std::string>(0) + given.Required<std::string>(1), "textview");
    given.Required<Callback<>>(2)();
    given.Required<Callback<bool>>(3)(true);
    // 1 from the plain callback and 10 from the one given true.
    EXPECT_EQ(calls, 11);
    EXPECT_EQ(given.Optional(4, 0), 7);
    // In turn: a string, a callback that takes a bool, a null, and an index past the end.
    for (const std::size_t index : {0, 3, 5, 6}) EXPECT_FALSE(given.Optional<Callback<>>(index));
    EXPECT_THROWS_SAYING(given.Required<bool>(0), "parameter 0 must be a bool");
}

TEST(Theme, ScreenWithoutAnEntryGoesByItsName) {
    const auto theme = FromJson<UITheme>(R"({"popups": {"ShopUI": "WinterShop"}})");
    EXPECT_EQ(theme.GetUIPrefab(eUIID::ShopUI), "WinterShop");
    EXPECT_EQ(theme.GetUIPrefab(eUIID::NotifyDialog), "NotifyDialog");
}

} // namespace
} // namespace Borvane
