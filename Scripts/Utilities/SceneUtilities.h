#pragma once

#include "Engine/Render/Mesh.h"
#include "Scripts/Namespace.h"

namespace Engine {
class Camera;
class RectTransform;
class SceneObject;
} // namespace Engine

namespace Borvane::Utilities {

/// A point behind the camera is first brought to just in front of it, so that it keeps its side of the screen.
Vec2 WorldToScreenPointProjected(const Camera& camera, Vec3 point);

/// Centred on the origin. A mesh made at run time is never stored, whatever `save` says.
Asset<Mesh> CreateCube(Vec3 size, bool save = false);

/// Copies the anchors, the position and the size, but not the pivot.
void CopyRectTransform(const RectTransform& from, RectTransform& to);

/// Whether the object belongs to no loaded scene, as a template does.
bool IsPrefab(const SceneObject& object);

} // namespace Borvane::Utilities
