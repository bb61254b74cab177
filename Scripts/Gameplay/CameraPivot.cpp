#include "Scripts/Gameplay/CameraPivot.h"

// PLACEHOLDER: replaced by the round's implementation.
namespace Borvane {

void CameraPivot::Describe(TypeBuilder<CameraPivot>&) {}
Ref<CameraPivot> CameraPivot::I() {
    return {};
}
void CameraPivot::Climb(float) {}
void CameraPivot::Climb(float, float) {}
void CameraPivot::Move(float, float) {}
void CameraPivot::LockDrag(bool) {}
void CameraPivot::ShopZoom(bool) {}
void CameraPivot::SetMaxBound(float x, float y) {
    maxBound = {x, y};
}
void CameraPivot::ChangeSize(float) {}

} // namespace Borvane
