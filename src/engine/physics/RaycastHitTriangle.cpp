/*
 * Finds which triangle of a mesh collider the hit point lies on by walking the shared mesh's
 * triangles in world space. The face nearest the point that also contains it wins, and its index,
 * corner weights and blended texture coordinate fill the result. When nothing matches, the result
 * stays as default-constructed.
 */
#include "engine/core/Transform.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Mesh.h"

#include <cmath>

namespace engine {

namespace {

// Off a triangle's plane or outside its edges by more than this, a point is not on it.
constexpr float kOnTriangle = 1e-3f;

}  // namespace

RaycastHitTriangle RaycastHit::triangle() const {
    RaycastHitTriangle found;
    const auto* mesh = dynamic_cast<const MeshCollider*>(collider());
    // A null collider also leaves here, since dynamic_cast of null gives null.
    if (!mesh || !mesh->sharedMesh) return found;
    const Mesh& shape = *mesh->sharedMesh;
    const std::vector<Vector3>& vertices = shape.vertices();
    const std::vector<Vector2>& uv = shape.uv();
    const std::vector<int> triangles = shape.triangles();
    const Transform* t = mesh->transform();
    const auto n = static_cast<int>(vertices.size());
    float nearest = kOnTriangle;
    for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const int ia = triangles[i], ib = triangles[i + 1], ic = triangles[i + 2];
        if (ia < 0 || ib < 0 || ic < 0 || ia >= n || ib >= n || ic >= n) continue;
        const Vector3 a = t->TransformPoint(vertices[static_cast<size_t>(ia)]);
        const Vector3 b = t->TransformPoint(vertices[static_cast<size_t>(ib)]);
        const Vector3 c = t->TransformPoint(vertices[static_cast<size_t>(ic)]);
        const Vector3 ab = b - a, ac = c - a, ap = point - a;
        const Vector3 normal = Vector3::Cross(ab, ac);
        const float area2 = normal.sqrMagnitude();
        // Negated so that a NaN area is skipped along with a zero one; the divisions below need
        // area2 above zero.
        if (!(area2 > 0)) continue;
        const float off = std::abs(Vector3::Dot(ap, normal)) / std::sqrt(area2);
        if (!(off <= nearest)) continue;
        // Weights of b and c from the sub-triangle areas, signed by the face's normal.
        const float wb = Vector3::Dot(Vector3::Cross(ap, ac), normal) / area2;
        // With a = (0, 0, 0), b = (1, 0, 0), c = (0, 1, 0) and the point at (0.25, 0.5, 0), wb is
        // 0.25, wc 0.5 and wa 0.25.
        const float wc = Vector3::Dot(Vector3::Cross(ab, ap), normal) / area2;
        const float wa = 1 - wb - wc;
        if (wa < -kOnTriangle || wb < -kOnTriangle || wc < -kOnTriangle) continue;
        // Tightens the limit for the triangles still to come; on a tie the later one replaces the
        // earlier.
        nearest = off;
        found.triangleIndex = static_cast<int>(i / 3);
        found.barycentricCoordinate = Vector3(wa, wb, wc);
        found.textureCoord = uv.size() == vertices.size()
                                 ? uv[static_cast<size_t>(ia)] * wa + uv[static_cast<size_t>(ib)] * wb +
                                       uv[static_cast<size_t>(ic)] * wc
                                 : Vector2();
    }
    return found;
}

}  // namespace engine
