#pragma once

#include "Engine/Core/Color.h"
#include "Engine/Core/Math.h"
#include "Engine/Scene/Component.h"

namespace Engine {

/// Shows the world in perspective, looking along its object's z axis.
class Camera final : public Component {
public:
    static void Describe(TypeBuilder<Camera>& type);

    /// The one that draws: of those that are running, the last to be enabled. It may be empty.
    static Ref<Camera> Main();

    /// Takes the world to screen pixels, after the division by w, which is the distance ahead of the camera.
    Mat4 ToScreen() const;
    Vec2 WorldToScreen(Vec3 point) const;
    /// From the camera through a pixel.
    Ray ScreenRay(Vec2 pixel) const;

    /// In degrees, from the bottom of the screen to its top.
    float fieldOfView = 60;
    Color background{0, 0, 0};

private:
    void OnEnable() override;
    void OnDisable() override;

    float FocalLength() const;
    glm::mat3 Axes() const;
};

} // namespace Engine
