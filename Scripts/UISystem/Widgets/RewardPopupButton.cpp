/*
 * Drives a button that plays a rewarded ad, and is on screen only when a check has found no
 * cooldown left. A check waits for a connection and a login, asks for the remaining time, and
 * either shows the button or hides it and sleeps until that time has passed. Creation, enabling, a
 * restored connection and a rewarded ad each start a check; a lost connection hides the button. A
 * click runs the ad behind a loading dialog, logs the outcome and, on success, refreshes the user
 * before checking again.
 */
#include "Scripts/UISystem/Widgets/RewardPopupButton.h"

#include "Engine/Core/Log.h"
#include "Engine/Tasks/Wait.h"
#include "RavloSDK/Modules/RavloSupport.h"
#include "RavloSDK/Networld/RavloHttpSupport.h"
#include "Scripts/Managers/GameManager.h"
#include "Scripts/UISystem/CanvasManager.h"

namespace Borvane {

using Ravlo::RavloSupport;

namespace {

// Both the countdown query and the ad call use this key, so that the time read in Check belongs to
// the ad played in OnClickButton.
constexpr const char* Cooldown = "adRewardPopUpCD";

bool IsConnected() {
    return GameManager::I().IsInternetConnected();
}

bool IsReady() {
    return IsConnected() && GameManager::IsLogged();
}

} // namespace

void RewardPopupButton::Describe(TypeBuilder<RewardPopupButton>& type) {
    type.Field("rewardType", &RewardPopupButton::rewardType)
        .Field("_graphic", &RewardPopupButton::_graphic)
        .Field("rewardAmount", &RewardPopupButton::rewardAmount)
        .Field("pulse", &RewardPopupButton::pulse);
}

void RewardPopupButton::OnCreate() {
    _button = Object().GetComponent<Button>();
    if (_button) _button->onClick += Callback<>(this, [this] { OnClickButton().Forget(); });
    // Hidden from the first frame, whatever the template says, until a check finds it is to be offered. Hidden, it
    // is not enabled, so the first check starts here.
    Object().SetActive(false);
    UpdateUI();
    Subscribe().Forget();
}

// The listeners are added only after login, so connection changes before that do not reach the
// button. Check does its own waiting for the connection.
Task<> RewardPopupButton::Subscribe() {
    co_await Until([] { return GameManager::IsLogged(); });
    RavloSupport::onInternetConnected() += Callback<>(this, &RewardPopupButton::UpdateUI);
    RavloSupport::onInternetDisconnected() += Callback<>(this, &RewardPopupButton::OnDisableContent);
}

// The callbacks are built anew from the same object and methods as in Subscribe, which is what
// identifies them for removal. Without the HTTP support instance, the events are left alone.
void RewardPopupButton::OnDestroy() {
    pulse.Stop(_graphic);
    if (!Ravlo::RavloHttpSupport::Instance()) return;
    RavloSupport::onInternetConnected() -= Callback<>(this, &RewardPopupButton::UpdateUI);
    RavloSupport::onInternetDisconnected() -= Callback<>(this, &RewardPopupButton::OnDisableContent);
}

Task<> RewardPopupButton::Check() {
    co_await Until(IsReady);
    // The time left is used as seconds: 30 hides the button and shows it half a minute later,
    // while 0 or less shows it at once.
    const int left = RavloSupport::GetAdCountDownInfo(Cooldown);
    Log::Info("<color=red>RewardPopupButton: {0} </color>", left);
    EnableContent(left > 0);
    if (left > 0) co_await IECheckLockFreeReward(left);
}

Task<> RewardPopupButton::IECheckLockFreeReward(int timeTillFreeReward) {
    co_await Seconds(timeTillFreeReward);
    EnableContent(false);
}

void RewardPopupButton::EnableContent(bool enable) {
    if (enable) {
        // Stopping the pulse first puts the graphic back to its rest scale before it disappears.
        pulse.Stop(_graphic);
        Object().SetActive(false);
    } else {
        pulse.Start(_graphic);
        Object().SetActive(true);
    }
}

Task<> RewardPopupButton::OnClickButton() {
    if (!IsConnected()) {
        co_await CanvasManager::Push(GameManager::I().GetUIString(eUIID::NotifyDialog),
                                     {"No internet!, please try again layer", true});
        co_return;
    }
    const Ref<BaseUIComp> loading = co_await CanvasManager::Push(GameManager::I().GetUIString(eUIID::LoadingDialog));
    const Ravlo::RavloResutlAds result =
        co_await RavloSupport::ShowVideoRewardAsync(Ravlo::RewardAdsPosition::Shop, Cooldown);
    // The name is also the stem of the event: a gem button logs "ad_reward_success" or
    // "ad_reward_fail", any other type "coin_ads_success" or "coin_ads_fail".
    const std::string cusTracking = rewardType == RewardType::Gem ? "ad_reward" : "coin_ads";
    if (result.isSuccess)
        co_await OnShowRewardVideoSuccess(cusTracking);
    else
        RavloSupport::Analytics().LogEvent(cusTracking, cusTracking + "_fail", 1);
    // The dialog stays up through the ad and the user refresh, and is hidden whether or not the ad
    // succeeded.
    if (loading) co_await loading->Hide();
}

// The name is taken by value, so that the coroutine keeps its own copy while it is suspended.
Task<> RewardPopupButton::OnShowRewardVideoSuccess(std::string cusTracking) {
    RavloSupport::Analytics().LogEvent(cusTracking, cusTracking + "_success", 1);
    OnReceiveRefeshMessage((co_await GameManager::RefreshUser()).message);
    UpdateUI();
}

void RewardPopupButton::OnReceiveRefeshMessage(const std::string& message) {
    Log::Info("RewardPopupButton: {0}", message);
}

void RewardPopupButton::OnDisableContent() {
    Object().SetActive(false);
}

} // namespace Borvane
