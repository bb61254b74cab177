/*
 * Turns the pose and field of view of a camera into a matrix from world to pixels, and back into a
 * ray through a pixel. Both rest on the same focal length and unscaled axes, so they must change
 * together. Cameras join a shared list when enabled and leave it when disabled, and its last entry
 * is the main one.
 */
#include "Engine/Render/Camera.h"

#include "Engine/Core/Reflection.h"
#include "Engine/Core/Statics.h"
#include "Engine/Platform/Screen.h"
#include "Engine/Scene/Transform.h"

#include <glm/ext/matrix_transform.hpp>

namespace Engine {
namespace {

struct RunningCameras : std::vector<Camera*> {};

Vec2 ScreenCenter() {
    return Vec2(Screen::Size()) / 2.f;
}

} // namespace

void Camera::Describe(TypeBuilder<Camera>& type) {
    type.Field("fieldOfView", &Camera::fieldOfView).Field("background", &Camera::background);
}

Ref<Camera> Camera::Main() {
    const auto& cameras = Static<RunningCameras>();
    return cameras.empty() ? nullptr : cameras.back();
}

Mat4 Camera::ToScreen() const {
    const float focal = FocalLength();
    // The third column adds the centre times z and copies z into w, so the division by w leaves
    // the centre in place.
    const Mat4 projection{Vec4(focal, 0, 0, 0), Vec4(0, focal, 0, 0), Vec4(ScreenCenter(), 0, 1), Vec4(0)};
    // The transpose undoes the rotation only because Axes has taken out the scale.
    return glm::translate(projection * Mat4(glm::transpose(Axes())), -GetTransform().Position());
}

Vec2 Camera::WorldToScreen(Vec3 point) const {
    const Vec4 projected = ToScreen() * Vec4(point, 1);
    return Vec2(projected) / projected.w;
}

Ray Camera::ScreenRay(Vec2 pixel) const {
    return {GetTransform().Position(), glm::normalize(Axes() * Vec3(pixel - ScreenCenter(), FocalLength()))};
}

void Camera::OnEnable() {
    Static<RunningCameras>().push_back(this);
}

void Camera::OnDisable() {
    std::erase(Static<RunningCameras>(), this);
}

float Camera::FocalLength() const {
    // In pixels: a height of 1080 at 60 degrees gives 540 / tan(30°), about 935. The clamp keeps
    // the tangent positive and finite.
    return ScreenCenter().y / std::tan(glm::radians(std::clamp(fieldOfView, 1.f, 179.f)) / 2);
}

glm::mat3 Camera::Axes() const {
    const glm::mat3 scaled(GetTransform().WorldMatrix());
    return {glm::normalize(scaled[0]), glm::normalize(scaled[1]), glm::normalize(scaled[2])};
}

} // namespace Engine
