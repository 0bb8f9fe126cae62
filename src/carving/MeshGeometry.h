#pragma once

#include "carving/PointBounds.h"
#include "engine/math/Vector3.h"

#include <cstdint>
#include <vector>

namespace game {

// A triangle mesh as plain arrays: what a carve keeps of its carver's mesh, and what the
// engine adapter uploads. Indices are int32, three per triangle.
struct MeshGeometry {
    std::vector<engine::Vector3> vertices;
    std::vector<engine::Vector3> normals;
    std::vector<std::int32_t> triangles;

    engine::Bounds Bounds() const { return PointBounds(vertices); }
    void Clear() {
        vertices.clear();
        normals.clear();
        triangles.clear();
    }
};

}  // namespace game
