/*
 * Runs small scenes through the runtime and checks what components get to see: the order of their
 * calls, references, loading, placement, cloning and the errors for bad content. Probes write
 * their calls into one Journal, reached through Static<Journal>(), and Calls() hands over what has
 * gathered there. A test sets up, drives the runtime and then compares. Base and Linked hold what
 * JSON fills in through the names given in Describe().
 */
#include "Engine/Scene/Event.h"
#include "Engine/Scene/Template.h"
#include "Engine/Scene/World.h"
#include "Tests/Support/RuntimeTest.h"

#include <numbers>

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Journal {
    std::vector<std::string> calls;
};

struct Probe : Component {
    // The entry is written before the action runs, so whatever the action sets off stands after
    // it, even when the action throws.
    void Note(const std::string& call) {
        Static<Journal>().calls.push_back(Object().name + "." + call);
        if (call == actOn) action();
    }
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnPhysicsStep() override { Note("step"); }
    void OnUpdate() override { Note("update"); }
    void OnLateUpdate() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnFocus(bool hasFocus) override { Note(hasFocus ? "focus" : "blur"); }
    void OnQuit() override { Note("quit"); }

    std::string actOn;
    Callback<> action;
};

// Cross is 7 though it stands second, so a reader that took a name's position for its value would
// yield 1 and fail.
enum class Mood { Calm, Cross = 7 };

struct Base : Component {
    static void Describe(TypeBuilder<Base>& type) { type.Field("size", &Base::size).Method("Grow", &Base::Grow); }
    void Grow(int by) { size += by; }
    int size = 1;
};

struct Linked : Base {
    static void Describe(TypeBuilder<Linked>& type) {
        type.Extends<Base>()
            .Field("mood", &Linked::mood)
            .Field("other", &Linked::other)
            .Field("objects", &Linked::objects)
            .Field("onPoke", &Linked::onPoke);
    }
    Mood mood = Mood::Calm;
    Ref<Base> other;
    std::vector<Ref<SceneObject>> objects;
    Event<int> onPoke;
};

class Scenes : public Testing::RuntimeTest {
protected:
    void Prepare() override { World::Register<Probe, Base, Linked>(); }
    // Leaves an empty list behind, so a comparison covers just the calls since the last one; a
    // bare Calls() drops those of the setup.
    static std::vector<std::string> Calls() { return std::exchange(Static<Journal>().calls, {}); }
    static Probe& NewProbe(std::string name) { return SceneObject::Create(std::move(name)).AddComponent<Probe>(); }
};

TEST_F(Scenes, CallsComeInOrderFromLaunchToQuit) {
    // Off has a disabled probe, which is created but not enabled. Asleep is an inactive object,
    // whose probe gets no call at all, neither create now nor destroy at the end.
    AddAsset(AssetKind::Scene, "First", R"({"objects": [
        {"name": "A", "Probe": {}, "children": [{"name": "B", "Probe": {}}]},
        {"name": "Off", "Probe": {"enabled": false}},
        {"name": "Asleep", "active": false, "Probe": {}}]})");
    runtime->AddLoadHook([] { Static<Journal>().calls.emplace_back("hook"); });
    runtime->Launch("First");
    EXPECT_THAT(Calls(), ElementsAre("A.create", "B.create", "Off.create", "A.enable", "B.enable", "hook"));

    runtime->Frame(0.021);
    EXPECT_THAT(Calls(),
                ElementsAre("A.start", "B.start", "A.step", "B.step", "A.update", "B.update", "A.late", "B.late"));

    // The second call changes nothing and must not bring a second blur. Off hears of it although
    // it is disabled.
    runtime->SetFocus(false);
    runtime->SetFocus(false);
    runtime->Quit();
    EXPECT_THAT(Calls(), ElementsAre("A.blur", "B.blur", "Off.blur", "A.quit", "B.quit", "Off.quit"));

    // The disables all come before the first destroy. Off was not enabled, so it has no disable.
    World::Get().DestroyAll();
    EXPECT_THAT(Calls(), ElementsAre("A.disable", "B.disable", "A.destroy", "B.destroy", "Off.destroy"));
}

TEST_F(Scenes, ObjectsMayComeAndGoWhileTheyAreBeingUpdated) {
    Probe &first = NewProbe("A"), &second = NewProbe("B");
    NewProbe("C");
    runtime->Frame(0);
    Calls();

    first.actOn = "update";
    // Runs inside A's update. B goes before its turn and gets no update. D comes too late for this
    // round of updates but is started before the late ones. C is still updated, as the error ends
    // up in the log.
    first.action = [&] {
        second.Object().Destroy();
        first.Object().Destroy();
        NewProbe("D");
        throw std::runtime_error("and then it threw");
    };
    const Ref<Probe> gone = second;
    runtime->Frame(0);

    EXPECT_THAT(Calls(), ElementsAre("A.update", "B.disable", "B.destroy", "A.disable", "A.destroy", "D.create",
                                     "D.enable", "C.update", "D.start", "C.late", "D.late"));
    EXPECT_THAT(TakeErrors(), ElementsAre("and then it threw"));
    EXPECT_FALSE(gone);
    EXPECT_THROW(gone->Note("used"), EmptyReference);
}

TEST_F(Scenes, ChildMayDestroyItsParentWhileItIsBeingDestroyed) {
    Probe &parent = NewProbe("Parent"), &child = NewProbe("Child");
    child.Object().SetParent(parent.Object());
    // Destroying the parent reaches the child again, which is already on its way out; its calls
    // must still come just once.
    child.actOn = "destroy";
    child.action = [&] { parent.Object().Destroy(); };
    Calls();

    child.Object().Destroy();
    RunFrames(1);
    EXPECT_THAT(Calls(), ElementsAre("Child.disable", "Child.destroy", "Parent.disable", "Parent.destroy"));
}

TEST_F(Scenes, AdditiveSceneWaitsForActivationAndTakesItsObjectsAlong) {
    AddAsset(AssetKind::Scene, "Extra", R"({"objects": [{"name": "A", "Probe": {}}, {"name": "Kept", "Base": {}}]})");
    // With the last argument false the load completes, yet even a search that includes inactive
    // objects finds nothing of the scene.
    const Ref<Scene> scene = Await(Scene::Load("Extra", LoadMode::Additive, false));
    EXPECT_FALSE(scene->IsLoaded());
    EXPECT_THAT(World::FindAll<Probe>(Include::Inactive), IsEmpty());

    Await(scene->Activate());
    EXPECT_EQ(World::FindAll<Probe>().size(), 1u);
    World::FindAny<Base>()->Object().MakePersistent();

    scene->Unload().Forget();
    Await(scene->Unload());
    EXPECT_FALSE(scene);
    EXPECT_FALSE(World::FindAny<Probe>(Include::Inactive));
    EXPECT_TRUE(World::FindAny<Base>());
}

TEST_F(Scenes, ReparentingKeepsTheLocalOrTheWorldPlacement) {
    SceneObject& parent = Spawn(R"({"position": [10, 0], "rotation": 90, "scale": 2})");
    SceneObject &local = Spawn(R"({"position": [1, 0]})"), &world = Spawn(R"({"position": [1, 0]})");
    // Asking now means that a position remembered from before SetParent() would show in the check
    // below.
    local.transform.Position();
    local.SetParent(parent);
    world.SetParent(parent, Keep::WorldPlacement);

    // The parent doubles (1, 0) to (2, 0), turns it to (0, 2) and adds (10, 0), which gives (10,
    // 2). The other child stays in place by taking a rotation of 0 - 90 and a scale of 1 / 2.
    EXPECT_NEAR(glm::distance(local.transform.Position(), Vec3(10, 2, 0)), 0, 1e-4);
    EXPECT_NEAR(glm::distance(world.transform.Position(), Vec3(1, 0, 0)), 0, 1e-4);
    EXPECT_NEAR(world.transform.LocalRotation().z, -90, 1e-3);
    EXPECT_EQ(world.transform.LocalScale(), Vec3(0.5));

    // The step goes along the parent's own turned x axis and is not scaled, so the child moves
    // from y = 2 to y = 3.
    parent.transform.Translate({1, 0, 0});
    EXPECT_NEAR(glm::distance(local.transform.Position(), Vec3(10, 3, 0)), 0, 1e-4);
    EXPECT_THROW(parent.SetParent(local), std::logic_error);
}

TEST_F(Scenes, AWorldRotationFollowsItsParentsWhicheverOfItsPlacementsWasAskedFor) {
    SceneObject& parent = Spawn("{}");
    SceneObject& child = Spawn(R"({"rotation": 30})");
    child.SetParent(parent);
    for (const bool placementFirst : {false, true}) {
        // 10 + 30 gives 40, and 45 + 30 gives 75 below. The second pass comes back from 45, so
        // this is a change there too.
        parent.transform.SetLocalRotation({0, 0, 10});
        if (placementFirst) child.transform.Position();
        EXPECT_NEAR(child.transform.Rotation().z, 40, 1e-3) << placementFirst;
        parent.transform.SetLocalRotation({0, 0, 45});
        EXPECT_NEAR(child.transform.Rotation().z, 75, 1e-3) << placementFirst;
        const float turned = 75 * std::numbers::pi_v<float> / 180;
        const Vec4 across{std::cos(turned), std::sin(turned), 0, 0};
        EXPECT_NEAR(glm::distance(child.transform.WorldMatrix()[0], across), 0, 1e-4) << placementFirst;
    }
}

TEST_F(Scenes, CloneRemapsReferencesAndBindingsWithinItsTree) {
    AddAsset(AssetKind::Template, "Elsewhere", R"({"Base": {"size": 9}})");
    AddAsset(AssetKind::Template, "Part", R"({"Linked": {"size": 2, "mood": "Cross", "other": "Inner"},
                                              "children": [{"name": "Inner", "Base": {"size": 3}, "Probe": {}}]})");
    // The size 4 replaces the template's 2, while the mood stays Cross. "overrides" reaches the
    // template's child Inner, where null removes the Probe. In references "." is the object itself
    // and "@" leads to a template.
    const SceneObject& whole = Spawn(R"({"name": "Whole", "Base": {}, "children": [
        {"template": "Part", "Linked": {"size": 4, "objects": ["Whole", ".", "@Elsewhere"]}},
        {"template": "Part", "name": "Second", "overrides": {"Inner": {"Base": {"size": 5}, "Probe": null}},
         "Linked": {"onPoke": ["Base.Grow", {"call": "Base.Grow", "on": "Whole", "with": 100}]}}]})");
    const SceneObject& clone = whole.Clone();
    const auto first = clone.Find("Part")->GetComponent<Linked>(),
               second = clone.Find("Second")->GetComponent<Linked>();

    EXPECT_EQ(first->size, 4);
    EXPECT_EQ(first->mood, Mood::Cross);
    EXPECT_EQ(first->other, clone.Find("Part/Inner")->GetComponent<Base>());
    EXPECT_EQ(second->other->size, 5);
    EXPECT_EQ(clone.GetComponentsInChildren<Probe>().size(), 1u);
    EXPECT_THAT(first->objects,
                ElementsAre(first->Object().Parent(), clone.Find("Part"), Assets::Load<Template>("Elsewhere")->root));

    // The first binding passes the 10 on, so 2 becomes 12. The second gives its own 100 to the
    // clone's root, so 1 becomes 101 and the original keeps its 1.
    second->onPoke(10);
    EXPECT_EQ(second->size, 12);
    EXPECT_EQ(clone.GetComponent<Base>()->size, 101);
    EXPECT_EQ(whole.GetComponent<Base>()->size, 1);
}

TEST_F(Scenes, BadTemplateIsReportedWithItsFileAndField) {
    AddAsset(AssetKind::Template, "Nested", R"({"Base": {"size": 1.5}})");
    // Pairs of content and a part of the expected message. Indices count from zero, so children[1]
    // is the second child, and 3000000000 is beyond the 2147483647 that a 32-bit int can hold.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"name": )", "Bad.json: parse error"},
        {R"([])", "Bad.json: expected an object"},
        {R"({"colour": 1})", "Bad.json: colour: an object has no such property"},
        {R"({"children": [{}, {"Nope": {}}]})", "Bad.json: children[1].Nope: there is no such component"},
        {R"({"Base": {"sise": 1}})", "Bad.json: Base.sise: Base has no such field"},
        {R"({"Base": {"size": 3000000000}})", "Bad.json: Base.size: expected a number from"},
        {R"({"position": [1, 2, 3, 4]})", "Bad.json: position: expected 3 numbers"},
        {R"({"Linked": {"mood": "Glad"}})", "Bad.json: Linked.mood: \"Glad\" is no Mood"},
        {R"({"Linked": {"objects": ["X"]}})", "Bad.json: Linked.objects[0]: there is no object \"X\""},
        {R"({"Linked": {"other": "X"}, "children": [{"name": "X"}]})", "Linked.other: Bad/X has no Base"},
        {R"({"Linked": {"other": "X"}, "children": [{"name": "X"}, {"name": "X"}]})", "could be Bad/X or Bad/X"},
        {R"({"Linked": {"other": "@Bad"}})", "Linked.other: Bad.json refers back to itself"},
        {R"({"Linked": {"other": "@../../etc/passwd"}})", "There is no Template \"../../etc/passwd\""},
        {R"({"Linked": {"onPoke": "Base.Shrink"}})", "Linked.onPoke: Base has no method Shrink"},
        {R"({"Linked": {"onPoke": {"call": "Base.Grow", "with": "x"}}})", "onPoke.with: expected a whole number"},
        {R"({"children": [{"template": "Bad"}]})", "a template cannot contain itself"},
        {R"({"children": [{"template": "Nested"}]})", "Nested.json: Base.size: expected a whole number"},
        {std::string(5000, '['), "Bad.json: nested too deeply"},
    };
    for (const auto& [json, message] : cases) {
        // The cases share the name Bad, so those that mention Bad refer to themselves.
        AddAsset(AssetKind::Template, "Bad", json);
        const auto load = [] { return Instantiate("Bad"); };
        EXPECT_THAT(load, testing::ThrowsMessage<ContentError>(testing::HasSubstr(message))) << json;
    }
}

TEST_F(Scenes, SecondRuntimeStartsFromNothing) {
    const Ref<Probe> probe = NewProbe("A");
    // Even a persistent object ends with its runtime. So does the journal: create and enable were
    // not taken from it, yet it is empty after the relaunch.
    probe->Object().MakePersistent();
    Time::SetScale(0);
    RunFrames(3);

    Relaunch();
    EXPECT_FALSE(probe);
    EXPECT_THAT(Calls(), IsEmpty());
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(Time::FrameCount(), 0);
}

} // namespace
} // namespace Engine
