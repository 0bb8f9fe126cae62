#pragma once

#include "carving/slicing/Edge.h"

#include <cstddef>
#include <unordered_map>
#include <vector>

namespace game::SliceCutting {

// A set of edges that keeps insertion order. An edge is held when one with the same hash
// compares equal; hashing exact coordinates and comparing within 1e-5 is kept consistent by
// looking up by hash first.
class EdgeSet {
public:
    // False when the set already holds the edge.
    bool Add(const Edge& edge);
    void Clear();

    const std::vector<Edge>& edges() const { return _edges; }
    std::size_t size() const { return _edges.size(); }

private:
    std::vector<Edge> _edges;
    std::unordered_multimap<std::size_t, std::size_t> _byHash;
};

}  // namespace game::SliceCutting
