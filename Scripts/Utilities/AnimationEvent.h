#pragma once

#include "Engine/Scene/SceneObject.h"
#include "Scripts/Namespace.h"

namespace Borvane {

/// Lets an animation switch its object off.
class AnimationEvent final : public Component {
public:
    static void Describe(TypeBuilder<AnimationEvent>& type) {
        type.Method("DisableObject", &AnimationEvent::DisableObject);
    }

    void DisableObject() { Object().SetActive(false); }
};

} // namespace Borvane
