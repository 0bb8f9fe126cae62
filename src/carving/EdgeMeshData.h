#pragma once

#include "engine/math/Vector3.h"
#include "engine/math/Vector2.h"

#include <cstdint>
#include <vector>

namespace game {

// The walls of every block of an area as one mesh's arrays, in area-local world units.
struct EdgeMeshData {
    std::vector<engine::Vector3> vertices;
    std::vector<engine::Vector2> texCoords;
    std::vector<engine::Vector3> normals;
    std::vector<std::int32_t> triangles;

    void Clear() {
        vertices.clear();
        texCoords.clear();
        normals.clear();
        triangles.clear();
    }
};

}  // namespace game
