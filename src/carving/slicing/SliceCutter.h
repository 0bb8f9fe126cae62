#pragma once

#include "engine/math/Vector3.h"
#include "carving/slicing/EdgeSet.h"
#include "engine/math/Plane.h"
#include "carving/slicing/Triangle.h"
#include "engine/core/Ref.h"

#include <cstdint>
#include <map>
#include <span>
#include <tuple>
#include <vector>

namespace engine {
class Mesh;
class Transform;
}  // namespace engine

namespace game::SliceCutting {

// The result of a cut as line-mesh arrays: distinct end points and two indices per edge.
struct LineMesh {
    std::vector<engine::Vector3> vertices;
    std::vector<std::int32_t> lineIndices;
};

// Cuts a triangle mesh with a plane. The triangles are a snapshot in the mesh's own space taken
// at construction; world planes are mapped into that space through the source transform.
class SliceCutter {
public:
    SliceCutter() = default;
    // Arrays already in the space the planes are given in. Triangles whose indices fall outside
    // vertices are skipped (logged once).
    SliceCutter(std::span<const engine::Vector3> vertices, std::span<const std::int32_t> triangles);
    // The source object's mesh: sourceMesh, else the shared mesh of its mesh filter. Without
    // either the cutter has no source and every cut is empty.
    SliceCutter(engine::Transform* sourceTransform, const engine::Mesh* sourceMesh);

    bool hasSource() const { return _hasSource; }

    // Cuts with the world plane through planePosition with normal planeForward.
    const LineMesh& ClipAlongPlane(engine::Vector3 planeForward, engine::Vector3 planePosition, bool onlyClipLine);
    // Cuts with a world plane. A cutter built from arrays takes it as it is; one whose source
    // object is gone gives an empty result.
    const LineMesh& ClipAlongPlane(const engine::Plane& worldPlane, bool onlyClipLine);
    // The world plane in the source's local space. The normal goes through the transpose of the
    // local-to-world matrix, which keeps the plane exact under non-uniform scale.
    static engine::Plane ToLocalPlane(const engine::Plane& worldPlane, const engine::Transform& source);

    // localPlane is in the mesh's space, with a unit normal. The returned arrays are reused by every cut.
    const LineMesh& ClipLocal(const engine::Plane& localPlane, bool onlyClipLine);

    const LineMesh& Mesh() const { return _mesh; }
    const std::vector<Triangle>& triangles() const { return _triangles; }
    const EdgeSet& edges() const { return _edges; }

private:
    struct ExactLess {
        bool operator()(engine::Vector3 a, engine::Vector3 b) const { return std::tie(a.x, a.y, a.z) < std::tie(b.x, b.y, b.z); }
    };

    bool _hasSource = false;
    bool _hasTransform = false;
    engine::Ref<engine::Transform> _sourceTransform;
    std::vector<Triangle> _triangles;
    EdgeSet _edges;
    LineMesh _mesh;
    std::map<engine::Vector3, std::int32_t, ExactLess> _vertIndex;
};

}  // namespace game::SliceCutting
