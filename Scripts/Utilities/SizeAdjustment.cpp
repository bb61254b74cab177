/*
 * Chooses one set of offsets by the screen's shape through DeviceInfo, applies it to the object's
 * rectangle and is then done.
 */
#include "Scripts/Utilities/SizeAdjustment.h"

#include "Engine/UI/RectTransform.h"
#include "Scripts/Utilities/DeviceInfo.h"

namespace Borvane {

void SizeAdjustment::Describe(TypeBuilder<SizeAdjustment>& type) {
    type.Field("normalDelta", &SizeAdjustment::normalDelta)
        .Field("tallPhoneDelta", &SizeAdjustment::tallPhoneDelta)
        .Field("tabletDelta", &SizeAdjustment::tabletDelta);
}

void SizeAdjustment::OnCreate() {
    const Vec4 delta = DeviceInfo::Choose(tabletDelta, normalDelta, tallPhoneDelta);
    // The vector is stored as top, right, bottom, left, so (w, z) is left and bottom, and (y, x)
    // is right and top.
    RectTransform::Of(Object()).SetOffsets({delta.w, delta.z}, {delta.y, delta.x});
    Destroy();
}

} // namespace Borvane
