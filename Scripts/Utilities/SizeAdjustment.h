#pragma once

#include "Engine/Core/Reflection.h"
#include "Engine/Scene/Component.h"
#include "Scripts/Namespace.h"

namespace Borvane {

/// Sets its rectangle's offsets for the shape of the screen when it is created, and then removes itself.
class SizeAdjustment final : public Component {
public:
    static void Describe(TypeBuilder<SizeAdjustment>& type);

private:
    void OnCreate() override;

    /// Each is top, right, bottom, left, counted upwards and to the right from the anchors.
    Vec4 normalDelta{0};
    Vec4 tallPhoneDelta{0};
    Vec4 tabletDelta{0};
};

} // namespace Borvane
