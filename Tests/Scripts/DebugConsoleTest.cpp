/*
 * Spawns a debug console with a button, a panel and a label, writes to the log, and checks which
 * lines the console keeps and how it shows them. Lines reach the console through Log, not through
 * a direct call, and the button opens and closes the panel.
 */
#include "Scripts/UISystem/Widgets/DebugConsole.h"

#include "Tests/Scripts/GameTest.h"

namespace Borvane {
namespace {

using testing::ElementsAre;

class DebugConsoleTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // The small limit of 3 lines lets a handful of log calls overflow it.
        root = &Spawn(R"({
            "DebugConsole": {"toggleButton": "Toggle", "panel": "Panel", "text": "Panel/Lines", "maxLines": 3},
            "children": [{"name": "Toggle", "Button": {}},
                         {"name": "Panel", "children": [{"name": "Lines", "Label": {}}]}]})");
        console = root->GetComponent<DebugConsole>();
        lines = root->Find("Panel/Lines")->GetComponent<Label>();
    }

    void PressToggle() const { root->Find("Toggle")->GetComponent<Button>()->OnClick(); }

    SceneObject* root = nullptr;
    Ref<DebugConsole> console;
    Ref<Label> lines;
};

TEST_F(DebugConsoleTest, ItsButtonOpensAndClosesTheRecentLines) {
    EXPECT_FALSE(console->IsOpen());
    // Lines are gathered while the panel is closed, so this one is there on opening.
    Log::Info("before it opens");
    PressToggle();
    EXPECT_TRUE(console->IsOpen());
    EXPECT_EQ(lines->text, "before it opens");

    Log::Warning("while it is open");
    EXPECT_EQ(lines->text, "before it opens\nwhile it is open");

    PressToggle();
    EXPECT_FALSE(console->IsOpen());
    EXPECT_FALSE(root->Find("Panel")->IsActive());
}

TEST_F(DebugConsoleTest, OldLinesDropOutPastTheLimit) {
    // Five lines against a limit of 3 drop the two oldest.
    for (int i = 1; i <= 5; ++i) Log::Info("line {}", i);
    EXPECT_THAT(console->Lines(), ElementsAre("line 3", "line 4", "line 5"));
}

TEST_F(DebugConsoleTest, ColourTagsAreStrippedAndNothingElseIsMarkup) {
    Log::Info("<color=#FF0000>red</color> and <size=90>big<sprite=0>");
    PressToggle();
    EXPECT_EQ(lines->text, "red and <size=90>big<sprite=0>");
    // With rich text off, the label prints the remaining tags as plain characters.
    EXPECT_FALSE(lines->richText);
}

} // namespace
} // namespace Borvane
