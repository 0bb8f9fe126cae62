/*
 * Narrows one range of ray parameters against the box's three slabs in turn; the ray hits if some
 * of that range is left and not all of it is negative.
 */
#include "engine/math/Bounds.h"

namespace engine {

bool Bounds::IntersectRay(const Ray& ray, float& distance) const {
    const Vector3 lo = min();
    const Vector3 hi = max();
    const Vector3 dir = ray.direction();
    float tMin = Mathf::NegativeInfinity;
    float tMax = Mathf::Infinity;
    for (int axis = 0; axis < 3; ++axis) {
        const float o = ray.origin[axis];
        const float d = dir[axis];
        if (Mathf::Abs(d) < 1e-12f) {
            // Parallel to this slab: must start inside it.
            if (o < lo[axis] || o > hi[axis]) return false;
            continue;
        }
        // With lo 1, hi 3, origin 5 and d -1 this gives 4 and 2, swapped to 2..4.
        float t0 = (lo[axis] - o) / d;
        float t1 = (hi[axis] - o) / d;
        if (t0 > t1) {
            const float tmp = t0;
            t0 = t1;
            t1 = tmp;
        }
        tMin = Mathf::Max(tMin, t0);
        tMax = Mathf::Min(tMax, t1);
        if (tMin > tMax) return false;
    }
    if (tMax < 0.0f) return false;  // the box is behind the ray
    // Infinite when every axis was skipped, as for a zero direction.
    distance = std::isfinite(tMin) ? tMin : 0.0f;
    return true;
}

}  // namespace engine
