#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Scene/Component.h"
#include "Scripts/Namespace.h"

namespace Engine {
class RawImage;
}

namespace Borvane {

enum class DeltaType { deltaTime, unscaledDeltaTime };

/// Slides a repeating picture along.
class ScrollingRawImage final : public Component {
public:
    static void Describe(TypeBuilder<ScrollingRawImage>& type);

    /// 0 while it stands still.
    float speed = 0;

private:
    void OnUpdate() override;

    Ref<RawImage> root;
    DeltaType type = DeltaType::deltaTime;
    /// In sizes of the picture a second, at speed 1.
    Vec2 moveDirection{0};
};

} // namespace Borvane
