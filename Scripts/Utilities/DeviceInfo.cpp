/*
 * Measures the screen once, classes it by its height over its width, and answers later calls from
 * that stored result.
 */
#include "Scripts/Utilities/DeviceInfo.h"

#include "Engine/Core/Statics.h"
#include "Engine/Platform/Screen.h"
#include "Scripts/Namespace.h"

namespace Borvane {
namespace {

// Both limits are inclusive. 1080 by 2400 gives 2.22, a tall phone; 1080 by 1920 gives 1.78,
// normal; 1536 by 2048 gives 1.33, a tablet.
ScreenType TypeFor(float ratio) {
    constexpr float ShortestTallPhone = 2, TallestTablet = 1.613f;
    if (ratio >= ShortestTallPhone) return ScreenType::TallPhone;
    return ratio <= TallestTablet ? ScreenType::Tablet : ScreenType::Normal;
}

// Members are initialised in order of declaration, so the ratio must stay ahead of the type.
struct Shape {
    float ratio = static_cast<float>(Screen::Size().y) / static_cast<float>(Screen::Size().x);
    ScreenType _screenType = TypeFor(ratio);
};

} // namespace

float DeviceInfo::Ratio() {
    return Static<Shape>().ratio;
}

ScreenType DeviceInfo::DeviceType() {
    return Static<Shape>()._screenType;
}

} // namespace Borvane
