#pragma once

#include "Engine/Assets/Assets.h"

namespace Engine {

/// A shape made of triangles.
struct Mesh {
    /// A mesh, and where it goes in a combined one.
    struct Placed {
        Asset<Mesh> mesh;
        Mat4 placement{1};
    };

    /// Centred on the origin. Each face shows the whole sprite.
    static Asset<Mesh> Cube(Vec3 size);
    /// An entry without a mesh adds nothing.
    static Asset<Mesh> Combine(std::span<const Placed> pieces);

    std::vector<Vec3> vertices;
    /// For each vertex, its place on the sprite in fractions of that sprite's size.
    std::vector<Vec2> uv;
    /// Each names three vertices, anticlockwise as seen from its front.
    std::vector<IVec3> triangles;
};

/// An object with the three lists.
template <>
struct Codec<Mesh> {
    static void Read(Mesh& mesh, const JsonNode& node, const ReadContext&);
};

} // namespace Engine
