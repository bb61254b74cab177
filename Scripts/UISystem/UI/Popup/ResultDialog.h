#pragma once

#include "Engine/Animation/Animator.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Label.h"
#include "Scripts/UISystem/StandardScreen.h"

namespace Borvane {

class CountDownUI;

/// The score and the coins of a round, with an ad that doubles them, and the way back to the menu.
class ResultDialog final : public StandardScreen {
public:
    static void Describe(TypeBuilder<ResultDialog>& type);

    /// The end of the round, which runs once the way back is over.
    Task<> Init(Parameters parameters) override;

    void OnAdsWatched(bool canWatchAds);
    /// Grants the round's coins once more if the ad paid, and goes back either way.
    Task<> OnClickDoubleReward();
    /// Zooms out, covers the stage with the loading screen, and then ends the round.
    Task<> OnClickButtonClose();

private:
    void OnCreate() override;
    void OnDestroy() override;

    Ref<Animator> animator;
    Ref<Label> rewardText;
    Ref<Label> scoreText;
    Ref<Button> doubleRewardButton;
    Ref<Label> doubleRewardAdsText;
    Ref<CountDownUI> _adCountdown;
    /// A second tap while the ad runs must not grant twice.
    bool watchingAd = false;
};

} // namespace Borvane
