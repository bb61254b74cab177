/*
 * Shows the coins in the apartment's pot and moves them into the player's balance, once or doubled
 * after an ad. The labels and the payment both take their amount from WholeCoins, so what is shown
 * follows the same rounding and limits as what is paid. While the dialog is enabled, a change of
 * the pot redraws the labels. A paid claim ends in Hide, which gives back the camera drag that
 * Init locked.
 */
#include "Scripts/UISystem/UI/Popup/ApartmentRewardDialog.h"

#include "Engine/Core/Saturating.h"
#include "Engine/Tasks/Wait.h"
#include "Scripts/EventSystem/EventDispatcherExtension.h"
#include "Scripts/Gameplay/CameraPivot.h"
#include "Scripts/Managers/GameManager.h"
#include "Scripts/SaveGame/GameSave.h"

#include <fmt/core.h>

#include <cmath>
#include <limits>

namespace Borvane {
namespace {

void LockDrag(bool isLock) {
    if (const Ref<CameraPivot> rig = CameraPivot::I()) rig->LockDrag(isLock);
}

} // namespace

void ApartmentRewardDialog::Describe(TypeBuilder<ApartmentRewardDialog>& type) {
    type.Extends<StandardScreen>()
        .Field("rewardText", &ApartmentRewardDialog::rewardText)
        .Field("doubleRewardText", &ApartmentRewardDialog::doubleRewardText)
        .Method("OnClickButtonGetReward", &ApartmentRewardDialog::OnClickButtonGetReward)
        .Method("OnClickButtonGetDoubleReward", &ApartmentRewardDialog::OnClickButtonGetDoubleReward);
}

// Rounds down and clamps to the int range: 12.7 gives 12, -3 gives 0 and 3e9 gives 2147483647. A
// NaN fails the comparison and gives 0 too, so the cast never sees a value it cannot hold.
int ApartmentRewardDialog::WholeCoins() {
    // The pot comes from the save, which may hold any number.
    const double coins = std::floor(GameSave::I().ApartmentReward());
    return coins >= 0 ? static_cast<int>(std::min<double>(coins, std::numeric_limits<int>::max())) : 0;
}

void ApartmentRewardDialog::OnEnable() {
    RegisterListener(EventID::ApartmentRewardChanged, {this, &ApartmentRewardDialog::OnApartmentRewardChanged});
}

void ApartmentRewardDialog::OnDisable() {
    RemoveListener(EventID::ApartmentRewardChanged, {this, &ApartmentRewardDialog::OnApartmentRewardChanged});
}

void ApartmentRewardDialog::OnApartmentRewardChanged(Component& /*sender*/, const EventParam& /*param*/) {
    LoadUI();
}

void ApartmentRewardDialog::LoadUI() {
    const int coins = WholeCoins();
    rewardText->text = fmt::format("{0}", coins);
    doubleRewardText->text = fmt::format("{0}", SaturatingAdd(coins, coins));
}

Task<> ApartmentRewardDialog::Init(Parameters parameters) {
    watchingAd = false;
    LoadUI();
    LockDrag(true);
    co_await StandardScreen::Init(std::move(parameters));
}

Task<> ApartmentRewardDialog::Hide() {
    Pop();
    co_await NextFrame();
    LockDrag(false);
}

Task<> ApartmentRewardDialog::OnClickButtonGetReward() {
    if (!Decide()) co_return;
    Pay(1);
    co_await Hide();
}

Task<> ApartmentRewardDialog::OnClickButtonGetDoubleReward() {
    // This checks the decided flag without setting it, so a refused ad leaves the single claim
    // open.
    if (decided || std::exchange(watchingAd, true)) co_return;
    const bool watched = co_await GameManager::I().ShowAdsReward(Ravlo::RewardAdsPosition::Normal, "doubleRewardCD",
                                                                 "Double Apartment Reward Ads", "");
    watchingAd = false;
    if (!watched) co_return;
    // The pot as it stands after the ad, which the income may have raised meanwhile.
    Pay(2);
    co_await Hide();
}

void ApartmentRewardDialog::Pay(int multiplier) {
    GameSave& save = GameSave::I();
    // The product is taken in 64 bits, since 2 x 1500000000 would overflow an int. The pot has to
    // be read before it is emptied, and emptying it drops the fraction: 12.7 pays 12 and keeps
    // nothing.
    save.EarnCoin(static_cast<int>(
        std::min<std::int64_t>(std::int64_t{multiplier} * WholeCoins(), std::numeric_limits<int>::max())));
    save.SetApartmentReward(0);
    save.UpdateApartmentLasTimeReward();
}

} // namespace Borvane
