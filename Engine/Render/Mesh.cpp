/*
 * Builds meshes in three ways: a box from its size, one mesh from several placed ones, and a mesh
 * read from JSON. All of them keep one uv for each vertex and let triangles name vertices by
 * index, which a MeshRenderer relies on when it looks up both lists with the same number.
 */
#include "Engine/Render/Mesh.h"

#include <glm/vector_relational.hpp>

namespace Engine {

Asset<Mesh> Mesh::Cube(Vec3 size) {
    struct Face {
        Vec3 outward, right, up;
    };
    constexpr Vec3 X{1, 0, 0}, Y{0, 1, 0}, Z{0, 0, 1};
    // In each row, right × up points against outward. This makes the corners run anticlockwise as
    // seen from outside, so a row with one sign changed would show its back.
    constexpr Face Faces[] = {{-Z, X, Y}, {Z, -X, Y}, {X, Z, Y}, {-X, -Z, Y}, {Y, X, Z}, {-Y, X, -Z}};

    auto cube = std::make_shared<Mesh>();
    for (const auto& [outward, right, up] : Faces) {
        // Faces share no vertices, since each needs its own uv: 24 vertices and 12 triangles in
        // all.
        const int first = static_cast<int>(cube->vertices.size());
        for (const Vec2 corner : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
            // For the size (2, 4, 6), the corner (1, 0) of the first face is (0.5, -0.5, -0.5) *
            // size = (1, -2, -3).
            cube->vertices.push_back(size * (outward / 2.f + right * (corner.x - 0.5f) + up * (corner.y - 0.5f)));
            cube->uv.push_back(corner);
        }
        cube->triangles.insert(cube->triangles.end(), {first + IVec3(0, 1, 2), first + IVec3(0, 2, 3)});
    }
    return cube;
}

Asset<Mesh> Mesh::Combine(std::span<const Placed> pieces) {
    auto whole = std::make_shared<Mesh>();
    for (const auto& [mesh, placement] : pieces) {
        if (!mesh) continue;
        // Taken before the piece's vertices are added: after one cube it is 24, so the next
        // piece's triangle (0, 1, 2) becomes (24, 25, 26).
        const int first = static_cast<int>(whole->vertices.size());
        for (const Vec3 vertex : mesh->vertices) whole->vertices.push_back(TransformPoint(placement, vertex));
        for (const IVec3 triangle : mesh->triangles) whole->triangles.push_back(first + triangle);
        whole->uv.insert(whole->uv.end(), mesh->uv.begin(), mesh->uv.end());
    }
    return whole;
}

void Codec<Mesh>::Read(Mesh& mesh, const JsonNode& node, const ReadContext&) {
    ReadValue(mesh.vertices, node["vertices"]);
    ReadValue(mesh.uv, node["uv"]);
    if (mesh.uv.size() != mesh.vertices.size()) node["uv"].Fail("expected one for each vertex");

    const IVec3 count(mesh.vertices.size());
    for (const JsonNode& element : node["triangles"].Elements()) {
        const IVec3 triangle = mesh.triangles.emplace_back(ReadAs<IVec3>(element));
        if (any(lessThan(triangle, IVec3(0))) || any(greaterThanEqual(triangle, count)))
            element.Fail("there is no such vertex");
    }
}

} // namespace Engine
