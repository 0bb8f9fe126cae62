/*
 * Answers nearest-point and path queries against the meshes that LoadedNavMeshes returns, using
 * Detour. Both queries build a filter from the area mask, then use Nearest to snap world positions
 * onto a mesh polygon. Path planning goes on from there to a corridor of polygons and finally to
 * the corners of the straightened route. The loop's list and the Placed records hold shared
 * pointers, so mesh data stays alive while a query uses it.
 */
#include "engine/navigation/NavMesh.h"

#include "engine/navigation/internal/NavMeshBuild.h"

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wpedantic"
#pragma GCC diagnostic ignored "-Wshadow"
#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshQuery.h>
#pragma GCC diagnostic pop

#include <cmath>
#include <limits>

namespace engine {
namespace {

// Corridor capacity. A longer route is cut off here and then reported as partial, since its last
// polygon is not the goal's.
constexpr int kMaxPathPolys = 2048;
constexpr int kMaxCorners = 512;

// A position snapped onto one mesh. ref is meaningful only together with data, because each mesh
// numbers its own polygons; ref 0 means nothing was found. The infinite default distance lets the
// first real candidate win a comparison.
struct Placed {
    std::shared_ptr<NavMeshData> data;
    dtPolyRef ref = 0;
    Vector3 point;
    float distance = std::numeric_limits<float>::infinity();
};

bool Finite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// Only bit 0 of areaMask matters. Include flag 1 matches the flag BuildNavMeshData puts on
// walkable polygons.
dtQueryFilter WalkableFilter(int areaMask) {
    dtQueryFilter filter;
    filter.setIncludeFlags(1);
    filter.setExcludeFlags(0);
    // Built meshes only have area 0.
    if ((areaMask & 1) == 0) filter.setIncludeFlags(0);
    return filter;
}

// extents are half sizes of a box around point, not a radius, so the caller must check distance if
// it needs a round limit.
Placed Nearest(const std::shared_ptr<NavMeshData>& data, Vector3 point, Vector3 extents, const dtQueryFilter& filter) {
    Placed placed;
    const float centre[3] = {point.x, point.y, point.z};
    const float half[3] = {extents.x, extents.y, extents.z};
    float nearest[3];
    dtPolyRef ref = 0;
    // Success with ref 0 means nothing was near.
    if (dtStatusFailed(data->query->findNearestPoly(centre, half, &filter, &ref, nearest)) || ref == 0) return placed;
    placed.data = data;
    placed.ref = ref;
    placed.point = {nearest[0], nearest[1], nearest[2]};
    placed.distance = Vector3::Distance(point, placed.point);
    return placed;
}

}  // namespace

bool NavMesh::SamplePosition(Vector3 sourcePosition, NavMeshHit& hit, float maxDistance, int areaMask) {
    hit = NavMeshHit{};
    // Written as a negated >= so that a NaN distance is rejected along with negative ones.
    if (!Finite(sourcePosition) || !(maxDistance >= 0)) return false;
    // Keeps the search box finite even when the caller passes infinity.
    maxDistance = std::min(maxDistance, 1e5f);
    dtQueryFilter filter = WalkableFilter(areaMask);
    Placed best;
    for (auto& data : LoadedNavMeshes()) {
        Placed p = Nearest(data, sourcePosition, {maxDistance, maxDistance, maxDistance}, filter);
        // The box reaches further than the sphere: with maxDistance 2, an offset of (2, 0, 2) lies
        // inside the box but 2.83 away. The strict < keeps the earlier mesh on a tie.
        if (p.ref && p.distance <= maxDistance && p.distance < best.distance) best = p;
    }
    if (!best.ref) {
        hit.position = Vector3::positiveInfinity();
        hit.distance = std::numeric_limits<float>::infinity();
        return false;
    }
    hit.position = best.point;
    hit.normal = Vector3::up();
    hit.distance = best.distance;
    hit.mask = 1;
    hit.hit = true;
    return true;
}

bool NavMesh::CalculatePath(Vector3 sourcePosition, Vector3 targetPosition, int areaMask, NavMeshPath& path) {
    // Clearing first means each failing return below leaves the path empty and PathInvalid.
    path.ClearCorners();
    if (!Finite(sourcePosition) || !Finite(targetPosition)) return false;
    dtQueryFilter filter = WalkableFilter(areaMask);
    Placed start;
    for (auto& data : LoadedNavMeshes()) {
        Vector3 extents(data->searchRadius, data->searchHeight, data->searchRadius);
        Placed p = Nearest(data, sourcePosition, extents, filter);
        if (p.ref && p.distance < start.distance) start = p;
    }
    if (!start.ref) return false;
    // Surfaces are not linked to each other: the path stays on the start's mesh.
    const auto& data = start.data;
    Placed end = Nearest(data, targetPosition, Vector3(data->searchRadius, data->searchHeight, data->searchRadius), filter);
    if (!end.ref) return false;

    const float startPos[3] = {start.point.x, start.point.y, start.point.z};
    float endPos[3] = {end.point.x, end.point.y, end.point.z};
    dtPolyRef polys[kMaxPathPolys];
    int polyCount = 0;
    dtStatus status = data->query->findPath(start.ref, end.ref, startPos, endPos, &filter, polys, &polyCount, kMaxPathPolys);
    if (dtStatusFailed(status) || polyCount == 0) return false;
    // The polygon comparison also catches a corridor that stopped short of the goal.
    bool partial = dtStatusDetail(status, DT_PARTIAL_RESULT) || polys[polyCount - 1] != end.ref;
    if (partial) {
        float closest[3];
        if (dtStatusFailed(data->query->closestPointOnPoly(polys[polyCount - 1], endPos, closest, nullptr))) return false;
        // The goal must lie in the last corridor polygon before straightening, so it moves to the
        // closest point there.
        for (int k = 0; k < 3; ++k) endPos[k] = closest[k];
    }
    float corners[kMaxCorners * 3];
    unsigned char flags[kMaxCorners];
    dtPolyRef cornerPolys[kMaxCorners];
    int cornerCount = 0;
    if (dtStatusFailed(data->query->findStraightPath(startPos, endPos, polys, polyCount, corners, flags, cornerPolys,
                                                     &cornerCount, kMaxCorners)) ||
        cornerCount == 0)
        return false;
    path.corners.reserve(static_cast<size_t>(cornerCount));
    // Corners are packed as x, y, z triples: corner 2 starts at index 6.
    for (int i = 0; i < cornerCount; ++i) path.corners.push_back({corners[i * 3], corners[i * 3 + 1], corners[i * 3 + 2]});
    path.status = partial ? NavMeshPathStatus::PathPartial : NavMeshPathStatus::PathComplete;
    return true;
}

}  // namespace engine
