#pragma once

#include "Engine/Assets/Assets.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Tasks/Task.h"
#include "Scripts/Namespace.h"

namespace Engine {
struct Sprite;
class SpriteRenderer;
class WorldLabel;
} // namespace Engine

namespace Borvane {

class Brick;
class ObjectPool;

/// The building site of the room under construction: a grid of bricks and a counter of those placed.
class ApartmentConstructArea final : public Component {
public:
    static void Describe(TypeBuilder<ApartmentConstructArea>& type);

    /// Shows `currentValue` of `maxValue` bricks, dropping them in one by one when `constructing`. The sprite is the
    /// site's own.
    void DoInitialize(const Asset<Sprite>& stackObjectSprite, int currentValue, int maxValue, bool constructing,
                      int sortingOrder);
    void ScaleBrick();
    /// Adds the objects for `count` more bricks, and completes the site once it is full.
    Task<> Construct(int count, bool placing);
    /// The local position of the brick object with this index, with `depth` layers in use.
    Vec3 IndexToPosition(int index, int depth) const;
    void Complete();
    /// Gives every placed brick back to its pool.
    void OnDestroyScreen();

    int RequireBrickAmount() const { return requireBrickAmount; }
    int PlacedBrickCount() const { return placedBrickCount; }
    int PlacedBrickValue() const { return placedBrickValue; }
    const std::vector<Ref<Brick>>& PlacedBricks() const { return placedBricks; }

private:
    Ref<SpriteRenderer> spriteRenderer;
    Ref<Brick> brickPrefab;
    /// The grid's columns, rows and layers.
    IVec3 constructWHD{1};
    Vec3 constructSize{1};
    float constructInterval = 0.1f;
    Ref<WorldLabel> countText;

    int requireBrickAmount = 0;
    int placedBrickCount = 0;
    int placedBrickValue = 0;
    std::vector<Ref<Brick>> placedBricks;
    float brickScale = 1;
    Vec3 brickScaledSize{1};
    Ref<ObjectPool> brickPool;
};

} // namespace Borvane
