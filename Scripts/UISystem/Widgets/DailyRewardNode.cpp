/*
 * Draws one day's reward as either a coin amount or a skin icon, together with its claimed and
 * current marks. DoInitialize stores the cell's state and then calls LoadUI, which picks the
 * picture by reward type; skins go through SkinKindOf to find their table and atlas. A click only
 * hands the cell to the owner's callback. PlayClaim and ShowCurrent later adjust a cell that is
 * already drawn.
 */
#include "Scripts/UISystem/Widgets/DailyRewardNode.h"

#include "Engine/Core/Log.h"
#include "Scripts/Managers/DataTableManager.h"
#include "Scripts/Managers/SpriteManager.h"

#include <fmt/core.h>

namespace Borvane {
namespace {

/// Where a skin reward's table and icons are.
struct SkinKind {
    const SkinConfig* table;
    // A pointer to member, so the kind names an atlas without needing the manager; LoadUI applies
    // it to the SpriteManager instance.
    Asset<Atlas> SpriteManager::* atlas;
};

// Types that are not skins, Coin among them, give no kind. The table may be null, which ShowSkin
// checks.
std::optional<SkinKind> SkinKindOf(eRewardType type) {
    switch (type) {
    case eRewardType::Avatar:
        return SkinKind{DataTableManager::AvatarConfig.Find(), &SpriteManager::avatarBodyIconAtlas};
    case eRewardType::StackObject:
        return SkinKind{DataTableManager::StackObjectConfig.Find(), &SpriteManager::stackObjectIconAtlas};
    case eRewardType::Background:
        return SkinKind{DataTableManager::BackgroundConfig.Find(), &SpriteManager::backgroundIconAtlas};
    default: return std::nullopt;
    }
}

} // namespace

void DailyRewardNode::Describe(TypeBuilder<DailyRewardNode>& type) {
    type.Field("animator", &DailyRewardNode::animator)
        .Field("currentDayFrame", &DailyRewardNode::currentDayFrame)
        .Field("checkIcon", &DailyRewardNode::checkIcon)
        .Field("dayText", &DailyRewardNode::dayText)
        .Field("coinObject", &DailyRewardNode::coinObject)
        .Field("coinText", &DailyRewardNode::coinText)
        .Field("skinImage", &DailyRewardNode::skinImage)
        .Method("OnClick", &DailyRewardNode::OnClick);
}

void DailyRewardNode::OnClick() {
    if (onClick) onClick(*this);
}

void DailyRewardNode::DoInitialize(int index, const DailyRewardData* config, bool isClaimed, bool isCurrent,
                                   Callback<DailyRewardNode&> onClick) {
    // The state is stored before LoadUI, which reads index and isClaimed from the members and not
    // from arguments.
    this->index = index;
    this->isClaimed = isClaimed;
    this->onClick = std::move(onClick);
    LoadUI(config, isCurrent);
}

void DailyRewardNode::LoadUI(const DailyRewardData* config, bool isCurrent) {
    currentDayFrame->SetActive(isCurrent && !isClaimed);
    checkIcon->SetActive(isClaimed);
    dayText->text = fmt::format("Day {0}", index + 1);
    dayText->Object().SetActive(!isClaimed);
    if (!config) return;

    if (config->rewardType == eRewardType::Coin) {
        skinImage->Object().SetActive(false);
        coinText->text = config->value;
        coinObject->SetActive(true);
        return;
    }
    const auto kind = SkinKindOf(config->rewardType);
    // A type that is neither coin nor skin leaves the coin and skin objects as they were.
    if (!kind) return;
    coinObject->SetActive(false);
    ShowSkin(kind->table, SpriteManager::I().*kind->atlas, config->value);
    skinImage->Object().SetActive(true);
}

void DailyRewardNode::ShowSkin(const SkinConfig* table, const Asset<Atlas>& atlas, const std::string& key) {
    const SkinData* skin = table ? table->FindSkin(key) : nullptr;
    // The condition reads as (skin && atlas) ? Find : null, so a missing table, row, atlas or
    // sprite all end in the warning.
    if (Asset<Sprite> icon = skin && atlas ? atlas->Find(skin->iconName) : nullptr)
        skinImage->sprite = std::move(icon);
    else
        Log::Warning("The daily reward of day {0} has no icon for \"{1}\"", index + 1, key);
}

void DailyRewardNode::PlayClaim() {
    // Set at once, so that a later ShowCurrent keeps the frame hidden on this cell.
    isClaimed = true;
    animator->Play("Claim");
}

void DailyRewardNode::ShowCurrent() {
    currentDayFrame->SetActive(!isClaimed);
}

} // namespace Borvane
