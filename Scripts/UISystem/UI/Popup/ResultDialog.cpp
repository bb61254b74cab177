/*
 * Shows the score and the coins of a round, offers an ad that grants the coins once more, and
 * leads out of the round. Both buttons end in OnClickButtonClose, where Decide lets the exit
 * happen once. That method goes on after the dialog is hidden: it zooms out, waits, raises the
 * loading screen, fills it step by step and at last calls the callback given to Init. The
 * countdown widget reports through OnAdsWatched whether the ad can be watched.
 */
#include "Scripts/UISystem/UI/Popup/ResultDialog.h"

#include "Engine/Animation/Tweens.h"
#include "Engine/Tasks/Wait.h"
#include "Scripts/Gameplay/CameraPivot.h"
#include "Scripts/Managers/GameManager.h"
#include "Scripts/Managers/LevelManager.h"
#include "Scripts/Managers/ScoreManager.h"
#include "Scripts/SaveGame/GameSave.h"
#include "Scripts/UISystem/CanvasManager.h"
#include "Scripts/UISystem/UI/AlwaysOnTop/ProgressLoadingDialog.h"
#include "Scripts/UISystem/UI/Menu/Banners.h"
#include "Scripts/UISystem/Widgets/CountDownUI.h"

#include <fmt/core.h>

namespace Borvane {
namespace {

constexpr const char* Cooldown = "doubleRewardCD";
constexpr Vec3 ZoomedOut{0, 0, -30};
constexpr float ZoomTime = 0.5f;
constexpr double PauseAfterZoom = 3;
constexpr int LoadingSteps = 3;
// Three of these steps bring the loading percent from 0 to about 1.
constexpr float LoadingStep = 0.33333334f;

} // namespace

void ResultDialog::Describe(TypeBuilder<ResultDialog>& type) {
    type.Extends<StandardScreen>()
        .Field("animator", &ResultDialog::animator)
        .Field("rewardText", &ResultDialog::rewardText)
        .Field("scoreText", &ResultDialog::scoreText)
        .Field("doubleRewardButton", &ResultDialog::doubleRewardButton)
        .Field("doubleRewardAdsText", &ResultDialog::doubleRewardAdsText)
        .Field("_adCountdown", &ResultDialog::_adCountdown)
        .Method("OnClickDoubleReward", &ResultDialog::OnClickDoubleReward)
        .Method("OnClickButtonClose", &ResultDialog::OnClickButtonClose);
}

void ResultDialog::OnCreate() {
    _adCountdown->OnWatchedAd() += {this, &ResultDialog::OnAdsWatched};
}

void ResultDialog::OnDestroy() {
    if (_adCountdown) _adCountdown->OnWatchedAd().Clear();
}

Task<> ResultDialog::Init(Parameters parameters) {
    const int earned = LevelManager::I().earnCoin;
    scoreText->text = fmt::format("Your Score: <size=250>{0}</size>", ScoreManager::I().Score());
    rewardText->text = fmt::format("x{0}", earned);
    if (_adCountdown->fileName.empty()) _adCountdown->fileName = Cooldown;
    _adCountdown->CheckCanWatchAd().Forget();
    doubleRewardButton->Object().SetActive(earned > 0);
    closeCallback = parameters.Optional<Callback<>>(0);
    watchingAd = false;
    co_await StandardScreen::Init(std::move(parameters));
}

void ResultDialog::OnAdsWatched(bool canWatchAds) {
    // The countdown disables the button, while Init hides it for a round without coins. The two
    // use separate switches, so neither undoes the other.
    doubleRewardButton->interactable = canWatchAds;
    doubleRewardAdsText->Object().SetActive(canWatchAds);
}

Task<> ResultDialog::OnClickDoubleReward() {
    // Decide is left to OnClickButtonClose, which would return at once if it had already been
    // called here.
    if (decided || std::exchange(watchingAd, true)) co_return;
    if (co_await GameManager::I().ShowAdsReward(Ravlo::RewardAdsPosition::Normal, Cooldown, "Double Reward Ads", "")) {
        // The round has credited its coins as they came, so one more round's worth doubles them.
        GameSave::I().EarnCoin(LevelManager::I().earnCoin);
        _adCountdown->CheckCanWatchAd().Forget();
        co_await Hide();
    }
    co_await OnClickButtonClose();
}

Task<> ResultDialog::OnClickButtonClose() {
    if (!Decide()) co_return;
    LevelManager::I().earnCoin = 0;
    co_await Hide();

    // The zoom is not awaited: its 0.5 s run within the 3 s pause below.
    if (const Ref<CameraPivot> rig = CameraPivot::I(); rig && rig->Camera() && rig->Camera()->ChildCount() > 0)
        Tweens::MoveLocal(rig->Camera()->Child(0), ZoomedOut, ZoomTime);
    co_await Seconds(PauseAfterZoom);

    Banners::ReplaceWithLarge();
    // The percent belongs to the class and not to one screen, so it is reset before the push;
    // otherwise the screen could open with the value of an earlier load.
    ProgressLoadingDialog::percent() = 0;
    const auto loading =
        (co_await CanvasManager::Push(GameManager::I().GetUIString(eUIID::ProgressLoadingDialog), {}, true))
            .As<ProgressLoadingDialog>();
    for (int step = 0; step < LoadingSteps; ++step) {
        co_await Seconds(1);
        ProgressLoadingDialog::percent() += LoadingStep;
    }
    // The wait also ends when the loading screen is gone, so that the callback below still runs.
    if (loading) co_await Until([loading] { return !loading || loading->IsLoadingFinished(); });

    closeCallback();
}

} // namespace Borvane
