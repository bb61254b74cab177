#include "Scripts/UISystem/Widgets/RewardPulse.h"
#include "Tests/Scripts/GameTest.h"

namespace Borvane {
namespace {

class RewardButtons : public GameTest {};

TEST_F(RewardButtons, NewPulseReplacesTheRunningOneAndStoppingLeavesTheRestScale) {
    SceneObject& graphic = Spawn(R"({"name": "Graphic", "scale": 1.5})");
    RewardPulse pulse;
    pulse.punch = Vec3(0.1f);
    pulse.vibrato = 4;
    pulse.elasticity = 0.2f;
    pulse.Start(graphic);
    RunFor(0.3);
    EXPECT_NE(graphic.transform.LocalScale(), Vec3(1.5f)) << "it pulses";
    pulse.Start(graphic);
    RunFor(0.45);
    pulse.Stop(graphic);
    RunFor(0.5);
    EXPECT_EQ(graphic.transform.LocalScale(), Vec3(1.5f)) << "no earlier pulse is left running";
}

} // namespace
} // namespace Borvane
