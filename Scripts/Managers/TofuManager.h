#pragma once

#include "Engine/Core/Callback.h"
#include "Scripts/Config/SpawnConfig.h"
#include "Scripts/Gameplay/eGameState.h"
#include "Scripts/Utilities/SingletonComponent.h"

#include <deque>

namespace Borvane {

class Block;

/// Sends the blocks in, one at a time from either side, and keeps those that arrive and those that have landed.
class TofuManager final : public SingletonComponent<TofuManager> {
public:
    static void Describe(TypeBuilder<TofuManager>& type);

    /// Clears the tower for a new round, whose blocks are made from this template.
    void DoInitialize(Ref<Block> tofuPrefab);
    /// Starts the spawner afresh.
    void BeginSpawn();
    /// Settles the arriving block on the tower and tells how the cat came down on it.
    std::pair<eLandingType, Ref<Block>> LandingTofu();
    /// How the cat came down again on the top block.
    eLandingType LandingSameTofu();
    /// Sends the arriving block back.
    void UseShield();
    void HitTofu();
    /// Takes the block that hit away, and starts again after the wait.
    Task<> Continue(float waitTime, Callback<> onCountComplete);
    void RocketContinue(float rocketTime, int climbAmount, Callback<> addScoreAction);
    void StopCurrentSpawn() { spawnRoutine.Cancel(); }
    void ResetItem();
    eLandingType GetLandingType(const Block& block) const;
    /// The width of the centre band, as a share of a block's width.
    float TofuCenterSize() const { return tofuCenterSize; }

    int LandedTofuCount() const { return static_cast<int>(landedTofuList.size()); }
    /// The blocks on their way, the oldest first.
    const std::deque<Ref<Block>>& ArrivingTofu() const { return tofuQueue; }
    /// The oldest block on its way, if any.
    Ref<Block> FirstArriving() const { return tofuQueue.empty() ? Ref<Block>() : tofuQueue.front(); }
    /// The top of the landed tower: the top of its last block, or of the base block.
    float TowerTop() const;
    static float HeightPositionY() { return I().heightPositionY; }
    static float HeightOfTofu() { return I().heightOfTofu; }

    int playRocketTofu = 0;
    bool waitRewardTofu = false;

private:
    Task<> SpawnLoop();
    void SpawnOne();
    void AdvanceItemCount();
    ePlatformType DrawKind();
    /// Takes the oldest arriving block onto the tower.
    void Homing();
    bool AnyMoving() const;

    float speedMultiple = 6;
    float spawnDistance = 6;
    float tofuJustSize = 0.2f;
    float tofuCenterSize = 0.25f;
    Ref<SceneObject> tofuGroup;
    std::vector<Ref<Block>> tofuPrefabList;
    int spawnCounter = 0;
    std::deque<Ref<Block>> tofuQueue;
    std::vector<Ref<Block>> landedTofuList;
    std::vector<SpawnData> spawnDataList;
    int spawnDataIndex = 0;
    bool lastItemOver = false;
    int nextItemTofuCount = 0;
    Task<> spawnRoutine;
    float heightPositionY = 0;
    float heightOfTofu = 0;
};

} // namespace Borvane
