/*
 * Decides from the account's state whether a reward button is visible and pulsing. OnCreate hides
 * it and starts Subscribe, which waits for login before listening to the SDK and making the first
 * check. Each check refreshes the user and then shows or hides the object; reconnecting and a
 * finished ad lead to further checks, while losing the connection hides it at once.
 */
#include "Scripts/UISystem/Widgets/FirstRewardButton.h"

#include "Engine/Core/Log.h"
#include "Engine/Tasks/Wait.h"
#include "RavloSDK/Modules/RavloSupport.h"
#include "RavloSDK/Networld/RavloHttpSupport.h"
#include "Scripts/Managers/GameManager.h"

namespace Borvane {

using Ravlo::RavloSupport;

namespace {

bool IsReady() {
    return GameManager::I().IsInternetConnected() && GameManager::IsLogged();
}

} // namespace

void FirstRewardButton::Describe(TypeBuilder<FirstRewardButton>& type) {
    type.Field("_graphic", &FirstRewardButton::_graphic).Field("pulse", &FirstRewardButton::pulse);
}

void FirstRewardButton::OnCreate() {
    _button = Object().GetComponent<Button>();
    if (_button) _button->onClick += Callback<>(this, &FirstRewardButton::OnClick);
    // Hidden from the first frame, whatever the template says, until a check finds it is to be offered.
    Object().SetActive(false);
    // Runs detached, since the login wait has no time limit and OnCreate cannot await it.
    Subscribe().Forget();
}

Task<> FirstRewardButton::Subscribe() {
    co_await Until([] { return GameManager::IsLogged(); });
    RavloSupport::onInternetConnected() += Callback<>(this, &FirstRewardButton::UpdateUI);
    RavloSupport::onInternetDisconnected() += Callback<>(this, &FirstRewardButton::OnDisableContent);
    RavloSupport::RegisterORewardInterstitialAdEvent({}, Callback<bool>(this, &FirstRewardButton::OnWatchedAds));
    UpdateUI();
}

void FirstRewardButton::OnDestroy() {
    pulse.Stop(_graphic);
    // Without an SDK instance the handlers are left alone. Otherwise each removal names the same
    // object and method as its registration in Subscribe.
    if (!Ravlo::RavloHttpSupport::Instance()) return;
    RavloSupport::onInternetConnected() -= Callback<>(this, &FirstRewardButton::UpdateUI);
    RavloSupport::onInternetDisconnected() -= Callback<>(this, &FirstRewardButton::OnDisableContent);
    RavloSupport::UnRegisterORewardInterstitialAdEvent({}, Callback<bool>(this, &FirstRewardButton::OnWatchedAds));
}

void FirstRewardButton::OnClick() {
    RavloSupport::ShowPopUpFirstReward();
}

// The ad's outcome is ignored, because the refreshed account decides whether the button stays.
void FirstRewardButton::OnWatchedAds(bool) {
    Refresh().Forget();
}

// Refreshes the user, waits a second, and then runs a check that refreshes the user once more.
Task<> FirstRewardButton::Refresh() {
    OnRefeshMessageReceive((co_await GameManager::RefreshUser()).message);
    co_await Seconds(1);
    UpdateUI();
}

Task<> FirstRewardButton::Check() {
    // Being logged in is not enough: after a lost connection the check waits here until both
    // conditions hold.
    co_await Until(IsReady);
    OnRefeshMessageReceive((co_await GameManager::RefreshUser()).message);
    const Ref<Ravlo::RavloUser> user = RavloSupport::GetUser();
    // Without a user the button stays hidden. It shows only if the account's first-reward status
    // is on and the reward has not been received.
    const bool show = user && user->FirstRewardAdStatus() && !user->HasGotFistRewardAd();
    Log::Info("FirstRewardButton: {}", show ? "True" : "False");
    if (show)
        pulse.Start(_graphic);
    else
        pulse.Stop(_graphic);
    Object().SetActive(show);
}

void FirstRewardButton::OnRefeshMessageReceive(const std::string& message) {
    Log::Info("Refesh message received: {}", message);
}

void FirstRewardButton::OnDisableContent() {
    Object().SetActive(false);
}

} // namespace Borvane
