/*
 * Steps a small world of boxes and checks where bodies end up, which collisions are told and what
 * is drawn between steps. Cases that run the simulation start from the fixture's stage, where a
 * cat settles on a base block. Further blocks slide in by moving their transforms, and a handler
 * on the cat's collider records what it met before it runs the reaction the case has set. Building
 * a stage destroys the one before it and empties the record, so a case can loop over many setups.
 * The cases on bounds and click areas spawn their own objects and run no steps.
 */
#include "Engine/Physics/Physics.h"

#include "Engine/Core/Time.h"
#include "Engine/Physics/ClickArea.h"
#include "Engine/Scene/World.h"
#include "Tests/Support/RuntimeTest.h"

#include <cmath>

namespace Engine {
namespace {

/// Moves through its transform, as the game's blocks do.
struct Mover : Component {
    void OnPhysicsStep() override { GetTransform().Translate({speed * Time::PhysicsStep, 0, 0}); }
    float speed = 0;
};

/// Hangs in the air at the top of a jump and then falls faster, as the game's character does.
struct Jumper : Component {
    // The gravity scale is not put back after the fall, so a second jump by the same cat would
    // differ from its first. Each jump in these cases therefore gets a newly built stage.
    void Jump() {
        Body().AddForce({0, 700});
        rising = true;
    }
    void OnPhysicsStep() override {
        // The first step that sees a downward velocity takes gravity away, so the cat keeps that
        // small speed and drifts. The seventh call after it brings the count to 0 and turns on the
        // stronger gravity.
        if (rising && Body().Velocity().y < 0) {
            rising = false;
            Body().gravityScale = 0;
            stepsToHang = 7;
        } else if (stepsToHang > 0 && --stepsToHang == 0) {
            Body().gravityScale = 7;
        }
    }
    Rigidbody& Body() const { return *Object().GetComponent<Rigidbody>(); }

    bool rising = false;
    int stepsToHang = 0;
};

struct Simulating : Testing::RuntimeTest {
    // Copies taken at the moment of the collision, since later steps move both the cat and the
    // block.
    struct Met {
        Collision collision;
        Vec3 catPosition;
        Rect bounds;
    };

    void Prepare() override { World::Register<Mover, Jumper>(); }

    /// A cat at rest on a block whose top is at `floor`.
    void BuildStage(float floor = 0) {
        if (stage) stage->Destroy();
        stage = Spawn("{}");
        // A block's box is 0.8 high and centred 0.4 above its position, so its top is 0.8 above
        // it. A block added at `floor` itself stands on the base, level with the cat.
        base = AddBlock({0, floor - 0.8f}, 0);
        // The box reaches from 0.1 below the cat's position to 1.1 above it. Placed at `floor`,
        // the cat starts 0.1 deep in the base and needs the settling time below to come out.
        cat = Spawn(R"({"Jumper": {}, "BoxCollider": {"size": [0.8, 1.2], "offset": [0, 0.5], "friction": 0},
                        "Rigidbody": {"gravityScale": 5, "constraints": {"rotation": true}}})");
        cat->SetParent(stage);
        cat->transform.SetPosition({0, floor, 0});
        // The record is made first because the reaction may destroy the other collider, whose
        // bounds are read here.
        cat->GetComponent<BoxCollider>()->onCollision += [this](const Collision& collision) {
            met.push_back({collision, cat->transform.Position(), collision.other->Bounds()});
            onMeeting();
        };
        // A reaction left from the last stage may refer to blocks destroyed with it, so it goes
        // before any step can raise a collision.
        onMeeting = nullptr;
        RunFor(0.3);
        met.clear();
    }

    SceneObject& AddBlock(Vec2 position, float speed) {
        SceneObject& block = Spawn(R"({"layer": "Tofu", "Mover": {}, "Rigidbody": {},
                                       "BoxCollider": {"size": [2.4, 0.8], "offset": [0, 0.4]}})");
        block.SetParent(stage);
        // With every axis frozen, contacts cannot push the block, and its Mover alone decides
        // where it goes.
        block.GetComponent<Rigidbody>()->constraints = Constraints::FreezeAll();
        block.GetComponent<Mover>()->speed = speed;
        block.transform.SetPosition({position, 0});
        // Blocks going left are mirrored. The box is centred in x, so its bounds stay the same
        // while its scale is negative.
        block.transform.SetLocalScale({speed < 0 ? -1 : 1, 1, 1});
        return block;
    }

    void RunStep() { runtime->Frame(Time::PhysicsStep); }
    bool RunToMeeting() {
        return RunUntil([&] { return !met.empty(); }, 5);
    }

    // Positions are the blended ones only while `drawing` lives. The return value is copied before
    // it is destroyed, so the caller gets the drawn place and the simulated one is back
    // afterwards.
    static Vec3 Drawn(const SceneObject& object) {
        const auto drawing = Physics::Get().Interpolate();
        return object.transform.Position();
    }

    Ref<SceneObject> stage, base, cat;
    std::vector<Met> met;
    Callback<> onMeeting;
};

TEST_F(Simulating, JumpStartsAtTheNextStepAndHasItsHeightAndTiming) {
    BuildStage();
    const float rest = cat->transform.Position().y;
    EXPECT_NEAR(rest, 0.115, 0.005);

    cat->GetComponent<Jumper>()->Jump();
    std::vector<float> heights;
    while (met.empty() && heights.size() < 100) {
        RunStep();
        heights.push_back(cat->transform.Position().y - rest);
    }
    // The figures agree with a step of 0.02 s, a mass of 1 and gravity of 9.81 times 5: the force
    // gives 700 * 0.02 = 14, gravity takes 0.98 in the same step, and 13.02 * 0.02 = 0.26.
    EXPECT_NEAR(heights.front(), 0.26, 0.005);
    EXPECT_NEAR(std::ranges::max(heights), 1.86, 0.01);
    // Speed falls by 0.98 a step from 14, so it is still 0.27 upwards after step 14 and below zero
    // after step 15.
    EXPECT_EQ(std::ranges::max_element(heights) - heights.begin() + 1, 14);
    EXPECT_EQ(heights.size(), 33);
    ASSERT_EQ(met.size(), 1);
    EXPECT_EQ(met[0].collision.other->Layer(), "Tofu");
    EXPECT_NEAR(met[0].collision.normal.y, 1, 1e-4);
    EXPECT_NEAR(heights.back(), 0, 0.01);
}

TEST_F(Simulating, LandingsOnASlidingBlockAndHitsAreNeverMistakenForEachOther) {
    // Near 1600 neighbouring floats are about 0.00012 apart, so the higher floor shows whether
    // contacts still hold with coarser positions.
    for (const float floor : {0.f, 1600.f}) {
        for (const float speed : {3.6f, -5.4f, 8.4f}) {
            int landings = 0;
            // The cat comes down to the block's top 0.6 s after it jumps.
            for (int lead = 15; lead < 72; ++lead) {
                SCOPED_TRACE(fmt::format("floor {}, speed {}, lead {}", floor, speed, lead));
                BuildStage(floor);
                // The block's leading edge reaches x = 0 after `lead` hundredths of a second. At
                // speed 3.6 and lead 60 the edge starts at -2.16 and the centre, half a width
                // further back, at -3.36.
                const float edge = -speed * lead * 0.01f;
                SceneObject& block = AddBlock({edge - std::copysign(1.2f, speed), floor}, speed);
                onMeeting = [&] { block.GetComponent<Mover>()->speed = -speed; };
                cat->GetComponent<Jumper>()->Jump();
                ASSERT_TRUE(RunToMeeting());

                const auto [collision, position, bounds] = met[0];
                if (collision.other == base->GetComponent<BoxCollider>()) continue; // The block passed beneath it.
                // The cat's middle is over the block, so this has to be a landing: the normal
                // points up and the cat stands at its resting height of 0.115. A hit from the side
                // leaves the middle outside these bounds.
                if (position.x > bounds.min.x && position.x < bounds.max.x) {
                    ++landings;
                    EXPECT_GT(collision.normal.y, 0.99f);
                    EXPECT_NEAR(position.y - bounds.max.y, 0.115, 0.015);
                }
                RunFor(0.1);
                EXPECT_NEAR(cat->transform.Position().x, 0, 0.005);
            }
            // Keeps the loop from passing because hardly any of its 57 leads ended on the block.
            EXPECT_GE(landings, 25);
        }
    }
}

TEST_F(Simulating, BlockTouchesARestingCatFromTheSideAndCanTurnBackWithoutShovingIt) {
    for (const float speed : {3.f, -3.6f, 5.4f, -8.4f, 12.f}) {
        BuildStage();
        RunFor(3);
        // The block starts 6 units away on the side it comes from. At speed 3 it has 6 - 1.2 - 0.4
        // = 4.4 units to go and arrives after about 1.5 s, well within the run.
        Mover& block = *AddBlock({std::copysign(6.f, -speed), 0}, speed).GetComponent<Mover>();
        onMeeting = [&] { block.speed = -block.speed; };
        RunFor(3);

        // One record means that the lasting contact with the base is not told again, and that the
        // block, which would turn round at each meeting, met the cat once.
        ASSERT_EQ(met.size(), 1) << speed;
        EXPECT_LT(met[0].catPosition.y, met[0].bounds.max.y);
        EXPECT_LT(met[0].collision.points.at(0).x * speed, 0);
        EXPECT_NEAR(cat->transform.Position().x, 0, 0.005) << speed;
    }
}

TEST_F(Simulating, BlockThatGoesOnPushesTheCatUnlessThatAxisIsFrozen) {
    for (const bool frozen : {false, true}) {
        BuildStage();
        cat->GetComponent<Rigidbody>()->constraints.x = frozen;
        // The gap is 2 - 1.2 - 0.4 = 0.4 units, closed in about 0.13 s. The rest of the run would
        // carry a free cat roughly 0.5 units along.
        AddBlock({-2, 0}, 3);
        RunFor(0.3);
        EXPECT_EQ(cat->transform.Position().x > 0.2f, !frozen);
    }
}

TEST_F(Simulating, StaticBodyStaysWhereItIsPutAndFallsFromRestOnceDynamic) {
    BuildStage();
    Rigidbody& body = *cat->GetComponent<Rigidbody>();
    body.mass = 2;
    body.AddImpulse({10, 0});
    EXPECT_NEAR(body.Velocity().x, 5, 1e-4);

    body.type = BodyType::Static;
    cat->transform.SetPosition({0, 20, 0});
    RunFor(0.5);
    EXPECT_EQ(cat->transform.Position(), Vec3(0, 20, 0));

    // The collider goes on without its body.
    base->GetComponent<Rigidbody>()->Destroy();
    body.type = BodyType::Dynamic;
    ASSERT_TRUE(RunToMeeting());
    EXPECT_NEAR(met[0].catPosition.y, 0.115, 0.015);
    // Exactly 0, because the sideways speed of 5 from the impulse must not come back when the body
    // turns dynamic.
    EXPECT_EQ(met[0].catPosition.x, 0);

    base->GetComponent<BoxCollider>()->SetEnabled(false);
    RunFor(0.5);
    EXPECT_LT(cat->transform.Position().y, -2);
}

TEST_F(Simulating, ABoxAtRestFollowsEachChangeToWhatItIsWorkedOutFrom) {
    struct Change {
        const char* name;
        std::function<void(SceneObject&)> make;
        /// How far the top of the block under the resting cat goes down.
        float drop;
    };
    // Each drop is worked out from a top 0.8 above the base's position. A height of 0.2 around the
    // centre at 0.4 puts the top at 0.5, which is 0.3 lower; a scale of 0.25 puts it at 0.2, which
    // is 0.6 lower. An offset of 5 in x leaves nothing under the cat.
    const std::vector<Change> changes{
        {"size", [](SceneObject& block) { block.GetComponent<BoxCollider>()->size.y = 0.2f; }, 0.3f},
        {"offset", [](SceneObject& block) { block.GetComponent<BoxCollider>()->offset.y = -0.2f; }, 0.6f},
        {"scale", [](SceneObject& block) { block.transform.SetLocalScale({1, 0.25f, 1}); }, 0.6f},
        {"place", [](SceneObject& block) { block.transform.Translate({0, -0.6f, 0}); }, 0.6f},
        {"taken away", [](SceneObject& block) { block.GetComponent<BoxCollider>()->offset.x = 5; }, INFINITY},
    };
    for (const auto& [name, make, drop] : changes) {
        SCOPED_TRACE(name);
        BuildStage();
        // The cat must be at rest before the change, as the point is that a settled contact
        // notices it.
        RunFor(1);
        make(*base);
        RunFor(0.5);
        if (std::isinf(drop))
            EXPECT_LT(cat->transform.Position().y, -0.8f);
        else
            EXPECT_NEAR(cat->transform.Position().y, 0.115f - drop, 0.02f);
    }
}

TEST_F(Simulating, AColliderJoinsTheBodyThatComesAboveIt) {
    BuildStage();
    // The cat stands at x = 0, just where the crate is to fall.
    cat->Destroy();
    SceneObject& crate =
        Spawn(R"({"position": [0, 3], "children": [{"BoxCollider": {"size": [1, 1], "offset": [0, 0.5]}}]})");
    RunFor(0.2);
    EXPECT_EQ(crate.transform.Position().y, 3) << "A collider without a body stays where it is";
    crate.AddComponent<Rigidbody>();
    RunFor(1.5);
    EXPECT_NEAR(crate.transform.Position().y, 0, 0.05) << "It lands on the block, as its body's collider";
}

TEST_F(Simulating, FreeBodyWithAColliderBelowItTipsOffAnEdge) {
    BuildStage();
    cat->Destroy();
    // The plank's middle is at x = 1.5, past the base's edge at 1.2, so it tips clockwise and its
    // z angle goes negative. The mirrored scale on the child must not upset this.
    SceneObject& plank = Spawn(R"({"position": [1.5, 0.2], "Rigidbody": {"mass": 3},
                                   "children": [{"scale": [-2, 0.2], "BoxCollider": {}}]})");
    RunFor(0.8);
    EXPECT_LT(plank.transform.Rotation().z, -20);
}

TEST_F(Simulating, HandlerMayDestroyWhatIsStillToBeTold) {
    BuildStage();
    // Each block reaches 0.05 into the cat's box, whose sides are at -0.4 and 0.4, so both
    // collisions are due together. Whichever is told first destroys everything the other would
    // need.
    Ref<SceneObject> left = AddBlock({-1.55f, 0}, 0), right = AddBlock({1.55f, 0}, 0);
    onMeeting = [&] {
        left->Destroy();
        right->Destroy();
        cat->GetComponent<Rigidbody>()->Destroy();
    };
    RunFor(0.2);
    EXPECT_EQ(met.size(), 1);
}

TEST_F(Simulating, BoundsFollowTheTransformAtOnceEvenWhileInactive) {
    SceneObject& table = Spawn(R"({"active": false, "children": [
        {"scale": [-1, 1], "BoxCollider": {"size": [2, 0.5], "offset": [0.25, 0.25]}}]})");
    const BoxCollider& collider = *table.Child(0).GetComponent<BoxCollider>();
    // The mirrored child turns the offset of 0.25 into -0.25, so a width of 2 spans -1.25 to 0.75.
    EXPECT_EQ(collider.Bounds(), (Rect{{-1.25f, 0}, {0.75f, 0.5f}}));
    table.transform.SetPosition({1, -0.5f, 0});
    EXPECT_EQ(collider.Bounds(), (Rect{{-0.25f, -0.5f}, {1.75f, 0}}));
}

TEST_F(Simulating, OutcomeIsTheSameAtEveryFrameRateAndDrawingLeavesNoTrace) {
    std::vector<std::pair<Vec3, Rect>> outcomes;
    // The second run at 60 shows that a rate gives the same outcome again after others have run.
    // Results are compared exactly, without a tolerance.
    for (const int rate : {30, 60, 144, 60}) {
        Relaunch();
        BuildStage();
        AddBlock({-3, 0}, 5.4f);
        cat->GetComponent<Jumper>()->Jump();
        for (int frame = 0; frame < rate; ++frame) {
            runtime->Frame(1.0 / rate);
            // The result is not needed. Asking for it between frames would change the outcome if
            // the blended positions leaked into the simulation.
            Drawn(*cat);
        }
        outcomes.emplace_back(met.at(0).catPosition, met.at(0).bounds);
    }
    EXPECT_THAT(outcomes, testing::Each(outcomes.front()));
}

TEST_F(Simulating, BodiesAreDrawnMovingEvenlyButATeleportIsNotSmeared) {
    for (const int rate : {60, 144}) {
        BuildStage();
        SceneObject& block = AddBlock({0, 5}, 6);
        SceneObject& ball = Spawn(R"({"Rigidbody": {"gravityScale": 0}})");
        ball.GetComponent<Rigidbody>()->SetVelocity({0, 3});
        // Gives the blending earlier steps to work from before even movement is measured.
        RunFor(0.1);
        for (int frame = 0; frame < rate; ++frame) {
            const float x = Drawn(block).x, y = Drawn(ball).y;
            runtime->Frame(1.0 / rate);
            ASSERT_NEAR(Drawn(block).x - x, 6.f / rate, 1e-4);
            ASSERT_NEAR(Drawn(ball).y - y, 3.f / rate, 1e-4);
        }
        block.transform.SetPosition({-50, 5, 0});
        // Blending from the old place would show the block somewhere between 0 and -50.
        EXPECT_EQ(Drawn(block).x, -50);
        RunStep();
        EXPECT_NEAR(Drawn(block).x, -50, 0.121);
    }
}

TEST_F(Simulating, ClickAreaIsHitByRaysThroughItsBox) {
    ClickArea& area = *Spawn(R"({"position": [10, 0, 5], "rotation": 90, "scale": 2,
                                 "ClickArea": {"size": [4, 1, 0], "center": [1, 0, 0]}})")
                           .GetComponent<ClickArea>();
    const Vec3 forward{0, 0, 1};
    // Turned by 90 degrees and doubled, the box is centred at (10, 2) and covers x from 9 to 11
    // and y from -2 to 6 at z = 5. The point (10.9, 5.9) is just inside its corner.
    EXPECT_THAT(area.Raycast({10.9f, 5.9f, 0}, forward), testing::Optional(testing::FloatNear(5, 1e-4)));
    EXPECT_TRUE(area.Raycast(Vec3(0), {2, 0, 1}));
    EXPECT_FALSE(area.Raycast({11.1f, 0, 0}, forward));
    EXPECT_FALSE(area.Raycast({10, -2.1f, 0}, forward));
    // This ray starts beyond the box, and a hit behind the origin does not count.
    EXPECT_FALSE(area.Raycast({10, 0, 6}, forward));
    area.SetEnabled(false);
    EXPECT_FALSE(area.Raycast({10, 0, 0}, forward));
}

} // namespace
} // namespace Engine
