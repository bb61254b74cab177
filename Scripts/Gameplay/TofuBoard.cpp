/*
 * Plays the sign's showing and hiding through two animator flags.
 */
#include "Scripts/Gameplay/TofuBoard.h"

#include "Engine/Animation/Animator.h"

namespace Borvane {

void TofuBoard::Describe(TypeBuilder<TofuBoard>& type) {
    type.Extends<PooledObject>().Field("animator", &TofuBoard::animator).Method("OnHided", &TofuBoard::OnHided);
}

void TofuBoard::Show(bool isMoveRight) {
    if (!animator) return;
    animator->SetBool("IsHide", false);
    animator->SetBool("IsMoveRight", isMoveRight);
}

void TofuBoard::Hide() {
    // Without an animator no clip can end and call OnHided, so the board returns itself at once.
    if (animator)
        animator->SetBool("IsHide", true);
    else
        ReturnToPool();
}

} // namespace Borvane
