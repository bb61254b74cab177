/*
 * Spawns blocks from a coroutine and follows each from arrival to the tower. SpawnOne places a
 * block at heightPositionY and queues it in tofuQueue; Homing moves the oldest one to
 * landedTofuList, while UseShield and Continue remove it without landing. Outside a rocket ride,
 * SpawnLoop holds back the next block while a queued one is still moving. During a ride,
 * playRocketTofu counts the blocks left, and their stop callbacks settle and score them.
 * DoInitialize must come before BeginSpawn, as it supplies the template and the spawn rows.
 */
#include "Scripts/Managers/TofuManager.h"

#include "Engine/Core/Random.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Tasks/Wait.h"
#include "Scripts/Gameplay/Block.h"
#include "Scripts/Gameplay/RoundState.h"
#include "Scripts/Managers/BackgroundManager.h"
#include "Scripts/Managers/DataTableManager.h"
#include "Scripts/Managers/ScoreManager.h"
#include "Scripts/Utilities/MathUtilities.h"

namespace Borvane {
namespace {

constexpr float NormalMultiple = 6;
constexpr float RocketMultiple = 999;
constexpr double RocketSpawnGap = 0.06;
constexpr int MostBlocksBetweenItems = 20;

struct ItemWeight {
    ePlatformType kind;
    float weight;
};

} // namespace

void TofuManager::Describe(TypeBuilder<TofuManager>& type) {
    type.Field("spawnDistance", &TofuManager::spawnDistance)
        .Field("tofuJustSize", &TofuManager::tofuJustSize)
        .Field("tofuCenterSize", &TofuManager::tofuCenterSize)
        .Field("tofuGroup", &TofuManager::tofuGroup);
}

void TofuManager::DoInitialize(Ref<Block> tofuPrefab) {
    // The old spawner stops first, so that it can't add a block to the stage being cleared.
    spawnRoutine.Cancel();
    if (tofuGroup)
        for (const Ref<SceneObject>& child : tofuGroup->Children()) child->Destroy();
    tofuPrefabList = {tofuPrefab};
    spawnDataList = DataTableManager::NormalSpawnConfig().records;
    lastItemOver = false;
    nextItemTofuCount = 0;
    tofuQueue.clear();
    landedTofuList.clear();
    spawnDataIndex = 0;
    spawnCounter = 0;
    heightPositionY = 0;
    playRocketTofu = 0;
}

void TofuManager::BeginSpawn() {
    spawnRoutine.Cancel();
    spawnRoutine = SpawnLoop();
}

Task<> TofuManager::SpawnLoop() {
    while (RoundState::Current()._isPlaying) {
        // Past the last row the loop returns to the middle, so a long round repeats the second
        // half: with 10 rows, index 10 becomes 5. An empty list gives index 0 and ends at the
        // check below, before any row is read.
        if (spawnDataIndex >= std::ssize(spawnDataList)) spawnDataIndex = static_cast<int>(spawnDataList.size() / 2);
        if (spawnDataList.empty()) co_return;
        const SpawnData& row = spawnDataList[spawnDataIndex];
        co_await Seconds(playRocketTofu >= 1 ? RocketSpawnGap
                                             : Utilities::RandomStep(row.intervalMin, row.intervalMax, 0.1f));
        SpawnOne();
        // SpawnOne has already lowered the counter here. For a ride of 3 it reads 2, 1 and 0, so
        // the third block falls through to the wait, which holds until the rocket states are over.
        if (playRocketTofu != 0) continue;
        co_await Until([this] {
            const eGameState state = RoundState::Current().state;
            return !AnyMoving() && state != eGameState::Rocket && state != eGameState::EndRocket;
        });
    }
}

void TofuManager::SpawnOne() {
    Callback<> stopCallback;
    speedMultiple = NormalMultiple;
    if (playRocketTofu > 0) {
        speedMultiple = RocketMultiple;
        // This is decided before DrawKind lowers the counter. In a ride of 5, four blocks are
        // settled as they stop, for one point each, while the fifth is stopped and stays in the
        // queue. The callbacks act on the front of the queue rather than on their own block, so
        // they rely on blocks stopping in spawn order.
        const bool isLast = playRocketTofu == 1;
        stopCallback = {this, [this, isLast] {
                            if (isLast) {
                                if (!tofuQueue.empty()) tofuQueue.front()->Stop();
                                return;
                            }
                            Homing();
                            ScoreManager::I().AddScore(0, heightPositionY);
                        }};
    }
    AdvanceItemCount();

    const Ref<Block>& original = tofuPrefabList.at(Random::Integer(0, static_cast<int>(tofuPrefabList.size()) - 1));
    const Ref<Block> block = Instantiate(original, tofuGroup);
    block->Object().name += " (" + std::to_string(spawnCounter) + ")";
    block->GetTransform().SetPosition({0, heightPositionY, 0});
    // The block's own level is saved before heightPositionY moves up to the next one: blocks 0.5
    // high come in at 0, 0.5 and 1. UseShield and Continue subtract the height again, because
    // their block leaves its level free.
    const float y = heightPositionY;
    heightPositionY += block->Height();
    heightOfTofu = block->Height();

    const ePlatformType kind = DrawKind();
    block->DoInitialize(&spawnDataList[spawnDataIndex], 0, kind, speedMultiple, std::move(stopCallback),
                        {spawnDistance, y, 0});
    tofuQueue.push_back(block);
    ++spawnDataIndex;
    ++spawnCounter;
}

// Must run before DrawKind, which gives an item when the count is 0. If 3 is drawn, that block and
// the next two are plain (3, 2, 1), the fourth brings the item (0), and the fifth draws a new
// count. Rocket blocks count down too, but stay plain even at 0.
void TofuManager::AdvanceItemCount() {
    if (!lastItemOver && nextItemTofuCount > 0) {
        --nextItemTofuCount;
        return;
    }
    nextItemTofuCount = Random::Integer(1, MostBlocksBetweenItems);
    lastItemOver = false;
}

ePlatformType TofuManager::DrawKind() {
    if (playRocketTofu > 0) {
        --playRocketTofu;
        return ePlatformType::Default;
    }
    if (nextItemTofuCount > 0) return ePlatformType::Default;

    std::vector<ItemWeight> weights{{ePlatformType::Rocket, 0.495f}, {ePlatformType::Shield, 0.495f}};
    if (waitRewardTofu) weights.push_back({ePlatformType::Avatar, 0.01f});
    float total = 0;
    for (const ItemWeight& item : weights) total += item.weight;
    const float r = Random::Fraction();
    float sum = 0;
    for (const ItemWeight& item : weights) {
        // Dividing by the total lets the weights sum to something other than 1. Without the avatar
        // the total is 0.99 and each item gets half, so a draw of 0.7 passes over the rocket (0.5)
        // and picks the shield.
        sum += item.weight / total;
        if (sum > r) {
            // Clearing the flag gives the avatar out once for each time it is set.
            if (item.kind == ePlatformType::Avatar) waitRewardTofu = false;
            return item.kind;
        }
    }
    // Reached if rounding leaves the sum no higher than the draw.
    return ePlatformType::Default;
}

// With nothing arriving this does nothing, and LandingTofu then judges the present top block. The
// former top is trimmed before the new block takes its place at the back of the list.
void TofuManager::Homing() {
    if (tofuQueue.empty()) return;
    const Ref<Block> block = tofuQueue.front();
    tofuQueue.pop_front();
    block->Homing();
    if (!landedTofuList.empty() && landedTofuList.back()) landedTofuList.back()->DestroyUnnecessary();
    landedTofuList.push_back(block);
}

std::pair<eLandingType, Ref<Block>> TofuManager::LandingTofu() {
    Homing();
    if (landedTofuList.empty()) {
        const Ref<Block> base = BackgroundManager::I().DefaultTofu();
        return {base ? GetLandingType(*base) : eLandingType::Just, base};
    }
    const Ref<Block> top = landedTofuList.back();
    return {GetLandingType(*top), top};
}

eLandingType TofuManager::LandingSameTofu() {
    if (!landedTofuList.empty()) {
        const Ref<Block> top = landedTofuList.back();
        const eLandingType type = GetLandingType(*top);
        top->Landing(type, top == BackgroundManager::I().DefaultTofu());
        return type;
    }
    if (const Ref<Block> base = BackgroundManager::I().DefaultTofu()) base->Landing(eLandingType::Just, true);
    return eLandingType::Just;
}

// Compares the block's centre with x = 0. With the default sizes and a width of 2, a centre within
// 0.25 of 0 is Center, and e is 0.5 - 0.125 - 0.2 = 0.175. A centre at 0.7 gives t = 0.15, Left;
// -0.7 gives 0.85, Right; 0.5 gives 0.25, Just.
eLandingType TofuManager::GetLandingType(const Block& block) const {
    const Ref<BoxCollider> collider = block.Collider();
    if (!collider) return eLandingType::Just;
    const Rect bounds = collider->Bounds();
    const float c = bounds.Center().x;
    const float w = bounds.Size().x;
    if (std::abs(c) <= tofuCenterSize * w * 0.5f) return eLandingType::Center;
    const float t = std::abs(c - w / 2) / w;
    const float e = 0.5f - tofuCenterSize * 0.5f - tofuJustSize;
    if (t <= e) return eLandingType::Left;
    if (t >= 1 - e) return eLandingType::Right;
    return eLandingType::Just;
}

void TofuManager::UseShield() {
    if (tofuQueue.empty()) return;
    const Ref<Block> block = tofuQueue.front();
    tofuQueue.pop_front();
    block->Reflect();
    heightPositionY -= block->Height();
}

void TofuManager::HitTofu() {
    if (!tofuQueue.empty()) tofuQueue.front()->Hit();
}

Task<> TofuManager::Continue(float waitTime, Callback<> onCountComplete) {
    if (!tofuQueue.empty()) {
        const Ref<Block> block = tofuQueue.front();
        tofuQueue.pop_front();
        // SetTofu made the sign a child of the block, and destroying a block takes its children
        // along, so this comes first.
        block->HideBoard();
        heightPositionY -= block->Height();
        block->Object().Destroy();
    }
    co_await Seconds(waitTime);
    // Has to precede BeginSpawn: SpawnLoop ends at once unless _isPlaying is set, which a callback
    // such as LevelManager::OnCountComplete does.
    if (onCountComplete) onCountComplete();
    BeginSpawn();
}

void TofuManager::RocketContinue(float, int climbAmount, Callback<>) {
    // Set before the spawner starts, which reads it for its first wait.
    playRocketTofu = climbAmount;
    BeginSpawn();
}

void TofuManager::ResetItem() {
    lastItemOver = false;
    nextItemTofuCount = 0;
}

float TofuManager::TowerTop() const {
    // Looks from the top down past references that have become empty. With no block left the
    // answer is 0, the level of the first block.
    for (auto block = landedTofuList.rbegin(); block != landedTofuList.rend(); ++block)
        if (*block) return (*block)->GetTransform().Position().y + heightOfTofu;
    return 0;
}

bool TofuManager::AnyMoving() const {
    return std::ranges::any_of(tofuQueue, [](const Ref<Block>& block) { return block && block->IsMoving(); });
}

} // namespace Borvane
