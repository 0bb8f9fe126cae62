#include "engine/render/Mesh.h"

#include "engine/core/Log.h"

#include <algorithm>

namespace engine {

void Mesh::set_subMeshCount(int count) {
    _subMeshes.resize(static_cast<size_t>(std::max(1, count)));
    MarkChanged();
}

const std::vector<int>& Mesh::GetIndices(int subMesh) const {
    static const std::vector<int> none;
    if (subMesh < 0 || subMesh >= subMeshCount()) return none;
    return _subMeshes[static_cast<size_t>(subMesh)].indices;
}

void Mesh::SetIndices(std::vector<int> indices, MeshTopology topology, int subMesh) {
    if (subMesh < 0) return;
    for (int index : indices) {
        if (index < 0 || index >= vertexCount()) {
            Log::Error("Mesh '" + name + "': an index is out of the vertex range; indices left unchanged", this);
            return;
        }
    }
    if (vertexCount() > 65535) _indexFormat = IndexFormat::UInt32;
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

void Mesh::RecalculateBounds() {
    if (_vertices.empty()) {
        _bounds = Bounds();
        return;
    }
    Vector3 lo = _vertices.front(), hi = _vertices.front();
    for (auto& v : _vertices) {
        lo = Vector3::Min(lo, v);
        hi = Vector3::Max(hi, v);
    }
    _bounds.SetMinMax(lo, hi);
}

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
    _subMeshes.assign(1, SubMesh{});
    _bounds = Bounds();
    MarkChanged();
}

}  // namespace engine
