/*
 * Derives the six planes of a view volume from a combined matrix and tests boxes against them.
 */
#include "engine/render/GeometryUtility.h"

#include "engine/render/Camera.h"

namespace engine {

std::array<Plane, 6> GeometryUtility::CalculateFrustumPlanes(const Camera& camera) {
    return CalculateFrustumPlanes(camera.projectionMatrix() * camera.worldToCameraMatrix());
}

std::array<Plane, 6> GeometryUtility::CalculateFrustumPlanes(const Matrix4x4& m) {
    const Vector4 r0 = m.GetRow(0), r1 = m.GetRow(1), r2 = m.GetRow(2), r3 = m.GetRow(3);
    // A point is inside when -w <= x <= w, and likewise for y and z. Each bound is one sum or
    // difference of rows, positive on the inner side.
    const Vector4 rows[6] = {r3 + r0, r3 - r0, r3 + r1, r3 - r1, r3 + r2, r3 - r2};
    std::array<Plane, 6> planes;
    for (int i = 0; i < 6; ++i) {
        const Vector3 n(rows[i].x, rows[i].y, rows[i].z);
        // Dividing by the normal's length turns distances into world units.
        const float length = n.magnitude();
        planes[static_cast<size_t>(i)].normal = length > 0 ? n / length : Vector3::zero();
        planes[static_cast<size_t>(i)].distance = length > 0 ? rows[i].w / length : 0.0f;
    }
    return planes;
}

bool GeometryUtility::TestPlanesAABB(const std::array<Plane, 6>& planes, const Bounds& bounds) {
    for (const Plane& p : planes) {
        const Vector3 c = bounds.center, e = bounds.extents;
        // The box's half-size along the normal. For the normal (1, 0, 0), a centre at distance -3
        // with extent 2 gives -1 and is outside; at -1 it gives 1 and passes.
        const float reach = Mathf::Abs(p.normal.x) * e.x + Mathf::Abs(p.normal.y) * e.y + Mathf::Abs(p.normal.z) * e.z;
        if (p.GetDistanceToPoint(c) + reach < 0) return false;
    }
    return true;
}

}  // namespace engine
