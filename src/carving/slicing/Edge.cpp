/*
 * Provides the segment type for slicing: ordering its ends, cutting it at a plane, and comparing
 * and hashing it. The constructor's ordering supports the rest, since equality and the hash
 * compare P0 with P0 and P1 with P1.
 */
#include "carving/slicing/Edge.h"

#include "carving/PointBounds.h"
#include "engine/math/Ray.h"

#include <functional>

namespace game::SliceCutting {
namespace {

bool Less(engine::Vector3 a, engine::Vector3 b) {
    if (a.x != b.x) return a.x < b.x;
    if (a.y != b.y) return a.y < b.y;
    return a.z < b.z;
}

std::size_t PointHash(engine::Vector3 v) {
    const std::hash<float> h;
    return h(v.x) ^ (h(v.y) << 2) ^ (h(v.z) >> 2);
}

}  // namespace

Edge::Edge(engine::Vector3 a, engine::Vector3 b) : P0(Less(b, a) ? b : a), P1(Less(b, a) ? a : b) {}

Edge Edge::Clip(const engine::Plane& plane, engine::Vector3& midPoint) const {
    const engine::Vector3 d = dir();
    // The ray always runs against the normal, so start + run is the end to keep. For the plane z =
    // 0 facing +z, an edge from z = -1 to 2 starts at 2, hits at 0 and returns -1 to 0.
    const bool towardPositive = engine::Vector3::Dot(d, plane.normal) > 0.0f;
    const engine::Vector3 start = towardPositive ? P1 : P0;
    const engine::Vector3 run = towardPositive ? -d : d;
    const engine::Ray ray(start, run);
    float t = 0.0f;
    if (plane.Raycast(ray, t)) {
        midPoint = ray.GetPoint(t);
        return Edge(start + run, midPoint);
    }
    midPoint = engine::Vector3{0, 0, 0};
    return *this;
}

bool Edge::IsOnEdge(engine::Vector3 p) const {
    const engine::Vector3 d = dir();
    const float lengthSquared = d.sqrMagnitude();
    // A zero-length edge would divide by zero below, so only its exact point counts.
    if (lengthSquared == 0.0f) return Identical(p, P0);
    const float t = engine::Vector3::Dot(p - P0, d) / lengthSquared;
    return t >= 0.0f && t <= 1.0f;
}

bool operator==(const Edge& a, const Edge& b) {
    return (a.P0 - b.P0).sqrMagnitude() < 1e-10f && (a.P1 - b.P1).sqrMagnitude() < 1e-10f;
}

std::size_t EdgeHash::operator()(const Edge& edge) const { return PointHash(edge.P0) ^ (PointHash(edge.P1) << 5); }

}  // namespace game::SliceCutting
