#pragma once

#include "Engine/Render/Drawable.h"
#include "Engine/Render/Sprite.h"

namespace Engine {

struct Mesh;

/// Shows the mesh of its object's MeshFilter, unlit: first the backs of its triangles and then their fronts, each from
/// far to near.
class MeshRenderer final : public Drawable {
public:
    static void Describe(TypeBuilder<MeshRenderer>& type);

    /// Without one the mesh is plain.
    Asset<Sprite> sprite;
    Color color;

private:
    float Reach() override;
    void Draw(Painter& painter) override;

    const Mesh* Shape() const;
};

} // namespace Engine
