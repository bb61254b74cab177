/*
 * Fills the rows of the daily reward track and handles the claim of a day. The progress lies in
 * the save, as a count of logins and a list of claimed days. Init draws the rows from it; a claim
 * checks it again, updates it and then touches just the claimed row and the one after it.
 */
#include "Scripts/UISystem/UI/Popup/DailyRewardDialog.h"

#include "Scripts/Managers/DataTableManager.h"
#include "Scripts/Managers/GameManager.h"
#include "Scripts/SaveGame/GameSave.h"
#include "Scripts/UISystem/Widgets/DailyRewardNode.h"

namespace Borvane {
namespace {

bool IsClaimed(const std::vector<int>& claimed, int day) {
    return std::ranges::find(claimed, day) != claimed.end();
}

} // namespace

void DailyRewardDialog::Describe(TypeBuilder<DailyRewardDialog>& type) {
    type.Extends<StandardScreen>()
        .Field("dailyRewards", &DailyRewardDialog::dailyRewards)
        .Method("OnClickButtonCLose", &DailyRewardDialog::OnClickButtonCLose);
}

Task<> DailyRewardDialog::Init(Parameters parameters) {
    decided = false;
    InitDailyRewards();
    co_await StandardScreen::Init(std::move(parameters));
}

void DailyRewardDialog::InitDailyRewards() {
    const GameSave& save = GameSave::I();
    const std::vector<int>& claimed = save.ClaimedDailyRewards();
    const auto claimedCount = static_cast<int>(claimed.size());
    const DailyRewardConfig& config = DataTableManager::DailyRewardConfig();
    for (int i = 0; i < static_cast<int>(dailyRewards.size()); ++i) {
        const int day = i + 1;
        // Rows count from 0 and days from 1, so the number of claimed days is also the index of
        // the next row to claim. With 3 logins and day 1 claimed, row 1 (day 2) is current, while
        // day 3 waits its turn.
        const bool isCurrent = i < save.DailyLoginCount() && i == claimedCount;
        dailyRewards[i]->DoInitialize(i, config.GetRecord(day), IsClaimed(claimed, day), isCurrent,
                                      {this, &DailyRewardDialog::OnClickClaimReward});
    }
}

Task<> DailyRewardDialog::OnClickButtonCLose() {
    return OnClickButtonClose();
}

void DailyRewardDialog::OnClickClaimReward(DailyRewardNode& node) {
    GameSave& save = GameSave::I();
    const int day = node.Index() + 1;
    const int logins = save.DailyLoginCount();
    if (logins < day || IsClaimed(save.ClaimedDailyRewards(), day) ||
        node.Index() != static_cast<int>(save.ClaimedDailyRewards().size()))
        return;

    if (const DailyRewardData* reward = DataTableManager::DailyRewardConfig().GetRecord(day))
        GameManager::I().ClaimReward(reward->rewardType, reward->value);
    save.ClaimDailyReward(day);
    node.PlayClaim();

    // Day n sits in row n - 1, so the day number is the index of the row after it. Once day 2 is
    // claimed with 3 logins, row 2 becomes current; with 2 logins it does not.
    const auto next = static_cast<std::size_t>(day);
    if (logins >= day + 1 && next < dailyRewards.size() && save.ClaimedDailyRewards().size() == next)
        dailyRewards[next]->ShowCurrent();
}

} // namespace Borvane
