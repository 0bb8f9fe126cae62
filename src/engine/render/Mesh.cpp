/*
 * Edits and merges the vertex streams and per-sub-mesh index lists of a mesh. Indices are checked
 * against the vertices present at that moment, so vertices must be set before indices. The mesh
 * keeps at least one sub-mesh at all times, and each change to its geometry raises the version
 * that colliders and renderers watch. Bounds come from all vertices, used by an index or not, and
 * are refreshed when indices are set or meshes are combined.
 */
#include "engine/render/Mesh.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <string>

namespace engine {

void Mesh::set_subMeshCount(int count) {
    _subMeshes.resize(static_cast<size_t>(std::max(1, count)));
    MarkChanged();
}

const std::vector<int>& Mesh::GetIndices(int subMesh) const {
    // A static empty list gives the returned reference something that outlives the call.
    static const std::vector<int> none;
    if (subMesh < 0 || subMesh >= subMeshCount()) return none;
    return _subMeshes[static_cast<size_t>(subMesh)].indices;
}

void Mesh::SetIndices(std::vector<int> indices, MeshTopology topology, int subMesh) {
    if (subMesh < 0) return;
    // The whole list is checked before anything is stored, so one bad index leaves the sub-mesh as
    // it was.
    for (int index : indices) {
        if (index < 0 || index >= vertexCount()) {
            Log::Error("Mesh '" + name + "': an index is out of the vertex range; indices left unchanged", this);
            return;
        }
    }
    // The format is only ever raised here, so a UInt32 chosen by the caller survives on a small
    // mesh.
    if (vertexCount() > 65535) _indexFormat = IndexFormat::UInt32;
    // Setting sub-mesh 3 on a mesh with one grows it to four; those in between are empty triangle
    // lists.
    if (subMesh >= subMeshCount()) _subMeshes.resize(static_cast<size_t>(subMesh) + 1);
    _subMeshes[static_cast<size_t>(subMesh)] = {std::move(indices), topology};
    RecalculateBounds();
    MarkChanged();
}

MeshTopology Mesh::GetTopology(int subMesh) const {
    if (subMesh < 0 || subMesh >= subMeshCount()) return MeshTopology::Triangles;
    return _subMeshes[static_cast<size_t>(subMesh)].topology;
}

std::vector<int> Mesh::triangles() const {
    std::vector<int> all;
    for (auto& s : _subMeshes)
        if (s.topology == MeshTopology::Triangles) all.insert(all.end(), s.indices.begin(), s.indices.end());
    return all;
}

// SetVertices does not call this, so after moving vertices without setting indices again the
// caller must, or the old box remains.
void Mesh::RecalculateBounds() {
    MarkChanged();  // what was culled by the old box is placed again
    if (_vertices.empty()) {
        _bounds = Bounds();
        return;
    }
    // Starting from a real vertex keeps the origin out of the box when the mesh lies away from it.
    Vector3 lo = _vertices.front(), hi = _vertices.front();
    for (auto& v : _vertices) {
        lo = Vector3::Min(lo, v);
        hi = Vector3::Max(hi, v);
    }
    _bounds.SetMinMax(lo, hi);
}

// Each triangle adds its normal to its three corners and the sums are normalised at the end, which
// smooths shared vertices. Vertices duplicated along an edge are separate entries and keep a hard
// edge.
void Mesh::RecalculateNormals() {
    _normals.assign(_vertices.size(), Vector3::zero());
    for (auto& s : _subMeshes) {
        if (s.topology != MeshTopology::Triangles) continue;
        for (size_t i = 0; i + 2 < s.indices.size(); i += 3) {
            auto a = static_cast<size_t>(s.indices[i]), b = static_cast<size_t>(s.indices[i + 1]),
                 c = static_cast<size_t>(s.indices[i + 2]);
            // Clockwise winding faces the viewer in a left-handed system.
            Vector3 n = Vector3::Cross(_vertices[b] - _vertices[a], _vertices[c] - _vertices[a]);
            _normals[a] = _normals[a] + n;
            _normals[b] = _normals[b] + n;
            _normals[c] = _normals[c] + n;
        }
    }
    for (auto& n : _normals) n = n.normalized();
    MarkChanged();
}

void Mesh::Clear() {
    _vertices.clear();
    _normals.clear();
    _uv.clear();
    _colors.clear();
    _tangents.clear();
    // One empty sub-mesh remains so that sub-mesh 0 stays valid. Name and index format are kept.
    _subMeshes.assign(1, SubMesh{});
    _bounds = Bounds();
    MarkChanged();
}

// Everything is built in local lists and moved in at the end, so this mesh may itself be one of
// the sources.
void Mesh::CombineMeshes(const std::vector<CombineInstance>& combine, bool mergeSubMeshes, bool useMatrices) {
    // A stream is produced if any source has it. Sources lacking it are padded with defaults
    // below, so each stream ends up either empty or as long as the vertex list.
    bool anyNormals = false, anyUv = false, anyColors = false, anyTangents = false;
    for (auto& entry : combine) {
        if (!entry.mesh) continue;
        anyNormals |= !entry.mesh->normals().empty();
        anyUv |= !entry.mesh->uv().empty();
        anyColors |= !entry.mesh->colors().empty();
        anyTangents |= !entry.mesh->tangents().empty();
    }
    std::vector<Vector3> vertices, normals;
    std::vector<Vector2> uv;
    std::vector<Color> colors;
    std::vector<Vector4> tangents;
    std::vector<SubMesh> subMeshes;
    for (auto& entry : combine) {
        const Mesh* source = entry.mesh.get();
        if (!source) continue;
        if (entry.subMeshIndex < 0 || entry.subMeshIndex >= source->subMeshCount()) {
            Log::Error("Mesh.CombineMeshes: sub-mesh " + std::to_string(entry.subMeshIndex) + " of '" + source->name +
                           "' does not exist; entry skipped",
                       this);
            continue;
        }
        // Source indices count from that source's own first vertex. If 4 vertices are already in
        // place, its index 2 becomes 6.
        const int base = static_cast<int>(vertices.size());
        const Matrix4x4& m = entry.transform;
        // Normals need the inverse transpose to stay perpendicular under uneven scale: with x
        // scaled by 2, direction (1,1,0) becomes (0.5,1,0) before normalising. Tangents lie in the
        // surface and use the matrix itself.
        const Matrix4x4 normalMatrix = m.inverse().transpose();
        const size_t n = source->_vertices.size();
        for (size_t i = 0; i < n; ++i) {
            vertices.push_back(useMatrices ? m.MultiplyPoint3x4(source->_vertices[i]) : source->_vertices[i]);
            if (anyNormals) {
                Vector3 normal = i < source->_normals.size() ? source->_normals[i] : Vector3::zero();
                normals.push_back(useMatrices ? normalMatrix.MultiplyVector(normal).normalized() : normal);
            }
            if (anyUv) uv.push_back(i < source->_uv.size() ? source->_uv[i] : Vector2());
            if (anyColors) colors.push_back(i < source->_colors.size() ? source->_colors[i] : Color::white());
            if (anyTangents) {
                Vector4 t = i < source->_tangents.size() ? source->_tangents[i] : Vector4(1, 0, 0, 1);
                if (useMatrices) {
                    Vector3 d = m.MultiplyVector(Vector3(t.x, t.y, t.z)).normalized();
                    t = Vector4(d.x, d.y, d.z, t.w);
                }
                tangents.push_back(t);
            }
        }
        const SubMesh& sub = source->_subMeshes[static_cast<size_t>(entry.subMeshIndex)];
        std::vector<int> indices;
        indices.reserve(sub.indices.size());
        for (int index : sub.indices) indices.push_back(index + base);
        // A negative determinant means the matrix mirrors. Swapping two corners turns 0,1,2 into
        // 0,2,1 and restores the facing side.
        if (useMatrices && sub.topology == MeshTopology::Triangles && m.determinant() < 0)
            for (size_t i = 0; i + 2 < indices.size(); i += 3) std::swap(indices[i + 1], indices[i + 2]);
        if (mergeSubMeshes && !subMeshes.empty()) {
            auto& target = subMeshes.front().indices;
            target.insert(target.end(), indices.begin(), indices.end());
        } else {
            subMeshes.push_back({std::move(indices), sub.topology});
        }
    }
    // With no usable entry the result is an empty mesh that still has its one sub-mesh.
    if (subMeshes.empty()) subMeshes.push_back(SubMesh{});
    _vertices = std::move(vertices);
    _normals = std::move(normals);
    _uv = std::move(uv);
    _colors = std::move(colors);
    _tangents = std::move(tangents);
    _subMeshes = std::move(subMeshes);
    _indexFormat = _vertices.size() > 65535 ? IndexFormat::UInt32 : _indexFormat;
    RecalculateBounds();
    MarkChanged();
}

}  // namespace engine
