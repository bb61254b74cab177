#pragma once

#include "Engine/Animation/Tween.h"
#include "Engine/Scene/SceneObject.h"
#include "Scripts/Namespace.h"

namespace Borvane {

/// The endless punch of a rewarded-ad button. A new pulse replaces the running one, from the graphic's rest scale, so
/// that pulses never pile up.
struct RewardPulse {
    static void Describe(TypeBuilder<RewardPulse>& type);

    void Start(const Ref<SceneObject>& graphic);
    void Stop(const Ref<SceneObject>& graphic);

    Vec3 punch{0};
    float seconds = 1;
    int vibrato = 1;
    float elasticity = 0;

private:
    /// The running pulse, if any.
    Tween _punchTween;
    std::optional<Vec3> restScale;
};

} // namespace Borvane
