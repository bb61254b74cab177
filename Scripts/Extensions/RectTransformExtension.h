#pragma once

#include "Engine/Scene/Transform.h"
#include "Engine/UI/RectTransform.h"
#include "Scripts/Namespace.h"

namespace Borvane::RectTransformExtension {

/// Makes the rectangle fill its parent, neither turned nor scaled.
inline void SetFullScreen(RectTransform& rect) {
    Transform& transform = rect.GetTransform();
    transform.SetLocalPosition(Vec3(0));
    transform.SetLocalRotation(Vec3(0));
    transform.SetLocalScale(Vec3(1));
    rect.anchors = {.min = Vec2(0), .max = Vec2(1)};
    rect.SetOffsets(Vec2(0), Vec2(0));
}

} // namespace Borvane::RectTransformExtension
