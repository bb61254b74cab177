#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/UI/Placement.h"

#include <span>

namespace Engine {

class Camera;
class CanvasScaler;
class Raycaster;
class Widget;

/// Makes its object the root of a UI that covers the screen. A canvas below another is a root of its own.
class Canvas final : public Component {
public:
    static void Describe(TypeBuilder<Canvas>& type);

    Placement Place() const;
    /// Place, given what its object has: a scaler, a raycaster and widgets, if any.
    Placement Place(const CanvasScaler* scaler, const Raycaster* raycaster, std::span<Widget* const> widgets) const;

    /// A higher one is drawn later and touched first. Below 0, the canvas lies behind the world.
    int order = 0;
    /// When one is set, the canvas is shown only while that camera is.
    Ref<Camera> camera;

private:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Engine
