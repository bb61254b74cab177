/*
 * Offers a revive in exchange for an ad, and otherwise leads to the result dialog. Init takes two
 * callbacks: the first is called with true once the ad has paid, and the second is handed to the
 * result dialog when the player closes this popup. Decide guards both buttons, so a tap on either
 * does nothing while the ad runs.
 */
#include "Scripts/UISystem/UI/Popup/RevivePopup.h"

#include "Engine/Tasks/Wait.h"
#include "Scripts/Managers/GameManager.h"
#include "Scripts/UISystem/CanvasManager.h"
#include "Scripts/UISystem/UI/Menu/Banners.h"
#include "Scripts/UISystem/Widgets/CountDownUI.h"

namespace Borvane {
namespace {

constexpr const char* Cooldown = "gameplayCD";

} // namespace

void RevivePopup::Describe(TypeBuilder<RevivePopup>& type) {
    type.Extends<StandardScreen>()
        .Field("animator", &RevivePopup::animator)
        .Field("heartFill", &RevivePopup::heartFill)
        .Field("reviveButton", &RevivePopup::reviveButton)
        .Field("reviveText", &RevivePopup::reviveText)
        .Field("countDownUI", &RevivePopup::countDownUI)
        .Field("reviveTime", &RevivePopup::reviveTime)
        .Method("OnClickButtonYes", &RevivePopup::OnClickButtonYes)
        .Method("OnClickButtonClose", &RevivePopup::OnClickButtonClose);
}

void RevivePopup::OnCreate() {
    countDownUI->OnWatchedAd() += {this, &RevivePopup::OnWatchedAds};
}

void RevivePopup::OnDestroy() {
    if (countDownUI) countDownUI->OnWatchedAd().Clear();
}

Task<> RevivePopup::Init(Parameters parameters) {
    callback = parameters.Optional<Callback<bool>>(0);
    onCloseResultCallBack = parameters.Optional<Callback<>>(1);
    heartFill->fillAmount = 1;
    timer = reviveTime;
    co_await StandardScreen::Init(std::move(parameters));
}

Task<> RevivePopup::Show() {
    Banners::Replace();
    if (countDownUI->fileName.empty()) countDownUI->fileName = Cooldown;
    countDownUI->CheckCanWatchAd().Forget();
    co_await StandardScreen::Show();
}

void RevivePopup::OnWatchedAds(bool canWatchAd) {
    reviveButton->interactable = canWatchAd;
    reviveText->Object().SetActive(canWatchAd);
}

Task<> RevivePopup::OnClickButtonYes() {
    if (!Decide()) co_return;
    if (co_await GameManager::I().ShowAdsReward(Ravlo::RewardAdsPosition::Normal, Cooldown, "Revive Ads", "")) {
        // The member is emptied before the callback runs, so it cannot be called a second time.
        std::exchange(callback, nullptr)(true);
        countDownUI->CheckCanWatchAd().Forget();
        co_await Hide();
        co_return;
    }

    // The ad's notice may be open above: the popup waits for it, so that the answer is not taken twice.
    const Ref<BaseUIComp> above = CanvasManager::GetCurrentMenu(eUILayer::Popup);
    // If this popup is itself on top, there is nothing to wait for. Otherwise the wait ends once
    // the one above is gone or inactive, and only then does the reset below let the buttons act
    // again.
    if (above && above.Get() != this) co_await Until([above] { return !above || !above->Object().IsActive(); });
    decided = false;
}

Task<> RevivePopup::OnClickButtonClose() {
    if (!Decide()) co_return;
    co_await Hide();
    // The result dialog is pushed after this popup has hidden, and takes the callback as its first
    // parameter, to run when its way back is over.
    CanvasManager::Push(GameManager::I().GetUIString(eUIID::ResultDialog),
                        {std::exchange(onCloseResultCallBack, nullptr)})
        .Forget();
    // Closing does not report false: the revive callback is dropped without a call.
    callback = nullptr;
}

} // namespace Borvane
