/*
 * Makes the filter's own mesh on the first mesh() call, an empty one if none was shared, and
 * returns it until set_sharedMesh replaces it.
 */
#include "engine/render/MeshFilter.h"

#include "engine/render/Mesh.h"

namespace engine {

std::shared_ptr<Mesh> MeshFilter::mesh() {
    if (!_owned) {
        auto copy = _mesh ? std::make_shared<Mesh>(*_mesh) : std::make_shared<Mesh>();
        copy->name = (_mesh ? _mesh->name : std::string()) + " Instance";
        _mesh = std::move(copy);
        _owned = true;
    }
    return _mesh;
}

}  // namespace engine
