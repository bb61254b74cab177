/*
 * Works out the placement from which everything under a canvas descends, and enters the canvas
 * with Canvases while it is enabled. The one-argument-free Place looks up the scaler, raycaster
 * and widgets itself, while the other takes them from a caller that already has them.
 */
#include "Engine/UI/Canvas.h"

#include "Engine/Platform/Screen.h"
#include "Engine/Render/Camera.h"
#include "Engine/UI/CanvasScaler.h"
#include "Engine/UI/Canvases.h"
#include "Engine/UI/Raycaster.h"
#include "Engine/UI/Widget.h"

#include <glm/ext/matrix_transform.hpp>

namespace Engine {

void Canvas::Describe(TypeBuilder<Canvas>& type) {
    type.Field("order", &Canvas::order).Field("camera", &Canvas::camera);
}

Placement Canvas::Place() const {
    std::vector<Widget*> widgets;
    CollectWidgets(Object(), widgets);
    return Place(Object().GetComponent<CanvasScaler>().Get(), Object().GetComponent<Raycaster>().Get(), widgets);
}

Placement Canvas::Place(const CanvasScaler* scaler, const Raycaster* raycaster,
                        std::span<Widget* const> widgets) const {
    const Vec2 screen = Screen::Size();
    const float scale = scaler ? scaler->ScaleFor(screen) : 1;
    // The origin is the middle of the screen. At scale 2, a screen of 1920 by 1080 gives a
    // rectangle from (-480, -270) to (480, 270), while the clip stays in screen pixels. A camera
    // that is not running fades the tint to 0, at which Canvases skips the whole canvas.
    Placement placement{.toScreen = glm::scale(glm::translate(Mat4(1), Vec3(screen / 2.f, 0)), Vec3(scale)),
                        .rect = {-screen / scale / 2.f, screen / scale / 2.f},
                        .clip = {Vec2(0), screen},
                        .tint = Color().Faded(!camera || camera->IsRunning() ? 1 : 0),
                        .takesTouches = raycaster && raycaster->IsEnabled()};
    // Each widget adjusts what the ones before it left, so their order matters.
    for (Widget* widget : widgets)
        if (widget->IsEnabled()) widget->Adjust(placement);
    return placement;
}

void Canvas::OnEnable() {
    Canvases::Get().Add(*this);
}

void Canvas::OnDisable() {
    Canvases::Get().Remove(*this);
}

} // namespace Engine
