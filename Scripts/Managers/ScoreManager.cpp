/*
 * Keeps the running score and turns each landing into marker movement, menu updates and milestone
 * rewards. AddScore leads a landing through MoveLine and OnlyAddScore, then either shows the next
 * milestone's bag or pays what has been reached. Marker heights follow from points, at one block
 * height per point. nextBonusMilestone is the record being climbed towards, and null means that
 * none is left. DoInitialize has to run before the first score of a round, since it sets the
 * record and the first milestone that the other methods compare with.
 */
#include "Scripts/Managers/ScoreManager.h"

#include "Engine/Animation/Tweens.h"
#include "RavloSDK/Modules/RavloUser.h"
#include "Scripts/Gameplay/Block.h"
#include "Scripts/Gameplay/BonusMilestone.h"
#include "Scripts/Gameplay/ParticleEffect.h"
#include "Scripts/Managers/BackgroundManager.h"
#include "Scripts/Managers/DataTableManager.h"
#include "Scripts/Managers/LevelManager.h"
#include "Scripts/Managers/TofuManager.h"
#include "Scripts/SaveGame/GameSave.h"
#include "Scripts/SoundSystem/SoundManager.h"
#include "Scripts/UISystem/UI/Menu/MainMenuUI.h"

namespace Borvane {
namespace {

constexpr float LineMoveTime = 0.3f;

} // namespace

void ScoreManager::Describe(TypeBuilder<ScoreManager>& type) {
    type.Field("bonusMilestone", &ScoreManager::bonusMilestone)
        .Field("bonusMilestoneBreakEffect", &ScoreManager::bonusMilestoneBreakEffect)
        .Field("highScoreLine", &ScoreManager::highScoreLine)
        .Field("highScoreLineEffect", &ScoreManager::highScoreLineEffect);
}

void ScoreManager::DoInitialize() {
    score = 0;
    const Ref<Ravlo::RavloUser> user = GameSave::I().UserInfo();
    // Without a user the record counts as 0, and ShowHighScore then returns early. The record must
    // be read before that call, which places the line by it.
    lastHighScore = user ? user->HighRecord() : 0;
    nextBonusMilestone = DataTableManager::BonusMilestoneConfig().GetMilestone(0);
    if (bonusMilestone) bonusMilestone->Object().SetActive(false);
    ShowHighScore();
}

// The landed block raises the tower by one point's height, so the markers drop by the combo bonus
// alone: with a bonus of 2 the score gains 3, the tower one block, and the markers come down 2.
// The shift comes before the spawn because a new bag's height already uses the raised score, and
// moving it afterwards would lower it twice.
void ScoreManager::AddScore(int comboBonus, float position) {
    if (bonusMilestone) MoveLine(&bonusMilestone->Object(), comboBonus);
    MoveLine(highScoreLine, comboBonus);
    OnlyAddScore(comboBonus);
    if (!nextBonusMilestone) return;
    if (score < nextBonusMilestone->point)
        SpawnBonusMilestone(position);
    else
        ReachBonusMilestone();
}

void ScoreManager::OnlyAddScore(int comboBonus) {
    score += comboBonus + 1;
    if (const Ref<MainMenuUI> menu = MainMenuUI::I()) {
        menu->UpdateCurrentScore(score);
        menu->ShowComboFloatingText(comboBonus);
    }
    // Equalling the record is enough. Later calls find the line inactive, so the effect doesn't
    // play again.
    if (score >= lastHighScore) HideHighScore(true);
}

void ScoreManager::MoveLine(const Ref<SceneObject>& target, int subCount) {
    if (!target || !target->IsActiveSelf()) return;
    Tweens::Kill(target);
    const float to = target->transform.Position().y - TofuManager::HeightOfTofu() * static_cast<float>(subCount);
    Tweens::Move(target, Axis::Y, to, LineMoveTime).SetEase(Ease::Linear);
}

void ScoreManager::ShowHighScore() {
    if (!highScoreLine || lastHighScore == 0) return;
    // The base block is measured here because HeightOfTofu is still 0 until a first block has
    // spawned.
    const Ref<Block> base = BackgroundManager::I().DefaultTofu();
    const float blockHeight = base ? base->Height() : 0;
    highScoreLine->transform.SetPosition({0, static_cast<float>(lastHighScore) * blockHeight, 0});
    highScoreLine->SetActive(true);
}

void ScoreManager::HideHighScore(bool newHighScore) {
    if (!highScoreLine) return;
    if (newHighScore && highScoreLine->IsActiveSelf() && highScoreLineEffect) {
        highScoreLineEffect->GetTransform().SetPosition(highScoreLine->transform.Position());
        highScoreLineEffect->Play(true);
    }
    highScoreLine->SetActive(false);
}

void ScoreManager::SpawnBonusMilestone(float position) {
    if (!bonusMilestone || bonusMilestone->Object().IsActiveSelf()) return;
    const Vec3 at = bonusMilestone->GetTransform().Position();
    // For a milestone at 20, a score of 15, blocks 0.5 high and a tower at 4, the bag hangs at 0.5
    // * 5 + 4 = 6.5.
    const float height = TofuManager::HeightOfTofu() * static_cast<float>(nextBonusMilestone->point - score) + position;
    bonusMilestone->Spawn(at.x, height, at.z, nextBonusMilestone->bonus);
}

void ScoreManager::ReachBonusMilestone() {
    const BonusMilestoneConfig& milestones = DataTableManager::BonusMilestoneConfig();
    // One landing may pass several milestones, and the bag may be hidden or still bursting: each pays all the same.
    while (nextBonusMilestone && score >= nextBonusMilestone->point) {
        const BonusMilestoneData reached = *nextBonusMilestone;
        if (bonusMilestone && bonusMilestone->IsBagShown()) {
            bonusMilestone->Hide();
            if (bonusMilestoneBreakEffect) {
                bonusMilestoneBreakEffect->GetTransform().SetPosition(bonusMilestone->GetTransform().Position());
                bonusMilestoneBreakEffect->Play(true);
            }
        }
        LevelManager::I().AddCoin(reached.bonus);
        SoundManager::I().PlaySound("get_coin_bag");
        if (const Ref<MainMenuUI> menu = MainMenuUI::I()) menu->ShowMiltstoneFloatingText(reached.bonus);
        // The search goes on from the milestone just paid, not from the score. With milestones at
        // 10 and 12, a jump from 9 to 13 pays both.
        nextBonusMilestone = milestones.GetMilestone(reached.point);
    }
}

} // namespace Borvane
