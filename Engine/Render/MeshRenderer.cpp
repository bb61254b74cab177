/*
 * Draws the mesh of the MeshFilter on the same object, looked up afresh each time. Every triangle
 * is projected to find which way it faces and how near it is; then all are sorted and handed to
 * the painter in that order, so that later ones cover earlier ones. Without a filter or a mesh
 * nothing is drawn and the reach is 0.
 */
#include "Engine/Render/MeshRenderer.h"

#include "Engine/Render/MeshFilter.h"
#include "Engine/Render/Painter.h"
#include "Engine/Scene/SceneObject.h"

#include <glm/matrix.hpp>

namespace Engine {
namespace {

struct Triangle {
    std::array<Painter::Corner, 3> corners;
    bool facesCamera = false;
    float nearness = 0;
};

} // namespace

void MeshRenderer::Describe(TypeBuilder<MeshRenderer>& type) {
    type.Extends<Drawable>().Field("sprite", &MeshRenderer::sprite).Field("color", &MeshRenderer::color);
}

float MeshRenderer::Reach() {
    float reach = 0;
    if (const Mesh* mesh = Shape())
        for (const Vec3 vertex : mesh->vertices) reach = std::max(reach, glm::length(vertex));
    return reach;
}

void MeshRenderer::Draw(Painter& painter) {
    const Mesh* mesh = Shape();
    if (!mesh) return;

    // Negative when the object is mirrored, which reverses the winding of every triangle on the
    // screen.
    const float handedness = glm::determinant(GetTransform().WorldMatrix());
    std::vector<Triangle> triangles;
    for (const IVec3 indices : mesh->triangles) {
        Triangle& triangle = triangles.emplace_back();
        glm::mat3 projected;
        for (int i = 0; i < 3; ++i) {
            triangle.corners[i] = {mesh->vertices.at(indices[i]), mesh->uv.at(indices[i])};
            const Vec4 point = painter.GetTransform() * Vec4(triangle.corners[i].position, 1);
            // With w in place of z, the determinant's sign tells the winding without a division by
            // w.
            projected[i] = {point.x, point.y, point.w};
            // The sum of three negated distances: 2, 3 and 4 give -9, which sorts before the -6 of
            // 1, 2 and 3.
            triangle.nearness -= point.w;
        }
        // A triangle seen edge on gives 0 and counts as a back.
        triangle.facesCamera = glm::determinant(projected) * handedness > 0;
    }

    // False sorts before true, so backs come first whatever their distance.
    std::ranges::sort(triangles, {}, [](const Triangle& each) { return std::pair(each.facesCamera, each.nearness); });
    for (const Triangle& triangle : triangles) painter.DrawTriangle(sprite.get(), triangle.corners, color);
}

const Mesh* MeshRenderer::Shape() const {
    const Ref<MeshFilter> filter = Object().GetComponent<MeshFilter>();
    return filter ? filter->mesh.get() : nullptr;
}

} // namespace Engine
