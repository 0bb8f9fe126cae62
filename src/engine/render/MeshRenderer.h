#pragma once

#include "engine/render/Renderer.h"

namespace engine {

// Draws the shared mesh of the MeshFilter on its object.
class MeshRenderer : public Renderer {
public:
    Bounds localBounds() const override;
    const Mesh* renderMesh() const override;
};

}  // namespace engine
