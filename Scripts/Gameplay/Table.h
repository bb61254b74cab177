#pragma once

#include "Engine/Scene/SceneObject.h"
#include "Scripts/Namespace.h"

namespace Borvane {

class Block;

/// The table under the tower, which holds the base block.
class Table final : public Component {
public:
    static void Describe(TypeBuilder<Table>& type);

    /// A fresh base block of this template, whose top lies at height 0.
    Ref<Block> ReplaceDefaultTofu(const Ref<Block>& original);

private:
    Ref<SceneObject> pivot;
};

} // namespace Borvane
