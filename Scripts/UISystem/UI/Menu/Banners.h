#pragma once

#include "RavloSDK/Modules/RavloSupport.h"
#include "Scripts/Namespace.h"

namespace Borvane {

/// The bottom banner of the menu and the round's dialogs.
namespace Banners {

/// Only an account that has not bought the end of ads sees banners. Without an account, as after a refused login, the
/// ads were never set up, so there is none either.
inline bool Shown() {
    const Ref<Ravlo::RavloUser> user = Ravlo::RavloSupport::GetUser();
    return user && !user->BuyNoAds();
}

inline void ShowAtBottom(Ravlo::AdBannerSize size = Ravlo::AdBannerSize::Default, IVec2 customSize = {}) {
    if (Shown()) Ravlo::RavloSupport::ShowBanner(Ravlo::RavloBannerPosition::BOTTOM, "Banner", size, customSize);
}

/// Takes the place of the banner that shows, if any.
inline void Replace(Ravlo::AdBannerSize size = Ravlo::AdBannerSize::Default, IVec2 customSize = {}) {
    if (!Shown()) return;
    Ravlo::RavloSupport::HideBanner();
    ShowAtBottom(size, customSize);
}

/// The large banner of the loading screens, which leave room for it.
inline void ReplaceWithLarge() {
    Replace(Ravlo::AdBannerSize::Custom, {350, 280});
}

} // namespace Banners
} // namespace Borvane
