#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Tasks/Task.h"
#include "Engine/UI/Button.h"
#include "Scripts/Namespace.h"
#include "Scripts/UISystem/Widgets/RewardPulse.h"

namespace Borvane {

/// Offers a new player the one-time first reward, through the SDK's popup, for as long as the account may have it.
class FirstRewardButton final : public Component {
public:
    static void Describe(TypeBuilder<FirstRewardButton>& type);

    void OnClick();
    void UpdateUI() { Check().Forget(); }
    void OnWatchedAds(bool receiveRewardStatus);
    void OnRefeshMessageReceive(const std::string& message);
    void OnDisableContent();

    Ref<SceneObject> _graphic;
    RewardPulse pulse;

private:
    void OnCreate() override;
    void OnDestroy() override;

    Task<> Subscribe();
    Task<> Check();
    Task<> Refresh();

    Ref<Button> _button;
};

} // namespace Borvane
