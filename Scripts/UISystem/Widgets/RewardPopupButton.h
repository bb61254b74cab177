#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Tasks/Task.h"
#include "Engine/UI/Button.h"
#include "Scripts/Namespace.h"
#include "Scripts/UISystem/Widgets/RewardPulse.h"

namespace Borvane {

enum class RewardType { Gem = 0, Coin = 1 };

/// Offers a free rewarded ad whenever its cooldown on the back-end has run out, and hides while it runs.
class RewardPopupButton final : public Component {
public:
    static void Describe(TypeBuilder<RewardPopupButton>& type);

    void UpdateUI() { Check().Forget(); }
    Task<> OnClickButton();
    Task<> IECheckLockFreeReward(int timeTillFreeReward);
    /// True hides the button, while its cooldown runs.
    void EnableContent(bool enable);
    Task<> OnShowRewardVideoSuccess(std::string cusTracking);
    void OnReceiveRefeshMessage(const std::string& message);
    void OnDisableContent();

    RewardType rewardType = RewardType::Gem;
    Ref<SceneObject> _graphic;
    int rewardAmount = 1;
    RewardPulse pulse;

private:
    void OnCreate() override;
    void OnEnable() override { UpdateUI(); }
    void OnDestroy() override;

    Task<> Subscribe();
    Task<> Check();

    Ref<Button> _button;
};

} // namespace Borvane
