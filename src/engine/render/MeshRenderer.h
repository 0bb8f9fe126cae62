#pragma once

#include "engine/core/Ref.h"
#include "engine/render/Renderer.h"

#include <cstdint>

namespace engine {

class MeshFilter;

// Draws the shared mesh of the MeshFilter on its object.
class MeshRenderer : public Renderer {
public:
    MeshRenderer() = default;
    // The copy finds its own object's filter.
    MeshRenderer(const MeshRenderer& other) : Renderer(other) {}

    Bounds localBounds() const override;
    const Mesh* renderMesh() const override;

private:
    // The filter found when the object's components were last as they are now: the renderer asks
    // for its mesh several times a frame.
    mutable Ref<MeshFilter> _filter;
    mutable uint64_t _filterVersion = ~uint64_t(0);
};

}  // namespace engine
