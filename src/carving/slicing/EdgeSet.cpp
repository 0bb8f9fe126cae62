/*
 * Edges sit in a vector in insertion order, and a hash multimap of indices into it finds
 * duplicates without comparing against every edge.
 */
#include "carving/slicing/EdgeSet.h"

namespace game::SliceCutting {

bool EdgeSet::Add(const Edge& edge) {
    const std::size_t hash = EdgeHash{}(edge);
    const auto [first, last] = _byHash.equal_range(hash);
    for (auto it = first; it != last; ++it)
        if (_edges[it->second] == edge) return false;
    // The index is read before push_back, so it names the slot the edge is about to fill.
    _byHash.emplace(hash, _edges.size());
    _edges.push_back(edge);
    return true;
}

void EdgeSet::Clear() {
    _edges.clear();
    _byHash.clear();
}

}  // namespace game::SliceCutting
