/*
 * Describes a screen's fields and gives the default way off the stack, which keeps the instance
 * for reuse.
 */
#include "Scripts/UISystem/BaseUIComp.h"

#include "Scripts/UISystem/CanvasManager.h"

namespace Borvane {

void BaseUIComp::Describe(TypeBuilder<BaseUIComp>& type) {
    type.Field("layer", &BaseUIComp::layer)
        .Field("isUnique", &BaseUIComp::isUnique)
        .Field("canDestroy", &BaseUIComp::canDestroy)
        .Field("UIIdentifier", &BaseUIComp::UIIdentifier);
}

void BaseUIComp::Pop() {
    // Pop returns nothing, so PopSelf's answer is dropped.
    CanvasManager::PopSelf(this, false).Forget();
}

} // namespace Borvane
