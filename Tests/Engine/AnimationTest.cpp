/*
 * Plays clips written as JSON on a small cat and checks what they do to its objects and
 * components. Make adds the clips as an asset and spawns the cat with an Animator or a Skeleton,
 * the test then lets frames run, and the resulting pose, state or errors are compared with
 * worked-out values. Paint offers fields for tracks to write, and Cue offers methods for events to
 * call. The pose the cat is spawned with is its rest pose, from which blends start and to which
 * objects return when a clip no longer moves them.
 */
#include "Engine/Animation/Animator.h"
#include "Engine/Animation/Playback.h"
#include "Engine/Animation/Skeleton.h"
#include "Engine/Scene/Template.h"
#include "Engine/Scene/World.h"
#include "Tests/Support/RuntimeTest.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct Paint : Component {
    static void Describe(TypeBuilder<Paint>& type) {
        type.Field("color", &Paint::color).Field("sprite", &Paint::sprite);
    }
    Color color;
    std::string sprite = "plain";
};

struct Cue : Component {
    static void Describe(TypeBuilder<Cue>& type) {
        type.Method("Note", &Cue::Note).Method("Hide", &Cue::Hide).Method("Vanish", &Cue::Vanish);
    }
    void Note(int number) { notes.push_back(number); }
    void Hide() { Object().SetActive(false); }
    void Vanish() { Object().Destroy(); }
    // The callback is taken out before it is called, so it runs in one frame only.
    void OnLateUpdate() override { std::exchange(late, nullptr)(); }

    std::vector<int> notes;
    Callback<> late;
};

struct Animating : Testing::RuntimeTest {
    void Prepare() override { World::Register<Paint, Cue>(); }

    template <class Player = Animator>
    Player& Make(std::string_view clips, std::string_view settings = "") {
        // The settings land inside the player's braces, right after the name of the clips, so they
        // must be empty or begin with a comma. Expected values in the tests start from Body's
        // position (1, 2) and scale 2 given here.
        AddAsset(AssetKind::Animation, "Clips", clips);
        root = Spawn(fmt::format(R"({{"name": "Cat", "{}": {{"animation": "Clips" {}}}, "Cue": {{}},
            "Skin": {{"atlas": "Cats"}}, "children": [{{"name": "Body", "position": [1, 2], "scale": 2, "Paint": {{}},
            "children": [{{"name": "Hat", "Paint": {{}}}}]}}]}})",
                                 TypeName<Player>(), settings));
        return *root->GetComponent<Player>();
    }

    /// Shows the first pose, and goes on from there.
    void PlayFor(double seconds) { RunFor(seconds + FrameTime); }

    Transform& Body() const { return root->Find("Body")->transform; }
    Paint& PaintOf(std::string_view path) const { return *root->Find(path)->GetComponent<Paint>(); }

    // Turns empty once the object is destroyed, and is replaced by a further call of Make.
    Ref<SceneObject> root;
};

TEST_F(Animating, TracksBlendOrStepAndGoBackToRest) {
    Animator& animator = Make(R"({"default": "Move", "Still": {}, "Move": {
        "Body": {"+position.y": {"1": 4}, "*scale": {"0": 1, "1 InQuad": [3, 0.5]}, "rotation": 30,
                 "Paint.color": {"0": "#000000", "1": "#FF000000"}, "Paint.sprite": {"0.25": "a", "0.75": "b"}},
        "Hat": {"active": {"0.4": false}, "Paint.color.a": 0.5, "Paint.enabled": false}}})");
    PlayFor(0);
    EXPECT_EQ(PaintOf("Body").sprite, "plain");
    EXPECT_TRUE(root->Find("Hat")->IsActive());

    // The clip moves only y, so this new x must last through the clip and the return to rest.
    Body().SetLocalPosition({7, 2, 0});
    RunFor(0.5);
    // Halfway, y has gained 2 of its 4 on top of the resting 2. InQuad turns 0.5 into 0.25, so the
    // factor for x is 1 + 2 * 0.25 = 1.5, and the resting scale of 2 becomes 3.
    EXPECT_NEAR(Body().LocalPosition().y, 4, 1e-4);
    EXPECT_NEAR(Body().LocalScale().x, 3, 1e-4);
    EXPECT_EQ(Body().LocalRotation(), Vec3(0, 0, 30));
    EXPECT_NEAR(PaintOf("Body").color.r, 0.5, 1e-4);
    EXPECT_EQ(PaintOf("Body").sprite, "a");
    // A track on one channel leaves the others alone, so only alpha differs from the resting
    // colour.
    EXPECT_EQ(PaintOf("Hat").color, (Color{1, 1, 1, 0.5f}));
    EXPECT_FALSE(root->Find("Hat")->IsActive() || PaintOf("Hat").IsEnabled());

    RunFor(1);
    // The pair of factors reaches x and y only, and z keeps its resting 2. A clip that has ended
    // holds its last pose without counting as moving.
    EXPECT_EQ(Body().LocalScale(), Vec3(6, 1, 2));
    EXPECT_EQ(Playback::Get().MovingCount(), 0);

    animator.Play("Still");
    PlayFor(0);
    EXPECT_EQ(Body().LocalPosition(), Vec3(7, 2, 0));
    EXPECT_EQ(Body().LocalScale(), Vec3(2));
    EXPECT_EQ(PaintOf("Body").color, Color{});
    EXPECT_EQ(PaintOf("Body").sprite, "plain");
    EXPECT_TRUE(PaintOf("Hat").IsRunning());
}

TEST_F(Animating, StatesFadeIntoEachOtherButNotFromNothing) {
    Animator& animator = Make(R"({"default": "Up", "fade": 0.2,
        "Up": {"Body": {"+position.y": 10}}, "Right": {"Body": {"+position.x": 10}}})");
    PlayFor(0);
    // The first clip has nothing to fade from, so its full offset shows at once: 2 + 10 = 12.
    EXPECT_EQ(Body().LocalPosition(), Vec3(1, 12, 0));
    animator.Play("Right");
    PlayFor(0.1);
    // Halfway through the fade of 0.2 seconds each clip counts half, which adds 5 to x and 5 to y.
    EXPECT_NEAR(Body().LocalPosition().x, 6, 1e-3);
    EXPECT_NEAR(Body().LocalPosition().y, 7, 1e-3);
    RunFor(0.2);
    EXPECT_EQ(Body().LocalPosition(), Vec3(11, 2, 0));
}

TEST_F(Animating, FirstPoseIsShownInTheFrameThatAsksForItHoweverLate) {
    Animator& animator = Make(R"({"Show": {"Body": {"scale": {"0": 0, "0.1": 1}}}})", R"(, "time": "Real")");
    Time::SetScale(0);
    // Play is called from a late update, yet the same frame must already show scale 0 rather than
    // the resting 2. The scale of game time is 0, so only the player's "Real" setting lets the
    // clip move on.
    root->GetComponent<Cue>()->late = [&] { animator.Play("Show"); };
    RunFrames(1);
    EXPECT_EQ(Body().LocalScale(), Vec3(0));
    RunFor(0.2);
    EXPECT_EQ(Body().LocalScale(), Vec3(1));
}

TEST_F(Animating, TriggersHoldWhileInactiveAndDisablingStartsAfresh) {
    Animator& animator = Make(R"({"default": "Idle", "Idle": {},
        "Opening": {"trigger": "Open", "next": "Idle", "length": 0.5}, "Close": {"Hat": {"active": false}}})");
    animator.SetTrigger("Close");
    PlayFor(0);
    root->SetActive(false);
    // Close had hidden the hat, and deactivating the cat puts the hat back to rest. IsActiveSelf
    // is asked because the parent is inactive at this point.
    EXPECT_TRUE(root->Find("Hat")->IsActiveSelf());
    root->SetActive(true);
    EXPECT_EQ(animator.State(), "Idle");

    root->SetActive(false);
    // The second spent inactive neither uses up the trigger nor counts towards the clip's 0.5
    // seconds. Opening therefore still runs 0.4 seconds after the cat is active again.
    animator.SetTrigger("Open");
    RunFor(1);
    root->SetActive(true);
    PlayFor(0.4);
    EXPECT_EQ(animator.State(), "Opening");
    RunFor(0.2);
    EXPECT_EQ(animator.State(), "Idle");

    // Opening names its own trigger, "Open", so the clip's name does not work as one. Close names
    // none and is triggered by its own name above.
    animator.SetTrigger("Opening");
    animator.Play("Nap");
    animator.SetBool("IsTired", true);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("no trigger"), HasSubstr("no clip"), HasSubstr("no boolean")));
}

TEST_F(Animating, BooleansDriveAPooledSignThatHidesItself) {
    Animator& animator = Make(R"({
        "Left": {"when": {"IsHide": false, "IsMoveRight": false}},
        "Right": {"when": {"IsHide": false, "IsMoveRight": true}, "length": 0.1, "next": "Sway"}, "Sway": {},
        "Hide": {"when": {"IsHide": true}, "Body": {"scale": {"0.2": 0}}, "events": {"0.2": "Cue.Hide"}}})");
    // True comes twice in a row to show that Right is chosen again after hiding, although
    // IsMoveRight has not changed. Once Right has passed on to Sway, its conditions still hold but
    // do not pull the player back.
    for (const bool right : {true, true, false}) {
        root->SetActive(true);
        animator.SetBool("IsHide", false);
        animator.SetBool("IsMoveRight", right);
        PlayFor(0.5);
        EXPECT_EQ(animator.State(), right ? "Sway" : "Left");
        EXPECT_EQ(Body().LocalScale(), Vec3(2));
        animator.SetBool("IsHide", true);
        PlayFor(0.25);
        EXPECT_FALSE(root->IsActive());
    }
}

TEST_F(Animating, EventsComeOncePerLoopAndMayDestroyThePlayer) {
    Animator& animator = Make(R"({"default": "Loop",
        "Loop": {"loop": true, "events": {"0": {"call": "Cue.Note", "with": 1}, "0.21": {"call": "Cue.Note", "with": 2}}},
        "End": {"next": "Loop", "events": {"0.1": ["Cue.Vanish", "Cue.Hide"]}}})");
    PlayFor(0.5);
    // The last event sets the loop's length to 0.21 seconds. Note 1 thus comes at 0, 0.21 and
    // 0.42, and note 2 at 0.21 and 0.42, just before the loop starts over.
    EXPECT_THAT(root->GetComponent<Cue>()->notes, ElementsAre(1, 2, 1, 2, 1));
    // Vanish comes before Hide in one list, so the player's object is destroyed while its events
    // are still being handled.
    animator.Play("End");
    PlayFor(0.2);
    EXPECT_FALSE(root);
    EXPECT_EQ(Playback::Get().MovingCount(), 0);
}

TEST_F(Animating, AClipGoesOnWithoutWhatIsDestroyedUnderIt) {
    Make(R"({"default": "Move", "Move": {"Body": {"position.y": {"1": 10}, "Paint.color.r": {"1": 0}},
                                          "Hat": {"position.x": {"1": 10}}}})");
    PlayFor(0.2);
    root->Find("Hat")->Destroy();
    PaintOf("Body").Destroy();
    RunFor(0.2);
    // Both are freed by now, and the clip writes to neither.
    RunFor(0.2);
    // After 0.6 of 1 second, y has gone from 2 towards 10 by 0.6 * 8 = 4.8. The tolerance allows
    // for a frame more or less.
    EXPECT_NEAR(Body().LocalPosition().y, 6.8, 0.2);
    EXPECT_FALSE(root->Find("Body")->GetComponent<Paint>());
}

TEST_F(Animating, SkeletonQueuesScalesTimeFlipsAndChangesSkin) {
    auto& skeleton = Make<Skeleton>(R"({"land": {"length": 0.21}, "idle": {"length": 0.5}, "hit": {"length": 1}})");
    std::vector<std::string> completed;
    skeleton.onComplete += [&](const std::string& name) { completed.push_back(name); };
    skeleton.QueueAnimation("hit", false);
    // SetAnimation drops the queued "hit", which is why that name never completes. Land ends at
    // 0.21, and idle comes round at 0.71 and 1.21, all within 1.3 seconds.
    skeleton.SetAnimation("land", false);
    skeleton.QueueAnimation("idle", true);
    PlayFor(1.3);
    EXPECT_THAT(std::exchange(completed, {}), ElementsAre("land", "idle", "idle"));

    skeleton.SetAnimation("hit", false);
    // At double speed "hit" needs 0.5 seconds. It gets 0.4 before the pause and 0.05 after it, so
    // it is not yet complete; unlike an Animator, a Skeleton goes on from where it was.
    skeleton.SetTimeScale(2);
    PlayFor(0.4);
    root->SetActive(false);
    RunFor(1);
    root->SetActive(true);
    PlayFor(0.05);
    EXPECT_THAT(completed, ElementsAre());
    RunFor(0.1);
    EXPECT_THAT(completed, ElementsAre("hit"));

    skeleton.SetFlipX(true);
    // Setting the same flip again must not turn the cat back.
    skeleton.SetFlipX(true);
    EXPECT_EQ(Body().Position().x, -1);
    skeleton.SetSkin("Nori");
    EXPECT_EQ(PaintOf("Hat").sprite, "Cats/Nori.Hat");
}

TEST_F(Animating, MistakesAreReportedWithFileAndPath) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"Tail": {"scale": 1}})", "Clips.json: A.Tail.scale: Cat has no object \"Tail\""},
        {R"({".": {"Paint.color.a": 1}})", "Cat has no Paint"},
        {R"({"Body": {"Paint.size": 1}})", "Clips.json: A.Body.Paint.size: Paint has no such field"},
        {R"({"Body": {"size": 1}})", "no property or component \"size\""},
        {R"({"Body": {"scale.w": 1}})", "no axis \"w\""},
        {R"({"Body": {"+active": true}})", "only numbers can be relative"},
        {R"({".": {"active": false}})", "cannot switch off"},
        {R"({"Body": {"scale": {"soon": 1}}})", "expected a time"},
        {R"({"Body": {"scale": {"1 Wobbly": 1}}})", "\"Wobbly\" is no Ease"},
        {R"({"Body": {"scale": {"1": 1, "0.5": 2}}})", "the times must rise"},
        {R"({"Body": {"Paint.color": {"1": 3}}})", "A.Body.Paint.color.1: expected a text"},
        {R"({"next": "B"})", "A.next: there is no such clip"},
        {R"({"events": {"1": "Cue.Sing"}})", "A.events.1: Cue has no method Sing"},
    };
    // Each text becomes clip A, and Check throws without the clip being played.
    for (const auto& [clip, message] : cases)
        EXPECT_THROWS_SAYING(Make(fmt::format(R"({{"A": {}}})", clip)).Check(), message);

    Make(R"({"default": "A", "A": {"loop": true, "Tail": {"scale": {"1": 2}}}})");
    // Played instead of checked, the mistake is logged once and not again in each round of the
    // loop.
    RunFor(1);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("no object \"Tail\"")));
}

} // namespace
} // namespace Engine
