/*
 * Picks one factor for the screen's shape through DeviceInfo and applies it once, to the canvas
 * scaler or to the object's own scale.
 */
#include "Scripts/Utilities/RatioScale.h"

#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/CanvasScaler.h"
#include "Scripts/Utilities/DeviceInfo.h"

namespace Borvane {

void RatioScale::Describe(TypeBuilder<RatioScale>& type) {
    type.Field("useCanvasScaler", &RatioScale::useCanvasScaler)
        .Field("tallPhoneScale", &RatioScale::tallPhoneScale)
        .Field("tabletScale", &RatioScale::tabletScale)
        .Field("scaleX", &RatioScale::scaleX)
        .Field("scaleY", &RatioScale::scaleY);
}

void RatioScale::OnCreate() {
    // The middle argument is the neutral value of each mode: 0 for the scaler's match, 1 for a
    // multiplication.
    const float factor = DeviceInfo::Choose(tabletScale, useCanvasScaler ? 0.f : 1.f, tallPhoneScale);
    if (useCanvasScaler) {
        Object().GetComponent<CanvasScaler>()->match = factor;
    } else {
        Transform& transform = GetTransform();
        // The factor multiplies the scale already set, so a second run would apply it twice.
        transform.SetLocalScale(transform.LocalScale() * Vec3(scaleX ? factor : 1, scaleY ? factor : 1, 1));
    }
    Destroy();
}

} // namespace Borvane
