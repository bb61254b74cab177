/*
 * Covers the start of the game with a bar that eases each frame after the start-up progress and
 * the share of assets loaded. Meanwhile a routine waits for the login and then puts up a large
 * banner. Taking the cover away swaps that banner for one of the default size.
 */
#include "Scripts/UISystem/UI/AlwaysOnTop/SplashScreen.h"

#include "Engine/Core/Time.h"
#include "Engine/Tasks/Wait.h"
#include "RavloSDK/Modules/RavloSupport.h"
#include "Scripts/Managers/GameManager.h"
#include "Scripts/Managers/KeyedAssetManager.h"

#include <algorithm>

namespace Borvane {
namespace {

using Ravlo::RavloSupport;

/// The large banner that the splash leaves room for.
constexpr IVec2 SplashBannerSize{336, 280};

/// An account that has not bought its way out of ads.
bool ShowsAds() {
    const Ref<Ravlo::RavloUser> user = RavloSupport::GetUser();
    return user && !user->BuyNoAds();
}

} // namespace

void SplashScreen::Describe(TypeBuilder<SplashScreen>& type) {
    type.Field("_loadingProgress", &SplashScreen::_loadingProgress);
}

void SplashScreen::ActiveSplashScreen() {
    if (_loadingProgress) _loadingProgress->SetValue(0);
    Object().SetActive(true);
}

bool SplashScreen::IsLoadingFinished() const {
    // Without a bar the splash counts as full, so the start-up is not held up.
    return !_loadingProgress || _loadingProgress->Value() >= 1;
}

void SplashScreen::DeactiveSplashScreen() {
    Object().SetActive(false);
    if (!ShowsAds()) return;
    RavloSupport::HideBanner();
    RavloSupport::ShowBanner(Ravlo::RavloBannerPosition::BOTTOM, "Banner", Ravlo::AdBannerSize::Default);
}

void SplashScreen::OnStart() {
    ActiveSplashScreen();
    ShowLoggedInBanner().Forget();
}

Routine SplashScreen::ShowLoggedInBanner() {
    // The account is looked at after the login, since `ShowsAds` is false while there is no user.
    co_await Until([] { return GameManager::IsLogged(); });
    if (!ShowsAds()) co_return;
    RavloSupport::HideBanner();
    RavloSupport::ShowBanner(Ravlo::RavloBannerPosition::BOTTOM, "Banner", Ravlo::AdBannerSize::Custom,
                             SplashBannerSize);
}

void SplashScreen::OnUpdate() {
    if (!_loadingProgress) return;
    // At least 1, so that a total of 0 does not divide by zero.
    const float share = static_cast<float>(KeyedAssetManager::CurrentLoadedAssets()) /
                        static_cast<float>(std::max(KeyedAssetManager::TotalAssets(), 1));
    // With a progress of 0.5, 3 of 10 assets and a weight of 0.4, the target is 0.5 + 0.3 * 0.4 =
    // 0.62.
    const float target = GameManager::CurrentLoadingProgress() + share * GameManager::LoadingAddressPercent();
    const float value = _loadingProgress->Value();
    // The clamp keeps a long frame from carrying the bar past its target.
    _loadingProgress->SetValue(value + (target - value) * std::clamp(Time::Delta(), 0.0f, 1.0f));
}

} // namespace Borvane
