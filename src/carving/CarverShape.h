#pragma once

#include "carving/CarvablePolygon.h"
#include "carving/CarveBounds.h"
#include "engine/math/Vector3.h"
#include "carving/MeshGeometry.h"
#include "engine/math/Vector2.h"

#include <span>

namespace game {

// A carver's current shape: its clockwise outline in world integer units and the flat mesh
// at z = 0 that covers it. Builders give the outline a new array on every build and refill
// the mesh in place.
struct CarverShape {
    CarvablePolygon vertices;
    MeshGeometry mesh;

    // The mesh's x-y rectangle.
    CarveBounds Bounds() const;

    // segmentCount points clockwise from straight below center. Refuses (logs, empties the
    // shape, returns false) fewer than 3 segments or a diameter that is not positive.
    bool BuildCircle(engine::Vector2 center, float diameter, int segmentCount);
    // segmentCount + 2 points: a half circle behind begin, a half circle ahead of end, their
    // straight sides parallel to the stroke. A zero-length stroke is laid out along +x.
    bool BuildCapsule(engine::Vector2 begin, engine::Vector2 end, float diameter, int segmentCount);

private:
    void Finish(std::span<const engine::Vector3> points, std::span<const engine::Vector3> normals);
};

// The mesh carver's outline from the world points of a cross-section: sorted clockwise by
// their angle about the points' mean, starting just left of straight below it. Only a
// star-shaped single loop gives a simple polygon.
CarvablePolygon SectionOutline(std::span<const engine::Vector3> worldPoints);

}  // namespace game
