#pragma once

#include "Scripts/UISystem/StandardScreen.h"

namespace Borvane {

class DailyRewardNode;

/// The track of daily rewards: day n can be claimed once the player has logged in on n days and has claimed every
/// day before it. It does not start over.
class DailyRewardDialog final : public StandardScreen {
public:
    static void Describe(TypeBuilder<DailyRewardDialog>& type);

    /// Takes no parameters.
    Task<> Init(Parameters parameters) override;

    Task<> OnClickButtonCLose();
    /// A day that cannot be claimed yet, or any more, does nothing.
    void OnClickClaimReward(DailyRewardNode& node);

private:
    void InitDailyRewards();

    /// Day by day.
    std::vector<Ref<DailyRewardNode>> dailyRewards;
};

} // namespace Borvane
