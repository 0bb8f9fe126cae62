#pragma once

#include "engine/core/AsyncOperation.h"
#include "engine/core/Behaviour.h"
#include "engine/core/LayerMask.h"

#include <memory>

namespace engine {

struct NavMeshData;

enum class CollectObjects {
    All,       // every active object of the loaded scenes
    Children,  // this object and its descendants
};

// A navigation mesh built at run time from the enabled, non-trigger box and mesh colliders on
// the layers of `layerMask` within the collect scope. While enabled its mesh takes part in the
// NavMesh queries.
class NavMeshSurface : public Behaviour {
public:
    NavMeshSurface() = default;
    // A copy has the settings and no mesh.
    NavMeshSurface(const NavMeshSurface& other);
    ~NavMeshSurface() override;

    CollectObjects collectObjects = CollectObjects::All;
    LayerMask layerMask = LayerMask::Everything();
    float agentRadius = 0.5f;
    float agentHeight = 2;
    float agentClimb = 0.4f;
    float agentSlope = 45;
    float voxelSize = 0.1666667f;  // cell size; the cell height is half of it

    // Builds now, replacing the current mesh.
    void BuildNavMesh();
    // Gathers the geometry now and builds it on a later frame; the operation completes there
    // (failed when nothing walkable was found, leaving the old mesh in place).
    std::shared_ptr<AsyncOperation> UpdateNavMesh();
    bool hasNavMeshData() const { return _data != nullptr; }
    void RemoveData();

    void OnEnabled() override;
    void OnDisabled() override;

private:
    friend class NavMeshRegistry;
    std::shared_ptr<NavMeshData> _data;
};

}  // namespace engine
