#pragma once

#include "Engine/Animation/Animator.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Label.h"
#include "Scripts/UISystem/StandardScreen.h"

namespace Borvane {

class CountDownUI;

/// Offers one revive for a rewarded ad after the first failure of a round. Its identifier is `ReviveDialog`.
class RevivePopup final : public StandardScreen {
public:
    static void Describe(TypeBuilder<RevivePopup>& type);

    /// The round's answer, which takes whether to revive, and the end of the round, which goes on to the result.
    Task<> Init(Parameters parameters) override;
    Task<> Show() override;

    void OnWatchedAds(bool canWatchAd);
    /// Revives once the ad has paid. After an ad that did not, both buttons work again once its notice is gone.
    Task<> OnClickButtonYes();
    /// Goes on to the result, without an answer.
    Task<> OnClickButtonClose();

private:
    void OnCreate() override;
    void OnDestroy() override;

    Ref<Animator> animator;
    Ref<Image> heartFill;
    Ref<Button> reviveButton;
    Ref<Label> reviveText;
    Ref<CountDownUI> countDownUI;
    float reviveTime = 0;

    Callback<bool> callback;
    Callback<> onCloseResultCallBack;
    float timer = 0;
};

} // namespace Borvane
