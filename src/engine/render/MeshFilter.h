#pragma once

#include "engine/core/Component.h"

#include <memory>

namespace engine {

class Mesh;

// Holds the mesh a MeshRenderer draws. `mesh` returns this filter's own copy, made on first read
// (named after the shared mesh + " Instance"); a copied filter shares the mesh until it reads its own.
class MeshFilter : public Component {
public:
    MeshFilter() = default;
    MeshFilter(const MeshFilter& other) : Component(other), _mesh(other._mesh) {}

    const std::shared_ptr<Mesh>& sharedMesh() const { return _mesh; }
    void set_sharedMesh(std::shared_ptr<Mesh> mesh) {
        _mesh = std::move(mesh);
        _owned = false;
    }
    std::shared_ptr<Mesh> mesh();
    // Assigned as this filter's own: later reads return it without copying.
    void set_mesh(std::shared_ptr<Mesh> mesh) {
        _mesh = std::move(mesh);
        _owned = _mesh != nullptr;
    }

private:
    std::shared_ptr<Mesh> _mesh;
    bool _owned = false;
};

}  // namespace engine
