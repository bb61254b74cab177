#pragma once

#include "Scripts/Utilities/SingletonComponent.h"

namespace Borvane {

class Block;
class TofuBoard;

/// Lends the signs that ride on arriving blocks.
class TofuBoardManager final : public SingletonComponent<TofuBoardManager> {
public:
    static void Describe(TypeBuilder<TofuBoardManager>& type);

    /// Puts a sign on the block, pointing the way it goes.
    Ref<TofuBoard> SetTofu(Block& block, bool isMoveRight);

private:
    void OnCreate() override;

    Ref<TofuBoard> boardPrefab;
};

} // namespace Borvane
