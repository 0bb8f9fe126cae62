#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"

#include <memory>
#include <vector>

namespace engine {

// Draws a mesh deformed by bones. Headless, the mesh is not skinned: its pose is the mesh itself.
class SkinnedMeshRenderer : public Renderer {
public:
    std::shared_ptr<Mesh> sharedMesh;
    std::vector<Ref<Transform>> bones;
    Ref<Transform> rootBone;
    bool updateWhenOffscreen = false;

    // Bakes the current pose into `mesh` (vertices, normals, colours, uvs, sub-meshes). With
    // useScale the result is in the renderer's own space; without it the transform's scale is
    // applied.
    void BakeMesh(Mesh& mesh, bool useScale = false) const;

    Bounds localBounds() const override;
    const Mesh* renderMesh() const override { return sharedMesh.get(); }
};

}  // namespace engine
