/*
 * Finds the mesh to draw through the object's MeshFilter, searching again only when the component
 * version changes. Reading sharedMesh() instead of mesh() matters: drawing must not trigger a
 * private copy.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"

namespace engine {

const Mesh* MeshRenderer::renderMesh() const {
    const GameObject* go = gameObject();
    if (!go) return nullptr;
    if (_filterVersion != go->componentVersion()) {
        _filter = Ref<MeshFilter>(GetComponent<MeshFilter>());
        _filterVersion = go->componentVersion();
    }
    const MeshFilter* filter = _filter.Get();
    return filter ? filter->sharedMesh().get() : nullptr;
}

Bounds MeshRenderer::localBounds() const {
    const Mesh* mesh = renderMesh();
    return mesh ? mesh->bounds() : Bounds();
}

}  // namespace engine
