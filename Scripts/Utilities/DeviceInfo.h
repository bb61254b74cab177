#pragma once

namespace Borvane {

enum class ScreenType { Undefined, Tablet, Normal, TallPhone };

/// The shape of the screen. It is decided on first use, and holds for the whole run.
class DeviceInfo {
public:
    /// The height over the width.
    static float Ratio();
    static ScreenType DeviceType();

    /// The one of these that is meant for this screen.
    template <class T>
    static T Choose(T tablet, T normal, T tallPhone) {
        switch (DeviceType()) {
        case ScreenType::Tablet: return tablet;
        case ScreenType::TallPhone: return tallPhone;
        default: return normal;
        }
    }
};

} // namespace Borvane
