/*
 * Turns a set of triangles and a plane into a line mesh. Construction copies the corner points, so
 * later changes to the mesh do not reach the cutter. A cut maps the world plane into the mesh's
 * space, lets each triangle add its edges to one set, then welds that set into distinct vertices
 * and index pairs. The edge set, the vertex map and the result arrays are members that the next
 * cut overwrites, so copy a result that has to last.
 */
#include "carving/slicing/SliceCutter.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"

#include <vector>

namespace game::SliceCutting {

SliceCutter::SliceCutter(std::span<const engine::Vector3> vertices, std::span<const std::int32_t> triangles) {
    if (vertices.empty() || triangles.empty()) return;
    _hasSource = true;
    bool skipped = false;
    const auto count = static_cast<std::int64_t>(vertices.size());
    // An incomplete last triple is ignored: with 7 indices t takes 0 and 3, and the seventh index
    // is never read.
    for (std::size_t t = 0; t + 2 < triangles.size(); t += 3) {
        const std::int32_t a = triangles[t];
        const std::int32_t b = triangles[t + 1];
        const std::int32_t c = triangles[t + 2];
        if (a < 0 || b < 0 || c < 0 || a >= count || b >= count || c >= count) {
            skipped = true;
            continue;
        }
        _triangles.emplace_back(vertices[static_cast<std::size_t>(a)], vertices[static_cast<std::size_t>(b)],
                                vertices[static_cast<std::size_t>(c)]);
    }
    if (skipped) engine::Log::Warning("SliceCutter: triangles with indices outside the mesh were skipped.");
}

SliceCutter::SliceCutter(engine::Transform* sourceTransform, const engine::Mesh* sourceMesh) {
    if (!sourceTransform) return;
    if (!sourceMesh)
        if (const engine::MeshFilter* filter = sourceTransform->GetComponent<engine::MeshFilter>())
            sourceMesh = filter->sharedMesh().get();
    if (!sourceMesh) return;
    const std::vector<int> triangles = sourceMesh->triangles();
    *this = SliceCutter(sourceMesh->vertices(), triangles);
    // Set after the assignment above, which replaces the whole object and would reset both fields.
    _sourceTransform = sourceTransform;
    _hasTransform = true;
}

engine::Plane SliceCutter::ToLocalPlane(const engine::Plane& worldPlane, const engine::Transform& source) {
    // The plane's point nearest the origin, for a unit normal: normal (0,1,0) with distance -2
    // gives (0,2,0).
    const engine::Vector3 worldPoint = worldPlane.normal * -worldPlane.distance;
    // With a local-to-world scale of (2,1,1), the world normal (1,1,0) becomes (2,1,0), matching
    // the local plane 2x + y = 0.
    const engine::Vector3 localNormal = source.localToWorldMatrix().transpose().MultiplyVector(worldPlane.normal);
    return engine::Plane(localNormal, source.InverseTransformPoint(worldPoint));
}

const LineMesh& SliceCutter::ClipAlongPlane(engine::Vector3 planeForward, engine::Vector3 planePosition,
                                            bool onlyClipLine) {
    return ClipAlongPlane(engine::Plane(planeForward, planePosition), onlyClipLine);
}

const LineMesh& SliceCutter::ClipAlongPlane(const engine::Plane& worldPlane, bool onlyClipLine) {
    if (!_hasTransform) return ClipLocal(worldPlane, onlyClipLine);
    const engine::Transform* source = _sourceTransform.Get();
    // The edge set is emptied too, so edges() and Mesh() agree with the empty result instead of
    // showing the previous cut.
    if (!source) {
        _edges.Clear();
        _vertIndex.clear();
        _mesh.vertices.clear();
        _mesh.lineIndices.clear();
        return _mesh;
    }
    return ClipLocal(ToLocalPlane(worldPlane, *source), onlyClipLine);
}

const LineMesh& SliceCutter::ClipLocal(const engine::Plane& localPlane, bool onlyClipLine) {
    _edges.Clear();
    for (const Triangle& triangle : _triangles) triangle.Clip(localPlane, _edges, onlyClipLine);

    _mesh.vertices.clear();
    _vertIndex.clear();
    _mesh.lineIndices.resize(2 * _edges.size());
    // The next free index is offered and kept only if the point is new. Edges A-B and B-C give
    // vertices A, B, C and indices 0, 1, 1, 2. Points are matched exactly, so two that differ by
    // rounding stay separate vertices.
    const auto indexOf = [&](engine::Vector3 p) {
        const auto [it, added] = _vertIndex.try_emplace(p, static_cast<std::int32_t>(_mesh.vertices.size()));
        if (added) _mesh.vertices.push_back(p);
        return it->second;
    };
    std::size_t e = 0;
    for (const Edge& edge : _edges.edges()) {
        _mesh.lineIndices[2 * e] = indexOf(edge.P0);
        _mesh.lineIndices[2 * e + 1] = indexOf(edge.P1);
        ++e;
    }
    return _mesh;
}

}  // namespace game::SliceCutting
