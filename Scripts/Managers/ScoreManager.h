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

    int Score() const { return score; }
    /// The account's best when the round began.
    int HighScore() const { return lastHighScore; }
    const BonusMilestoneData* NextBonusMilestone() const { return nextBonusMilestone; }

private:
    int score = 0;
    int lastHighScore = 0;
    const BonusMilestoneData* nextBonusMilestone = nullptr;
};

} // namespace Borvane
