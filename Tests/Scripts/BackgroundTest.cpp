/*
 * Checks that each background layer scrolls by its own entry in scrollingSpeed, between Scroll and
 * Stop, by reading the lower edge of its uvRect.
 */
#include "Engine/UI/RawImage.h"
#include "Scripts/Gameplay/ScrollBackground.h"
#include "Tests/Scripts/GameTest.h"

namespace Borvane {
namespace {

using Backgrounds = GameTest;

TEST_F(Backgrounds, LayersScrollAtTheirOwnSpeedsUntilStopped) {
    const SceneObject& background =
        Spawn(R"({"template": "Background", "ScrollBackground": {"scrollingSpeed": [1, 2, 1]},
        "overrides": {"Near": {"ScrollingRawImage": {"type": "unscaledDeltaTime"}}}})");
    const auto height = [&](const char* layer) {
        return background.Find(layer)->GetComponent<RawImage>()->uvRect.min.y;
    };
    RunFrames(1);
    EXPECT_EQ(height("Far"), 1) << "A coordinate of 0 or below starts again at 1";

    Time::SetScale(0.5);
    background.GetComponent<ScrollBackground>()->Scroll();
    RunFor(0.5);
    background.GetComponent<ScrollBackground>()->Stop();
    RunFor(0.5);
    // Half a second at half scale is 0.25 s of game time: Far gains 1 * 0.25 and Mid 2 * 0.25.
    // Near runs on unscaled time and gains 1 * 0.5. The half second after Stop adds nothing.
    EXPECT_NEAR(height("Far"), 1.25, 1e-4);
    EXPECT_NEAR(height("Mid"), 1.5, 1e-4);
    EXPECT_NEAR(height("Near"), 1.5, 1e-4);
}

TEST_F(Backgrounds, ALayerWithoutASpeedStaysStill) {
    const SceneObject& background = Spawn(R"({"template": "Background", "ScrollBackground": {"scrollingSpeed": [1]}})");
    const auto height = [&](const char* layer) {
        return background.Find(layer)->GetComponent<RawImage>()->uvRect.min.y;
    };
    RunFrames(1);
    background.GetComponent<ScrollBackground>()->Scroll();
    RunFor(0.5);
    EXPECT_NEAR(height("Far"), 1.5, 1e-4);
    // The list has one speed, which goes to Far; the others keep the starting value of 1.
    EXPECT_EQ(height("Mid"), 1);
    EXPECT_EQ(height("Near"), 1);
}

} // namespace
} // namespace Borvane
