/*
 * Puts a new base block on the table in place of whatever the pivot held.
 */
#include "Scripts/Gameplay/Table.h"

#include "Scripts/Gameplay/Block.h"

namespace Borvane {

void Table::Describe(TypeBuilder<Table>& type) {
    type.Field("pivot", &Table::pivot);
}

Ref<Block> Table::ReplaceDefaultTofu(const Ref<Block>& original) {
    for (const Ref<SceneObject>& child : pivot->Children()) child->Destroy();
    const Ref<Block> block = Instantiate(original, pivot);
    block->GetTransform().SetLocalPosition({0, 0, 0});
    block->DoInitialize(nullptr, 0, ePlatformType::Default, 0, {}, {0, 0, 0});
    const Vec3 place = pivot->transform.LocalPosition();
    // A block 1.5 high moves the pivot to y = -1.5; x and z keep their values.
    pivot->transform.SetLocalPosition({place.x, -block->Height(), place.z});
    return block;
}

} // namespace Borvane
