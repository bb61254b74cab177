/*
 * At start, merges the child meshes into the object's own filter and switches the children off.
 */
#include "Scripts/Gameplay/CombineMeshes.h"

#include "Engine/Render/MeshFilter.h"

namespace Borvane {

void CombineMeshes::OnStart() {
    const Ref<MeshFilter> own = Object().GetComponent<MeshFilter>();
    if (!own) return;
    std::vector<Mesh::Placed> pieces;
    for (const Ref<MeshFilter>& filter : Object().GetComponentsInChildren<MeshFilter>()) {
        // The object's own filter may be in the list; its old mesh must not join the pieces.
        if (&filter->Object() == &Object()) continue;
        pieces.push_back({filter->mesh, filter->GetTransform().WorldMatrix()});
        filter->Object().SetActive(false);
    }
    own->mesh = Mesh::Combine(pieces);
    Object().SetActive(true);
}

} // namespace Borvane
