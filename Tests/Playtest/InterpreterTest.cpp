/*
 * Runs playtest scripts, file writes and web requests against a simulated phone and checks what
 * comes back. The fixture adds a small template to the assets and puts it on screen, and each test
 * then drives the one phone, either by script text through the interpreter or by direct calls.
 * Nothing moves on by itself: frames pass when a script command, Step or RunUntil makes them.
 * Answers of a script collect in one stream, a JSON object to a line.
 */
#include "Tools/Playtest/Interpreter.h"

#include "Engine/Core/Time.h"
#include "Engine/Net/Http.h"
#include "Engine/Scene/Template.h"
#include "Engine/Storage/FileWriter.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Label.h"
#include "Tests/Host/TempFolder.h"
#include "Tests/Support/Gate.h"
#include "Tools/Playtest/Phone.h"

#include <gmock/gmock.h>

#include <sstream>
#include <thread>

namespace Playtest {
namespace {

using namespace Engine;
using testing::HasSubstr;

/// In front of whatever the game shows.
constexpr std::string_view Fixture = R"({"name": "Test", "Canvas": {"order": 1000}, "Raycaster": {}, "children": [
    {"name": "Cover", "Image": {"blocksTouches": true}},
    {"name": "Hidden", "RectTransform": {"size": 100, "position": [0, -200]}, "Button": {}},
    {"name": "Lid", "RectTransform": {"size": 100, "position": [0, -200]}, "Image": {"blocksTouches": true}},
    {"name": "Pages", "RectTransform": {"size": 100, "position": [0, 200]}, "Pager": {}, "Mask": {},
     "children": [{"name": "First"}, {"name": "Second"}]},
    {"name": "Panel", "children": [{"name": "Go on", "RectTransform": {"size": [200, 100]}, "Button": {},
                                    "children": [{"name": "Caption", "Label": {"text": "Tap me"}}]}]}]})";

// The phone is built from a path inside the folder, so the folder has to be declared before it,
// and is also destroyed after it.
class Scripts : public testing::Test {
protected:
    void SetUp() override {
        folder.Write("Test.json", Fixture);
        Assets::Get().Add({AssetKind::Template, "Test", folder.Path(), {"Test.json"}});
        const Ref<SceneObject> button = Instantiate("Test")->Find("Go on");
        // The handler copies the Ref because the local is gone by the time a script taps the
        // button.
        button->GetComponent<Button>()->onClick +=
            [=] { button->Find("Caption")->GetComponent<Label>()->text = "a\nb"; };
    }

    bool Run(const std::string& script) {
        std::istringstream in(script);
        return Interpreter(phone).Run(in, answers);
    }

    Testing::TempFolder folder;
    Phone phone{{.dataFolder = folder / "data", .screenSize = {400, 800}}};
    std::ostringstream answers;
};

TEST_F(Scripts, ActThroughInputAndSeeWhatIsShown) {
    // The raw string hands the script a backslash and an n, while the label holds a real line
    // break, so the match also proves that quoted arguments are unescaped. The drag stays inside
    // Pages, which spans x 150 to 250, and moves left by 80 of its 100 units. An unknown word
    // after quit would make the run fail if it were read.
    EXPECT_TRUE(Run(R"(
        # A comment.
        dump
        expect Test/Caption Tap me
        tap "Test/Go on"
        expect "Test/Go on" "a\nb"
        gone Test/Second 0
        drag 240 200 160 200
        until Test/Second 1
        gone Test/First 1
        shot )" + (folder / "shot.png").string() +
                    "\nquit\nwhat follows is not read"))
        << answers.str();
    // The dump ran before the tap, hence the old caption. On a 400 by 800 screen a centred 200 by
    // 100 button starts at (400-200)/2 = 100 and (800-100)/2 = 350.
    EXPECT_THAT(answers.str(),
                HasSubstr(R"({"name":"Test/Go on","rect":[100,350,200,100],"text":"Tap me","tappable":true})"));
    // Lid comes later with the same rectangle and takes the touch. Position -200 is below the
    // centre and y is told from the top: 400 + 200 - 50 = 550.
    EXPECT_THAT(answers.str(),
                HasSubstr(R"({"name":"Test/Hidden","rect":[150,550,100,100],"text":"","tappable":false})"));
    EXPECT_EQ(Bitmap::LoadPng(folder / "shot.png").get().size, IVec2(400, 800));
}

TEST_F(Scripts, FailedCommandSaysWhyAndTheRestGoesOn) {
    const std::pair<std::string, std::string> cases[] = {
        {"tap Test/Hidden", "Test/Lid would get the touch"},
        {"tap Test/Nothing", "Test/Nothing is not shown"},
        {"expect Test/Caption Other", "expected \\\"Other\\\""},
        {"until Test/Second 0.5", "is not shown after 0.5 s"},
        {"wait soon", "expected a number"},
        {"drag 1 2", "an argument is missing"},
        {"jump", "there is no such command"},
        {"shot /no/such/folder.png", "/no/such/folder.png"},
    };
    std::string script;
    for (const auto& [command, problem] : cases) script += command + "\n";
    // One failed command makes the whole run false, yet each later one still gets its own line, in
    // script order.
    EXPECT_FALSE(Run(script));

    std::istringstream lines(answers.str());
    for (const auto& [command, problem] : cases) {
        std::string line;
        std::getline(lines, line);
        EXPECT_THAT(line, testing::AllOf(testing::StartsWith(R"({"ok":false)"), HasSubstr(problem)));
    }
}

TEST_F(Scripts, AFileHandedOverInAFrameIsToldOfInTheNextHoweverLongItsWriteTakes) {
    // Past the launch, whose first frames can take longer than the gate is held.
    for (int frame = 0; frame < 10; ++frame) phone.Step();
    const Testing::Gate gate(folder / "gate");
    // It outlives the test, as the phone does, which tells of the write at the latest when it quits.
    const auto frameTold = std::make_shared<std::int64_t>(-1);
    FileWriter::Replace(folder / "save", "last", {}, [frameTold] { *frameTold = Time::FrameCount(); });
    const auto handedOver = Time::FrameCount();
    // The main thread is inside Step while the write is held up, so another thread has to open the
    // gate.
    std::thread opener([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        gate.Open();
    });
    phone.Step();
    opener.join();
    EXPECT_EQ(*frameTold, handedOver + 1);
}

TEST_F(Scripts, NetworkSwitchCutsOffTheBackEnd) {
    // Offline comes first, so the second round also shows that the connection returns.
    for (const auto& [online, outcome] : {std::pair(false, HttpResult::ConnectionError), {true, HttpResult::Success}}) {
        phone.SetOnline(online);
        const auto probe = Http::Send({.url = "http://localhost/"});
        phone.Step();
        EXPECT_EQ(probe.Result().result, outcome);
    }
}

TEST_F(Scripts, FaultsAndLatencyReachTheLocalBackEndUntilCleared) {
    ASSERT_TRUE(phone.Inject({.path = "/", .status = 503}));
    // Ten seconds exceed the second request's limit of 2, but fit in the 11 that RunUntil allows
    // the first.
    phone.SetLatency(10);
    const auto failed = Http::Send({.url = "http://localhost/"});
    const auto late = Http::Send({.url = "http://localhost/", .timeout = 2});
    phone.RunUntil([&] { return failed.IsDone() && late.IsDone(); }, 11);
    EXPECT_EQ(failed.Result().status, 503);
    EXPECT_EQ(late.Result().error, "Request timeout");

    phone.Inject({.path = "/", .count = Backend::Fault::Always});
    phone.ClearFaults();
    const auto answered = Http::Send({.url = "http://localhost/", .timeout = 2});
    // An answer of 200 after a single step shows that the latency is gone as well as the fault.
    phone.Step();
    EXPECT_EQ(answered.Result().status, 200);
}

} // namespace
} // namespace Playtest
