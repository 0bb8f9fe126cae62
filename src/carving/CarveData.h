#pragma once

#include "carving/CarvablePolygon.h"
#include "carving/CarveBounds.h"
#include "carving/CarveType.h"
#include "carving/ICarver.h"
#include "carving/MeshGeometry.h"

namespace game {

// One queued carve. Holds its own copies, so later rebuilds of the carver's shape do not
// change what the carve does.
struct CarveData {
    CarveBounds carveBounds;
    MeshGeometry mesh;
    CarvablePolygon vertices;
    CarveType clipType = CarveType::Substract;

    static CarveData From(const ICarver& clip, CarveType clipType) {
        return CarveData{clip.GetBounds(), clip.GetMesh(), clip.GetVertices(), clipType};
    }
};

}  // namespace game
