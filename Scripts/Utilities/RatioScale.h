#pragma once

#include "Engine/Core/Reflection.h"
#include "Engine/Scene/Component.h"
#include "Scripts/Namespace.h"

namespace Borvane {

/// Scales its object for a tablet or a tall phone when it is created, and then removes itself.
class RatioScale final : public Component {
public:
    static void Describe(TypeBuilder<RatioScale>& type);

private:
    void OnCreate() override;

    /// The factor then becomes the `match` of the object's canvas scaler, which is 0 on a normal screen.
    bool useCanvasScaler = false;
    float tallPhoneScale = 1;
    float tabletScale = 1;
    bool scaleX = true;
    bool scaleY = true;
};

} // namespace Borvane
