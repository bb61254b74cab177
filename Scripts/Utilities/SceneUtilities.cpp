/*
 * Stateless helpers around scene objects, cameras, meshes and interface rectangles.
 */
#include "Scripts/Utilities/SceneUtilities.h"

#include "Engine/Render/Camera.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/RectTransform.h"

#include <glm/geometric.hpp>

namespace Borvane::Utilities {

Vec2 WorldToScreenPointProjected(const Camera& camera, Vec3 point) {
    const Transform& eye = camera.GetTransform();
    // The third column of the world matrix is the camera's forward axis. It is normalised so that
    // a scaled camera does not distort the depth.
    const Vec3 forward = glm::normalize(Vec3(eye.WorldMatrix()[2]));
    const float depth = glm::dot(point - eye.Position(), forward);
    // A negative depth moves the point forwards by slightly more than its distance behind: at -10
    // it moves 10.1 and ends 0.1 in front.
    return camera.WorldToScreen(depth < 0 ? point - forward * depth * 1.01f : point);
}

Asset<Mesh> CreateCube(Vec3 size, bool /*save*/) {
    return Mesh::Cube(size);
}

void CopyRectTransform(const RectTransform& from, RectTransform& to) {
    to.anchors = from.anchors;
    to.position = from.position;
    to.size = from.size;
}

bool IsPrefab(const SceneObject& object) {
    const Ref<Scene> scene = object.GetScene();
    return !scene || !scene->IsLoaded();
}

} // namespace Borvane::Utilities
