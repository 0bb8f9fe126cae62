#include "engine/render/MeshRenderer.h"

#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"

namespace engine {

const Mesh* MeshRenderer::renderMesh() const {
    auto* filter = GetComponent<MeshFilter>();
    return filter ? filter->sharedMesh().get() : nullptr;
}

Bounds MeshRenderer::localBounds() const {
    const Mesh* mesh = renderMesh();
    return mesh ? mesh->bounds() : Bounds();
}

}  // namespace engine
