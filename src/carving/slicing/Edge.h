#pragma once

#include "engine/math/Plane.h"
#include "engine/math/Vector3.h"

#include <cstddef>

namespace game::SliceCutting {

// A segment stored with its smaller end first (x, then y, then z), so Edge(a, b) == Edge(b, a).
struct Edge {
    engine::Vector3 P0;
    engine::Vector3 P1;

    Edge() = default;
    Edge(engine::Vector3 a, engine::Vector3 b);

    engine::Vector3 pos() const { return P0; }
    engine::Vector3 dir() const { return P1 - P0; }

    // The part of the edge on the plane's negative side, with the crossing point in
    // midPoint; an edge the plane does not cut comes back unchanged with midPoint zero.
    Edge Clip(const engine::Plane& plane, engine::Vector3& midPoint) const;
    // Whether p projects onto the segment between its ends.
    bool IsOnEdge(engine::Vector3 p) const;

    // Ends within 1e-5 of each other.
    friend bool operator==(const Edge& a, const Edge& b);
};

// Over the exact coordinates: only identical edges are sure to share a hash.
struct EdgeHash {
    std::size_t operator()(const Edge& edge) const;
};

}  // namespace game::SliceCutting
