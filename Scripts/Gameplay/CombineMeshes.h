#pragma once

#include "Engine/Scene/SceneObject.h"
#include "Scripts/Namespace.h"

namespace Borvane {

/// Draws the meshes below its object as one, the object's own. Its object must have a mesh filter.
class CombineMeshes final : public Component {
public:
    static void Describe(TypeBuilder<CombineMeshes>&) {}

private:
    void OnStart() override;
};

} // namespace Borvane
