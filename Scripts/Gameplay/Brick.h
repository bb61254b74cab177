#pragma once

#include "Engine/Assets/Assets.h"
#include "Scripts/ObjectPool/PooledObject.h"

namespace Engine {
class Animator;
struct Sprite;
class SpriteRenderer;
} // namespace Engine

namespace Borvane {

/// One brick object of the building site, which may stand for several bricks.
class Brick final : public PooledObject {
public:
    static void Describe(TypeBuilder<Brick>& type);

    /// The template's size before it is scaled to a cell of the grid.
    Vec3 Size() const { return defaultSize; }

    /// Drops the brick into its place.
    void Place();
    void PlayDropSound();
    using PooledObject::DoInitialize;
    /// The sprite is the template's own.
    void DoInitialize(const Asset<Sprite>& sprite, int sortingOrder);

    Ref<SpriteRenderer> iconRenderer;

private:
    Vec3 defaultSize{1};
    Ref<Animator> animator;
};

} // namespace Borvane
