/*
 * Copies the shared mesh out as a baked mesh and reports its box; the bones are not read in either
 * case.
 */
#include "engine/render/SkinnedMeshRenderer.h"

#include "engine/core/Log.h"
#include "engine/render/Mesh.h"

namespace engine {

void SkinnedMeshRenderer::BakeMesh(Mesh& mesh, bool useScale) const {
    if (!sharedMesh) {
        Log::Warning("SkinnedMeshRenderer.BakeMesh: no mesh to bake", this);
        mesh.Clear();
        return;
    }
    // Without a transform there is no scale to apply, so the mesh is copied at its own size.
    const Vector3 scale = useScale || !transform() ? Vector3::one() : transform()->lossyScale();
    CombineInstance first;
    first.mesh = sharedMesh;
    first.transform = Matrix4x4::Scale(scale);
    // The first sub-mesh brings every vertex; the others only add their indices.
    mesh.CombineMeshes({first}, false, true);
    // With three sub-meshes, the combine above supplies sub-mesh 0 and this loop adds 1 and 2.
    for (int i = 1; i < sharedMesh->subMeshCount(); ++i) {
        mesh.SetIndices(sharedMesh->GetIndices(i), sharedMesh->GetTopology(i), i);
    }
}

Bounds SkinnedMeshRenderer::localBounds() const {
    return sharedMesh ? sharedMesh->bounds() : Bounds();
}

}  // namespace engine
