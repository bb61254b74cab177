#pragma once

#include "Engine/Render/Mesh.h"
#include "Engine/Scene/Component.h"

namespace Engine {

/// Gives its object a shape, which a MeshRenderer beside it shows.
class MeshFilter final : public Component {
public:
    static void Describe(TypeBuilder<MeshFilter>& type) { type.Field("mesh", &MeshFilter::mesh); }

    Asset<Mesh> mesh;
};

} // namespace Engine
