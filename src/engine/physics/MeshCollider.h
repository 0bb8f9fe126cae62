#pragma once

#include "engine/physics/Collider.h"

#include <memory>

namespace engine {

// A triangle mesh taken from a shared Mesh. It always collides as a fixed shape (static, or
// carried by its body as a kinematic one); it is rebuilt when the mesh's version changes.
class MeshCollider : public Collider {
public:
    std::shared_ptr<Mesh> sharedMesh;

    // Replaces the mesh and rebuilds even when it is the same mesh at the same version.
    void SetMesh(std::shared_ptr<Mesh> mesh) {
        sharedMesh = std::move(mesh);
        ++_stamp;
    }

    ColliderShape shape() const override;

private:
    uint64_t _stamp = 0;
};

}  // namespace engine
