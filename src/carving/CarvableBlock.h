#pragma once

#include "carving/CarvablePolygon.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector2.h"

#include <cstdint>
#include <vector>

namespace game {

// One square of an area's grid: its material as integer outlines in area-local units, and
// the wall quads extruded from them along +z, cached until the outlines change.
class CarvableBlock {
public:
    CarvablePolygons polygons;
    std::vector<engine::Vector3> subVertices;
    std::vector<engine::Vector2> subTexCoords;
    std::vector<engine::Vector3> subNormals;
    std::vector<std::int32_t> subTriangles;

    // Takes the outlines over and rebuilds the walls: two vertices and six indices per point.
    void UpdateSubEdgeMesh(CarvablePolygons inPolygons, float depth);
};

}  // namespace game
