#pragma once

// Recast/Detour side of the navigation layer; only navigation .cpp files include this.

#include "engine/math/Bounds.h"

#include <memory>
#include <vector>

class dtNavMesh;
class dtNavMeshQuery;

namespace engine {

class NavMeshSurface;

struct NavMeshGeometry {
    std::vector<float> vertices;  // x, y, z in world space
    std::vector<int> triangles;
};

struct NavMeshBuildSettings {
    float agentRadius = 0.5f;
    float agentHeight = 2;
    float agentClimb = 0.4f;
    float agentSlope = 45;
    float cellSize = 0.1666667f;
};

struct NavMeshData {
    dtNavMesh* mesh = nullptr;
    dtNavMeshQuery* query = nullptr;
    Bounds bounds;
    float searchRadius = 1;  // horizontal reach when placing path ends on the mesh
    float searchHeight = 2;
    NavMeshData() = default;
    NavMeshData(const NavMeshData&) = delete;
    NavMeshData& operator=(const NavMeshData&) = delete;
    ~NavMeshData();
};

NavMeshGeometry CollectGeometry(const NavMeshSurface& surface);
// Null when nothing walkable came out of the geometry.
std::shared_ptr<NavMeshData> BuildNavMeshData(const NavMeshGeometry& geometry, const NavMeshBuildSettings& settings);

// The meshes of the enabled surfaces, searched by the NavMesh queries.
std::vector<std::shared_ptr<NavMeshData>> LoadedNavMeshes();

}  // namespace engine
