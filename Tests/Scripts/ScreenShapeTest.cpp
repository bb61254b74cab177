/*
 * Checks how the screen's proportions select a device type, and how two layout components adapt
 * their objects to it and then remove themselves. LaunchOn stores the size and relaunches, and
 * Configure passes it to the new run; objects are spawned after that, so they meet the new screen.
 */
#include "Engine/UI/CanvasScaler.h"
#include "Engine/UI/RectTransform.h"
#include "Scripts/Utilities/DeviceInfo.h"
#include "Scripts/Utilities/RatioScale.h"
#include "Scripts/Utilities/SizeAdjustment.h"
#include "Tests/Scripts/GameTest.h"

namespace Borvane {
namespace {

constexpr IVec2 Tablet{1536, 2048}, Phone{1080, 1920}, TallPhone{1080, 2400};

class ScreenShapes : public GameTest {
protected:
    void Configure(RuntimeOptions& options) override { options.screenSize = screenSize; }

    void LaunchOn(IVec2 size) {
        // Must precede Relaunch, since Configure reads it for the new run.
        screenSize = size;
        Relaunch();
    }

private:
    IVec2 screenSize = Phone;
};

TEST_F(ScreenShapes, TheLimitsBelongToTheTabletAndTheTallPhone) {
    // With a width of 1000 the height gives the ratio directly: 1.613 is still a tablet, 1.614 is
    // not, and 2.0 is the first tall phone.
    const std::pair<int, ScreenType> cases[] = {{1613, ScreenType::Tablet},
                                                {1614, ScreenType::Normal},
                                                {1999, ScreenType::Normal},
                                                {2000, ScreenType::TallPhone}};
    for (const auto& [height, type] : cases) {
        LaunchOn({1000, height});
        EXPECT_EQ(DeviceInfo::DeviceType(), type) << height;
    }
}

TEST_F(ScreenShapes, RatioScaleAdaptsAnObjectOrACanvasAndLeaves) {
    // The object's x starts at 2 and is multiplied: 2 * 0.5 = 1 on the tablet, 2 * 0.25 = 0.5 on
    // the tall phone. The canvas's match is replaced instead, and goes from 1 to 0 on the normal
    // phone.
    const std::tuple<IVec2, float, float> cases[] = {{Tablet, 1, 0.5}, {Phone, 2, 0}, {TallPhone, 0.5, 0.25}};
    for (const auto& [screen, width, match] : cases) {
        LaunchOn(screen);
        const SceneObject& object =
            Spawn(R"({"scale": 2, "RatioScale": {"tabletScale": 0.5, "tallPhoneScale": 0.25, "scaleY": false}})");
        const SceneObject& canvas = Spawn(R"({"CanvasScaler": {"match": 1},
            "RatioScale": {"useCanvasScaler": true, "tabletScale": 0.5, "tallPhoneScale": 0.25}})");

        // With scaleY off, y keeps its 2, and so does z.
        EXPECT_EQ(object.transform.LocalScale(), Vec3(width, 2, 2));
        EXPECT_EQ(canvas.GetComponent<CanvasScaler>()->match, match);
        EXPECT_EQ(canvas.transform.LocalScale(), Vec3(1));
        EXPECT_FALSE(World::FindAny<RatioScale>());
    }
}

TEST_F(ScreenShapes, SizeAdjustmentReadsTopRightBottomLeftAndLeaves) {
    const std::pair<IVec2, float> cases[] = {{Tablet, 1}, {Phone, 10}, {TallPhone, 100}};
    for (const auto& [screen, unit] : cases) {
        LaunchOn(screen);
        const SceneObject& object = Spawn(R"({"SizeAdjustment":
            {"tabletDelta": [1, 2, 3, 4], "normalDelta": [10, 20, 30, 40], "tallPhoneDelta": [100, 200, 300, 400]}})");

        // The list runs top, right, bottom, left, while the offsets are x before y: [1, 2, 3, 4]
        // gives a maximum of (2, 1) and a minimum of (4, 3).
        EXPECT_EQ(object.GetComponent<RectTransform>()->OffsetMax(), Vec2(2, 1) * unit);
        EXPECT_EQ(object.GetComponent<RectTransform>()->OffsetMin(), Vec2(4, 3) * unit);
        EXPECT_FALSE(object.GetComponent<SizeAdjustment>());
    }
}

} // namespace
} // namespace Borvane
