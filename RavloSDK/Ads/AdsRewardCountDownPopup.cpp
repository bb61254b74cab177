/*
 * Shows the seconds left and accepts the offer by itself when they run out. Nothing here counts
 * down: the time lives in the shared state, is written from outside, and is read each frame while
 * the popup is open. The display is refreshed in the update and the end is judged in the late
 * update.
 */
#include "RavloSDK/Ads/AdsRewardCountDownPopup.h"

#include "Engine/Core/Statics.h"

#include <cmath>

namespace Ravlo {

namespace {

struct State : AdsOfferPopup::Shared {
    float countDownTime = 6;
};

State& CountDownState() {
    return Static<State>();
}

} // namespace

void AdsRewardCountDownPopup::Describe(TypeBuilder<AdsRewardCountDownPopup>& type) {
    type.Extends<AdsOfferPopup>()
        .Field("_cancelButton", &AdsRewardCountDownPopup::_cancelButton)
        .Field("_countDownText", &AdsRewardCountDownPopup::_countDownText);
}

void AdsRewardCountDownPopup::Open() {
    OpenPopup<AdsRewardCountDownPopup>("AdsRewardCountDownPopup");
}

AdsOfferPopup::Shared& AdsRewardCountDownPopup::SharedState() {
    return CountDownState();
}

float& AdsRewardCountDownPopup::CountDownTime() {
    return CountDownState().countDownTime;
}

void AdsRewardCountDownPopup::OnCreate() {
    AdsOfferPopup::OnCreate();
    if (_cancelButton) _cancelButton->onClick += Callback<>(this, &AdsOfferPopup::Close);
}

void AdsRewardCountDownPopup::OnUpdate() {
    if (!_isOpen) return;
    float& time = CountDownTime();
    // Writes the clamped time back, so the label does not go below 0.
    time = std::max(time, 0.f);
    // Rounds to the nearest second: 5.6 shows 6, and 0.4 shows 0 although the offer is still open.
    if (_countDownText) _countDownText->text = std::to_string(static_cast<int>(std::lround(time)));
}

void AdsRewardCountDownPopup::OnLateUpdate() {
    if (!_isOpen || CountDownTime() > 0) return;
    // Raised before closing, the reverse of a tap on the get button. `Close` then clears
    // `_isOpen`, which stops the next frame from accepting again.
    SharedState().OnGetReward();
    Close();
}

} // namespace Ravlo
