#pragma once

#include "engine/math/Vector3.h"
#include "carving/slicing/Edge.h"
#include "carving/slicing/EdgeSet.h"
#include "engine/math/Plane.h"

namespace game::SliceCutting {

// One source triangle with its three edges E0 = P0-P1, E1 = P1-P2, E2 = P2-P0.
struct Triangle {
    Edge E0;
    Edge E1;
    Edge E2;
    engine::Vector3 P0;
    engine::Vector3 P1;
    engine::Vector3 P2;

    Triangle(engine::Vector3 p0, engine::Vector3 p1, engine::Vector3 p2);

    // Adds the triangle's result edges: the cut edge where the plane crosses it, and unless
    // aOnlyClipLine also the parts of its edges on the plane's negative side.
    void Clip(const engine::Plane& aPlane, EdgeSet& aEdges, bool aOnlyClipLine) const;
};

}  // namespace game::SliceCutting
