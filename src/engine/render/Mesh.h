#pragma once

#include "engine/core/Object.h"
#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

#include "engine/render/CombineInstance.h"

#include <cstdint>
#include <vector>

namespace engine {

enum class MeshTopology { Triangles, Lines };
enum class IndexFormat { UInt16, UInt32 };

// A mesh built at run time. Shared between filters, renderers and colliders through
// std::shared_ptr; its identity (name, instance id) comes from Object.
class Mesh : public Object {
public:
    Mesh() : Object("Mesh") {}
    explicit Mesh(std::string meshName) : Object(std::move(meshName)) {}

    const std::vector<Vector3>& vertices() const { return _vertices; }
    void SetVertices(std::vector<Vector3> vertices) {
        _vertices = std::move(vertices);
        MarkChanged();
    }
    const std::vector<Vector3>& normals() const { return _normals; }
    void SetNormals(std::vector<Vector3> normals) {
        _normals = std::move(normals);
        MarkChanged();
    }
    const std::vector<Vector2>& uv() const { return _uv; }
    void SetUVs(std::vector<Vector2> uv) {
        _uv = std::move(uv);
        MarkChanged();
    }
    const std::vector<Color>& colors() const { return _colors; }
    void SetColors(std::vector<Color> colors) {
        _colors = std::move(colors);
        MarkChanged();
    }
    // xyz: tangent direction, w: bitangent sign.
    const std::vector<Vector4>& tangents() const { return _tangents; }
    void SetTangents(std::vector<Vector4> tangents) {
        _tangents = std::move(tangents);
        MarkChanged();
    }

    int subMeshCount() const { return static_cast<int>(_subMeshes.size()); }
    void set_subMeshCount(int count);
    // Indices of one sub-mesh; out-of-range sub-meshes give an empty list.
    const std::vector<int>& GetIndices(int subMesh = 0) const;
    void SetIndices(std::vector<int> indices, MeshTopology topology, int subMesh = 0);
    void SetTriangles(std::vector<int> triangles, int subMesh = 0) {
        SetIndices(std::move(triangles), MeshTopology::Triangles, subMesh);
    }
    MeshTopology GetTopology(int subMesh = 0) const;
    // Every sub-mesh's triangles, in order.
    std::vector<int> triangles() const;

    IndexFormat indexFormat() const { return _indexFormat; }
    void set_indexFormat(IndexFormat format) { _indexFormat = format; }

    const Bounds& bounds() const { return _bounds; }
    void RecalculateBounds();
    void RecalculateNormals();
    void Clear();
    int vertexCount() const { return static_cast<int>(_vertices.size()); }
    int GetIndexCount(int subMesh = 0) const { return static_cast<int>(GetIndices(subMesh).size()); }

    // Replaces the contents with the given meshes' sub-meshes. Every vertex of each source is
    // copied (transformed by its matrix when useMatrices); with mergeSubMeshes all indices go into
    // one sub-mesh, otherwise each entry becomes one sub-mesh, in order. A mirroring matrix
    // reverses the triangles' winding so faces keep their side.
    void CombineMeshes(const std::vector<CombineInstance>& combine, bool mergeSubMeshes = true,
                       bool useMatrices = true);

    // A hint that the mesh is rebuilt often; the headless backend only records it.
    void MarkDynamic() { _dynamic = true; }
    bool isDynamic() const { return _dynamic; }

    // Bumped on every change, so colliders and renderers know to rebuild.
    uint64_t version() const { return _version; }
    void MarkChanged() { ++_version; }

private:
    struct SubMesh {
        std::vector<int> indices;
        MeshTopology topology = MeshTopology::Triangles;
    };
    std::vector<Vector3> _vertices;
    std::vector<Vector3> _normals;
    std::vector<Vector2> _uv;
    std::vector<Color> _colors;
    std::vector<Vector4> _tangents;
    std::vector<SubMesh> _subMeshes{SubMesh{}};
    IndexFormat _indexFormat = IndexFormat::UInt16;
    Bounds _bounds;
    uint64_t _version = 0;
    bool _dynamic = false;
};

}  // namespace engine
