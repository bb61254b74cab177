/*
 * Attaches pooled direction signs to blocks, creating a few of them when the component is created.
 */
#include "Scripts/Managers/TofuBoardManager.h"

#include "Scripts/Gameplay/Block.h"
#include "Scripts/Gameplay/TofuBoard.h"

namespace Borvane {
namespace {

constexpr int CachedBoards = 2;

} // namespace

void TofuBoardManager::Describe(TypeBuilder<TofuBoardManager>& type) {
    type.Field("boardPrefab", &TofuBoardManager::boardPrefab);
}

void TofuBoardManager::OnCreate() {
    if (boardPrefab) ObjectPool::CachePool(*boardPrefab, CachedBoards);
}

Ref<TofuBoard> TofuBoardManager::SetTofu(Block& block, bool isMoveRight) {
    // Without a prefab the caller gets an empty reference and the block goes without a sign.
    if (!boardPrefab) return {};
    const Ref<TofuBoard> board = boardPrefab->GetPooledInstance<TofuBoard>();
    // As a child of the block the sign travels with it, so it must be detached before the block is
    // destroyed if it is to be used again.
    board->Object().SetParent(&block.Object());
    // The pool keeps the world placement, which a block moving left has mirrored.
    board->GetTransform().SetLocalPosition({0, 0, 0});
    board->GetTransform().SetLocalRotation({0, 0, 0});
    board->GetTransform().SetLocalScale({1, 1, 1});
    board->Object().SetActive(true);
    board->Show(isMoveRight);
    return board;
}

} // namespace Borvane
