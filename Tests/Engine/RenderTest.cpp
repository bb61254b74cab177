/*
 * Draws small scenes and reads single pixels back to check which sprite is in front, which camera
 * draws, how the projection behaves and how meshes and particles look. The fixture sets up a
 * camera with round numbers, so expected pixels can be worked out by hand, and each look at a
 * pixel takes a new screenshot that shows the changes made just before it. Drawables that count
 * their calls show how much work the view test does. The particle cases count what was sent out
 * over simulated time.
 */
#include "Engine/Core/Random.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/MeshFilter.h"
#include "Engine/Render/ParticleSystem.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Render/SortingGroup.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Tests/Support/PictureTest.h"

namespace Engine {
namespace {

using namespace Testing;

/// At z = 0 a unit is 20 pixels, and the origin is at pixel (100, 100).
struct Rendering : PictureTest {
    void Prepare() override {
        PictureTest::Prepare();
        // From 5 units away, a view of 90 degrees reaches 5 units to each side of the middle,
        // which 100 pixels cover. That gives the 20 pixels a unit.
        camera = Spawn(R"({"position": [0, 0, -5], "Camera": {"fieldOfView": 90}})").GetComponent<Camera>();
    }

    Pixel Seen(IVec2 place = {100, 100}) { return PixelAt(runtime->Screenshot(), place); }

    /// In the JSON, RED and GREEN stand for the start of a SpriteRenderer of that colour.
    SceneObject& SpawnColoured(std::string json) {
        for (const auto& [word, code] : {std::pair<std::string, std::string>{"RED", "#FF0000"}, {"GREEN", "#00FF00"}})
            if (const auto at = json.find(word); at != std::string::npos)
                json.replace(at, word.size(), R"("SpriteRenderer": {"sprite": "A/White", "color": ")" + code + '"');
        return Spawn(json);
    }

    Ref<Camera> camera;
};

struct Counted : Drawable {
    static void Describe(TypeBuilder<Counted>& type) { type.Extends<Drawable>(); }
    // Counts the question and then answers it, so `looks` tells how often the block was
    // considered, drawn or not.
    float Reach() override { return ++looks, reach; }
    void Draw(Painter&) override { ++draws; }

    float reach = 0.5f;
    int looks = 0;
    int draws = 0;
};

TEST_F(Rendering, GreenIsInFront) {
    // The cases set the rules against each other. Order outranks nearness, nearness outranks the
    // place among siblings, and with all else equal the later in the hierarchy is in front. Orders
    // inside a sorting group count only within it, so 9 in one group does not beat -9 in a later
    // one, while a disabled group changes nothing. The last two rows differ only in which side
    // each colour is on: a half turn in floats can leave tiny depth differences there, and these
    // must not decide.
    for (
        const char* children : {
            R"({RED}}, {GREEN}})",
            R"({GREEN, "order": 1}}, {"position": [0, 0, -1], RED}})",
            R"({"position": [0, 0, -1], GREEN}}, {RED}})",
            R"({RED}, "children": [{GREEN}}]})",
            R"({"children": [{"children": [{RED}}]}]}, {GREEN}})",
            R"({GREEN}}, {"index": 0, RED}})",
            R"({"SortingGroup": {}, RED, "order": 9}}, {"SortingGroup": {}, "children": [{GREEN, "order": -9}}]})",
            R"({"SortingGroup": {"enabled": false}, GREEN, "order": 1}}, {RED}})",
            R"({"SortingGroup": {}, "children": [{"SortingGroup": {"order": 2}, GREEN}}, {RED, "order": 1}}]})",
            R"({"rotation": [0, 180, 0], "children": [{"position": [0.2, 0], RED}}, {"position": [-0.2, 0], GREEN}}]})",
            R"({"rotation": [0, 180, 0], "children": [{"position": [-0.2, 0], RED}}, {"position": [0.2, 0], GREEN}}]})",
        }) {
        SceneObject& object = SpawnColoured(fmt::format(R"({{"children": [{}]}})", children));
        EXPECT_EQ(Seen(), Green) << children;
        object.Destroy();
    }
}

TEST_F(Rendering, WhatChangesItsTurnTakesItFromTheNextPicture) {
    SceneObject& object = SpawnColoured(R"({"children": [{"name": "Red", RED}}, {"name": "Green", GREEN}}]})");
    ASSERT_EQ(Seen(), Green);
    const Ref<SceneObject> red = object.Find("Red");
    red->GetComponent<SpriteRenderer>()->order = 1;
    EXPECT_EQ(Seen(), Red);
    // Each change is taken back before the next, so that a single rule decides every picture.
    red->GetComponent<SpriteRenderer>()->order = 0;
    EXPECT_EQ(Seen(), Green);
    red->transform.SetLocalPosition({0, 0, -1});
    EXPECT_EQ(Seen(), Red);
    red->transform.SetLocalPosition({0, 0, 0});
    red->SetAsLastSibling();
    EXPECT_EQ(Seen(), Red);
}

TEST_F(Rendering, SortingGroupsThatComeGoOrMoveCountFromTheNextPicture) {
    // The red is nearer, and in front while nothing orders the green.
    SpawnColoured(R"({"position": [0, 0, -1], RED}})");
    SceneObject& green = SpawnColoured(R"({"children": [{GREEN}}]})");
    SceneObject& ordered = Spawn(R"({"SortingGroup": {"order": 1}})");
    EXPECT_EQ(Seen(), Red);
    SortingGroup& added = green.AddComponent<SortingGroup>();
    // Set after a picture has been drawn without the group, so an order remembered from that
    // picture would show here.
    added.order = 1;
    EXPECT_EQ(Seen(), Green) << "added";
    added.Destroy();
    EXPECT_EQ(Seen(), Red) << "destroyed";
    SceneObject& sprite = green.Child(0);
    sprite.SetParent(ordered);
    EXPECT_EQ(Seen(), Green) << "moved into one";
    sprite.SetParent(green);
    EXPECT_EQ(Seen(), Red) << "moved out";
}

TEST_F(Rendering, LastEnabledCameraDraws) {
    SpawnColoured("{RED}}");
    // This camera is 50 units to the side and cannot see the red sprite, so its blue background
    // shows that it did the drawing.
    SceneObject& other = Spawn(R"({"position": [50, 0, -5], "Camera": {"background": "#0000FF"}})");
    EXPECT_EQ(Seen(), Blue);
    other.Destroy();
    EXPECT_EQ(Seen(), Red);
    camera->SetEnabled(false);
    EXPECT_EQ(Seen(), Black);
}

TEST_F(Rendering, PictureProjectionAndRayAgreeUnderATiltedCamera) {
    // The point is 10 units from the camera, twice as far as z = 0, so a unit is 10 pixels there:
    // 100 + 1 * 10 and 100 + 2 * 10.
    EXPECT_LT(glm::distance(camera->WorldToScreen({1, 2, 5}), Vec2(110, 120)), 0.01f);
    camera->GetTransform().SetLocalPosition({0, 2, -5});
    camera->GetTransform().SetLocalRotation({20, 0, 0});
    const Ray ray = camera->ScreenRay({30, 160});
    // Any point along the ray must fall on the pixel it was made from; 7 is just a distance in
    // front of the camera.
    EXPECT_LT(glm::distance(camera->WorldToScreen(ray.origin + ray.direction * 7.f), Vec2(30, 160)), 0.01f);

    // The quarters of a floor meet where its middle is, and not halfway up its picture.
    Spawn(R"({"rotation": [70, 0, 0], "scale": 6, "SpriteRenderer": {"sprite": "A/Quarters", "flipX": true}})");
    // Perspective makes the far half of the floor look shorter than the near half. Texture
    // coordinates spread evenly over the screen would put the quarters' meeting point away from
    // this pixel.
    const IVec2 middle = camera->WorldToScreen({0, 0, 0});
    EXPECT_EQ(Seen(middle + IVec2(6, 4)), Red);
    EXPECT_EQ(Seen(middle + IVec2(-6, 4)), Green);
    EXPECT_EQ(Seen(middle + IVec2(6, -4)), Blue);
}

TEST_F(Rendering, WorldLabelTakesItsTurnAmongSprites) {
    SpawnColoured(R"({"scale": 8, RED}})");
    Drawable& label = *Spawn(R"({"WorldLabel": {"text": "I", "size": 900, "box": 900}})").GetComponent<Drawable>();
    EXPECT_EQ(Seen(), White);
    // The label was spawned later and so came out in front; a lower order must put it behind the
    // sprite.
    label.order = -1;
    EXPECT_EQ(Seen(), Red);
}

TEST_F(Rendering, TowerBelowTheViewIsHardlyLookedAtYetNothingIsMissed) {
    std::vector<Counted*> tower;
    for (int i = 0; i < 2000; ++i) {
        tower.push_back(&SceneObject::Create("Block").AddComponent<Counted>());
        tower.back()->GetTransform().SetLocalPosition({0, -i, 0});
    }
    // The first picture may have to look at every block, so the counting starts after it.
    runtime->Draw();
    for (Counted* block : tower) block->looks = 0;
    for (int frame = 1; frame <= 100; ++frame) {
        camera->GetTransform().SetLocalPosition({0, frame * 0.02f, -5});
        runtime->Draw();
    }
    int looks = 0;
    for (const Counted* block : tower) looks += block->looks;
    // Fewer than 10 looks a frame on average, where asking every block would make 2000.
    EXPECT_LT(looks, 100 * 10);

    const auto isDrawn = [&](int index) {
        tower[index]->draws = 0;
        runtime->Draw();
        return tower[index]->draws == 1;
    };
    tower[1500]->GetTransform().SetLocalPosition({0, 0, 0});
    EXPECT_TRUE(isDrawn(1500)) << "It moved into view";
    camera->GetTransform().SetLocalPosition({0, -1000, -5});
    // The view now covers y from about -1005 to -995, and block 1004 stands at -1004.
    EXPECT_TRUE(isDrawn(1004)) << "The camera came to it";
    tower[1010]->reach = 10;
    // The reach is a plain field and nothing announces its change, so the block may take up to a
    // second to be noticed. At -1010 with a reach of 10 it touches the view, with 0.5 it does not.
    EXPECT_TRUE(RunUntil([&] { return isDrawn(1010); }, 1)) << "It grew into view";
    camera->GetTransform().SetLocalRotation({80, 0, 0});
    EXPECT_TRUE(isDrawn(1900)) << "The camera turned to it";
}

TEST_F(Rendering, CombinedCubesStandWhereTheirPiecesDidAndShowTheirFronts) {
    const auto cube = Mesh::Cube({2, 2, 2});
    // The empty entry in the middle has no mesh, and combining must pass over it.
    const Mesh::Placed pieces[] = {
        {cube, Mat4(1)}, {}, {cube, Spawn(R"({"position": [3, 0]})").transform.WorldMatrix()}};
    SceneObject& object = Spawn(R"({"MeshFilter": {}, "MeshRenderer": {"sprite": "A/Quarters"}})");
    object.GetComponent<MeshFilter>()->mesh = Mesh::Combine(pieces);
    // The front faces are at z = -1, half the cube's depth towards the camera, and the picture's
    // upper left quarter is red.
    for (const Vec3 center : {Vec3(0, 0, -1), Vec3(3, 0, -1)})
        EXPECT_EQ(Seen(camera->WorldToScreen(center + Vec3(-0.4f, 0.4f, 0))), Red);
    // Mirroring reverses the winding of the triangles, yet the front must still be the side that
    // shows. Left and right change places, which brings the green quarter to the left.
    object.transform.SetLocalScale({-1, 1, 1});
    EXPECT_EQ(Seen({90, 110}), Green);

    // The mesh has one vertex, so index 1 is out of range. The error has to name the file and the
    // triangle.
    AddAsset(AssetKind::Data, "Torn", R"({"vertices": [[0, 0, 0]], "uv": [[0, 0]], "triangles": [[0, 0, 1]]})");
    EXPECT_THROWS_SAYING(Assets::Load<Mesh>("Torn"), "Torn.json: triangles[0]");
}

struct Particles : Rendering {
    // `fields` follows a comma inside the system's own braces and so must not be empty. `members`
    // goes straight after them and has to bring its own leading comma.
    ParticleSystem& SpawnSystem(std::string_view fields, std::string_view members = "") {
        return *Spawn(fmt::format(R"({{"ParticleSystem": {{"sprites": ["A/White"], {}}}{}}})", fields, members))
                    .GetComponent<ParticleSystem>();
    }
};

TEST_F(Particles, RunSendsOutItsBurstsAndItsRate) {
    // The runs last 2 s and particles live for 9, so the count is all that was sent. In the
    // looping row, rounds begin at 0, 0.71 and 1.42 and give 15, and the late burst comes at 0.7
    // and 1.41 and gives 2 more. A rate of 10.5 sends 10 whole particles, and the huge rate stops
    // at 1000.
    const std::pair<const char*, int> cases[] = {
        {R"("bursts": [{"count": 5}, {"time": 0.5, "count": 2}])", 7},
        {R"("duration": 0, "bursts": [{"count": 5}])", 5},
        {R"("rate": 10.5)", 10},
        {R"("looping": true, "duration": 0.71, "bursts": [{"count": 5}, {"time": 0.7, "count": 1}])", 17},
        {R"("playOnEnable": false, "rate": 10)", 0},
        {R"("rate": 1e30)", 1000},
    };
    for (const auto& [fields, expected] : cases) {
        ParticleSystem& system = SpawnSystem(fmt::format(R"("lifetime": 9, {})", fields));
        for (int frame = 0; frame < 20; ++frame) runtime->Simulate(0.1);
        EXPECT_EQ(system.ParticleCount(), expected) << fields;
    }
    // Holds if no particle drew from the shared generator, which would have moved it past its
    // first number.
    EXPECT_EQ(Random::Fraction(), RandomStream(0).Fraction()) << "The game's own numbers are untouched";
}

TEST_F(Particles, PlayStartsTheChildrenOnceAndDeactivationClearsThem) {
    ParticleSystem& parent = SpawnSystem(R"("bursts": [{"count": 2}])", R"(, "active": false, "children": [
        {"ParticleSystem": {"sprites": ["A/White"], "playOnEnable": false, "bursts": [{"count": 3}]}}])");
    const ParticleSystem& child = *parent.Object().Child(0).GetComponent<ParticleSystem>();
    for (int time = 0; time < 2; ++time) {
        parent.Object().SetActive(false);
        EXPECT_EQ(child.ParticleCount(), 0);
        parent.Object().SetActive(true);
        // The parent has already started on being activated. Playing it again must not send its
        // burst twice, yet it must start the child, which does not start by itself.
        parent.Play();
        RunFrames(1);
        EXPECT_EQ(parent.ParticleCount(), 2);
        EXPECT_EQ(child.ParticleCount(), 3);
    }
    RunFor(1.1);
    EXPECT_FALSE(child.IsPlaying());
}

TEST_F(Particles, FlyChangeColourAndFollowTheirObjectOnlyInLocalSpace) {
    // After 1 s the particle is 2 units to the right and 4 / 2 = 2 units down, at pixel (140, 60).
    // In local space it also takes the object's move of 2 units to the left, which brings it back
    // to 100.
    for (const auto& [space, x] : {std::pair{"Local", 100}, {"World", 140}}) {
        ParticleSystem& system = SpawnSystem(fmt::format(R"("space": "{}", "bursts": [{{"count": 1}}], "lifetime": 1.2,
            "direction": 0, "speed": 2, "gravity": 4, "colorOverLife": ["#FF0000", "#00FF00", "#00FF00"])",
                                                         space));
        RunFrames(1);
        EXPECT_EQ(Seen(), Red);
        system.GetTransform().SetLocalPosition({-2, 0, 0});
        RunFor(1);
        // At 1 s of 1.2 the particle is between the last two colours, both green, so the blend is
        // pure green.
        EXPECT_EQ(Seen({x, 60}), Green) << space;
        system.Object().Destroy();
    }
}

TEST_F(Particles, LoopRestsOutOfViewAndGoesOnWhenSeen) {
    ParticleSystem& system = SpawnSystem(R"("looping": true, "rate": 60, "lifetime": 9)", R"(, "position": [0, 500])");
    RunFrames(30);
    // In view, these frames would have sent about 30 particles.
    EXPECT_LE(system.ParticleCount(), 2);
    camera->GetTransform().SetLocalPosition({0, 500, -5});
    RunFrames(30);
    // About 30 and not 60: the system goes on at its rate and does not make up for the time it
    // rested.
    EXPECT_NEAR(system.ParticleCount(), 30, 2);
}

} // namespace
} // namespace Engine
