#include "Engine/Animation/Tweens.h"
#include "Tests/Support/RuntimeTest.h"

namespace Engine {
namespace {

using testing::ElementsAre;

struct Tweening : Testing::RuntimeTest {
    Callback<> Note(std::string what) {
        return [this, what] { notes.push_back(what); };
    }

    std::vector<std::string> notes;
};

TEST(Easing, EveryCurveButTheStepRunsFromZeroToOneWithoutAJump) {
    for (const auto& [name, value] : Enumerators<Ease>()) {
        const auto ease = static_cast<Ease>(value);
        if (ease == Ease::Step) continue;
        for (int i = 0; i < 1000; ++i)
            ASSERT_NEAR(Eased(ease, i / 1000.f), Eased(ease, (i + 1) / 1000.f), 0.02f) << name << " at " << i;
    }
}

TEST_F(Tweening, RelativeMoveOnOneAxisEasesOutFromWhereItsStartCallbackLeftIt) {
    SceneObject& cat = Spawn(R"({"position": [0, 10], "scale": 2, "children": [{}]})").Child(0);
    const Tween tween = Tweens::Move(cat, Axis::Y, 8, 1)
                            .SetRelative()
                            .OnStart([&] { cat.transform.SetPosition({0, 20, 0}); })
                            .OnComplete(Note("done"));
    RunFor(0.5);
    EXPECT_NEAR(cat.transform.Position().y, 26, 1e-4);

    cat.transform.SetPosition({3, 0, 0});
    RunFor(0.6);
    EXPECT_EQ(cat.transform.Position(), Vec3(3, 28, 0));
    EXPECT_THAT(notes, ElementsAre("done"));
    EXPECT_FALSE(tween.SetLoops(2).IsActive());
    tween.Kill();
}

TEST_F(Tweening, LoopsRestartOrTurnBack) {
    float again = 0, back = 0;
    const SceneObject& owner = Spawn("{}");
    Tweens::Float(owner, 0, 4, 1, [&](float value) { again = value; }).SetEase(Ease::Linear).SetLoops(2);
    Tweens::Float(owner, 0, 4, 1, [&](float value) { back = value; })
        .SetEase(Ease::Linear)
        .SetLoops(2, LoopStyle::BackAndForth);
    RunFor(1.25);
    EXPECT_NEAR(again, 1, 1e-4);
    EXPECT_NEAR(back, 3, 1e-4);
    RunFor(1);
    EXPECT_EQ(again, 4);
    EXPECT_EQ(back, 0);
}

TEST_F(Tweening, OnlyRealTimeGoesOnInAPause) {
    RunFor(1);
    Time::SetScale(0);
    RunFor(1);
    SceneObject& object = Spawn("{}");
    Tweens::MoveLocal(object, Vec3(1), 0.1f);
    Tweens::DelayedCall(0.2f, Note("real"));
    Tweens::DelayedCall(0.2f, Note("game")).SetTimeBase(TimeBase::Game);
    RunFrames(11);
    EXPECT_THAT(notes, ElementsAre());
    RunFrames(2);
    EXPECT_THAT(notes, ElementsAre("real"));
    EXPECT_EQ(object.transform.LocalPosition(), Vec3(0));
}

TEST_F(Tweening, CallbacksMayKillStartDestroyAndThrow) {
    SceneObject &doomed = Spawn("{}"), &stopped = Spawn("{}");
    Tween later;
    Tweens::DelayedCall(0, [&] {
        later.Kill();
        doomed.Destroy();
        Tweens::Kill(stopped);
        for (int i = 0; i < 100; ++i) Tweens::DelayedCall(0, i == 0 ? Note("new") : nullptr);
        throw std::runtime_error("oops");
    });
    later = Tweens::DelayedCall(0, Note("killed"));
    Tweens::Scale(doomed, Vec3(2), 0).OnComplete(Note("destroyed"));
    Tweens::RotateLocal(stopped, Vec3(20), 0).OnComplete(Note("stopped"));
    Tweens::DelayedCall(0, Note("kept"));
    RunFrames(2);
    EXPECT_THAT(notes, ElementsAre("kept", "new"));
    EXPECT_EQ(stopped.transform.LocalRotation(), Vec3(0));
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("oops")));
}

TEST_F(Tweening, PunchesSwingAboutTheScaleAndNeverAddUp) {
    SceneObject& button = Spawn(R"({"scale": 2})");
    const auto pulse = [&] { return Tweens::PunchScale(button, Vec3(0.1f), 1, 4, 0.2f).SetLoops(Tween::Forever); };
    pulse();
    RunFrames(7);
    const Tween second = pulse();

    std::vector<float> scales;
    for (int frame = 0; frame < 187; ++frame) {
        RunFrames(1);
        scales.push_back(button.transform.LocalScale().x);
    }
    EXPECT_NEAR(std::ranges::max(scales), 2.1f, 1e-3);
    EXPECT_NEAR(std::ranges::min(scales), 1.985f, 1e-3);
    EXPECT_GT(scales.back(), 2.09f);
    second.Kill();
    EXPECT_EQ(button.transform.LocalScale(), Vec3(2));
}

} // namespace
} // namespace Engine
