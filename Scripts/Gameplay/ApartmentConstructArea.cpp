/*
 * Fills a grid with pooled brick objects and counts the bricks they stand for. DoInitialize resets
 * the counters, fits the brick to a cell and starts Construct, which places the objects one after
 * another at the positions from IndexToPosition. Once the value placed reaches the required
 * amount, Complete hides the site and gives the bricks back to the pool.
 */
#include "Scripts/Gameplay/ApartmentConstructArea.h"

#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Render/WorldLabel.h"
#include "Engine/Tasks/Wait.h"
#include "Scripts/Gameplay/Brick.h"
#include "Scripts/ObjectPool/ObjectPool.h"

#include <fmt/core.h>

#include <cmath>

namespace Borvane {
namespace {

constexpr int CachedBricks = 12;

int CeilDivide(float dividend, float divisor) {
    return static_cast<int>(std::ceil(dividend / divisor));
}

} // namespace

void ApartmentConstructArea::Describe(TypeBuilder<ApartmentConstructArea>& type) {
    type.Field("spriteRenderer", &ApartmentConstructArea::spriteRenderer)
        .Field("brickPrefab", &ApartmentConstructArea::brickPrefab)
        .Field("constructWHD", &ApartmentConstructArea::constructWHD)
        .Field("constructSize", &ApartmentConstructArea::constructSize)
        .Field("constructInterval", &ApartmentConstructArea::constructInterval)
        .Field("countText", &ApartmentConstructArea::countText);
}

void ApartmentConstructArea::DoInitialize(const Asset<Sprite>& /*stackObjectSprite*/, int currentValue, int maxValue,
                                          bool constructing, int sortingOrder) {
    if (constructWHD.x < 1 || constructWHD.y < 1 || constructWHD.z < 1)
        throw std::invalid_argument(
            fmt::format("{0}: constructWHD needs at least one column, row and layer", Object().Path()));
    brickPool = &ObjectPool::CachePool(*brickPrefab, CachedBricks);
    placedBricks.clear();
    placedBrickCount = 0;
    placedBrickValue = 0;
    requireBrickAmount = maxValue;
    spriteRenderer->order = sortingOrder;
    countText->text = fmt::format("{0}/{1}", currentValue, requireBrickAmount);
    ScaleBrick();
    // Construct reads the brick scale, the required amount and the sprite's order, so it starts
    // after they are set.
    Construct(currentValue, constructing).Forget();
}

void ApartmentConstructArea::ScaleBrick() {
    const float cellWidth = constructSize.x / static_cast<float>(constructWHD.x);
    // One factor for both axes keeps the brick's proportions: the columns fill the width, while
    // the row height follows from the prefab.
    brickScale = cellWidth / brickPrefab->Size().x;
    brickScaledSize = {cellWidth, brickScale * brickPrefab->Size().y, 1};
}

Task<> ApartmentConstructArea::Construct(int count, bool placing) {
    const int cells = constructWHD.x * constructWHD.y * constructWHD.z;
    // A site of no bricks has nothing to place, and is full at once.
    const int unit = std::max(1, CeilDivide(static_cast<float>(requireBrickAmount), static_cast<float>(cells)));
    // For 40 bricks in a grid of 4 by 3 by 2, unit is 2 and depth is 2. A count of 5 then takes 3
    // objects, worth 2, 2 and 1.
    const int objects = CeilDivide(static_cast<float>(count), static_cast<float>(unit));
    // Taken from the required amount and not from count, so that a later call lays out its bricks
    // in the same layers.
    const int depth = std::max(
        1, CeilDivide(static_cast<float>(CeilDivide(static_cast<float>(requireBrickAmount), static_cast<float>(unit))),
                      static_cast<float>(constructWHD.x * constructWHD.y)));
    int remaining = count;
    for (int i = 0; i < objects; ++i) {
        const Ref<Brick> brick = brickPool->GetObject<Brick>();
        brick->Object().SetParent(&Object());
        brick->GetTransform().SetLocalPosition(IndexToPosition(placedBrickCount, depth));
        brick->GetTransform().SetLocalScale(Vec3(brickScale));
        brick->iconRenderer->order = spriteRenderer->order + 1;
        placedBricks.push_back(brick);
        if (placing) {
            brick->Place();
            co_await Seconds(constructInterval);
        }
        ++placedBrickCount;
        placedBrickValue += std::min(unit, remaining);
        countText->text = fmt::format("{0}/{1}", placedBrickValue, requireBrickAmount);
        remaining -= unit;
    }
    if (placedBrickValue >= requireBrickAmount) Complete();
}

Vec3 ApartmentConstructArea::IndexToPosition(int index, int depth) const {
    const int line = index / constructWHD.x;
    const int column = index % constructWHD.x;
    const int layer = depth <= 1 ? 0 : line % depth;
    const int row = depth <= 1 ? line : line / depth;
    // With a width of 8 in 4 columns, column 0 lies at 0.5 * 2 - 4 = -3.
    return {
        (static_cast<float>(column) + 0.5f) * brickScaledSize.x - constructSize.x / 2,
        (static_cast<float>(row) + 0.5f) * brickScaledSize.y - constructSize.y / 2 -
            constructSize.z / static_cast<float>(constructWHD.z) * static_cast<float>(layer),
        -static_cast<float>(layer),
    };
}

void ApartmentConstructArea::Complete() {
    Object().SetActive(false);
    OnDestroyScreen();
}

void ApartmentConstructArea::OnDestroyScreen() {
    for (const Ref<Brick>& brick : placedBricks)
        if (brick) brick->ReturnToPool();
    // The list is emptied so that a second call returns no brick twice.
    placedBricks.clear();
}

} // namespace Borvane
