#pragma once

#include "carving/CarvablePolygon.h"
#include "carving/CarveBounds.h"
#include "carving/MeshGeometry.h"

namespace game {

// A carve shape as areas read it when a carve is queued.
class ICarver {
public:
    virtual ~ICarver() = default;

    // The x-y rectangle of the current outline.
    virtual CarveBounds GetBounds() const = 0;
    // The current outline, closed, in world integer units; a new array for every carve.
    virtual CarvablePolygon GetVertices() const = 0;
    // A world-space triangle mesh covering the outline: decides which areas a carve reaches
    // and is the brush painted into their masks.
    virtual const MeshGeometry& GetMesh() const = 0;
};

}  // namespace game
