#pragma once

#include "Scripts/Config/BonusMilestoneConfig.h"
#include "Scripts/Utilities/SingletonComponent.h"

namespace Borvane {

class BonusMilestone;
class ParticleEffect;

/// The round's score, the best-score line and the coin bag at the next milestone. One point is one block height.
class ScoreManager final : public SingletonComponent<ScoreManager> {
public:
    static void Describe(TypeBuilder<ScoreManager>& type);

    void DoInitialize();
    /// A new block is on the tower, which stands `position` high.
    void AddScore(int comboBonus, float position);
    void OnlyAddScore(int comboBonus);
    void ShowHighScore();
    void HideHighScore(bool newHighScore);
    /// Moves a shown marker down by this many blocks, so that it stays where the tower's top will be at its score.
    void MoveLine(const Ref<SceneObject>& target, int subCount);
    void SpawnBonusMilestone(float position);
    /// Pays every milestone that the score has reached, once each, and bursts the bag if it shows.
    void ReachBonusMilestone();

    int Score() const { return score; }
    /// The account's best when the round began.
    int HighScore() const { return lastHighScore; }
    const BonusMilestoneData* NextBonusMilestone() const { return nextBonusMilestone; }
    Ref<Borvane::BonusMilestone> BonusMilestone() const { return bonusMilestone; }
    Ref<SceneObject> HighScoreLine() const { return highScoreLine; }

private:
    Ref<Borvane::BonusMilestone> bonusMilestone;
    Ref<ParticleEffect> bonusMilestoneBreakEffect;
    Ref<SceneObject> highScoreLine;
    Ref<ParticleEffect> highScoreLineEffect;
    int score = 0;
    int lastHighScore = 0;
    const BonusMilestoneData* nextBonusMilestone = nullptr;
};

} // namespace Borvane
