#pragma once

#include "carving/CarveExecution.h"
#include "carving/CarveType.h"
#include "carving/ICarver.h"
#include "carving/MeshGeometry.h"
#include "carving/slicing/SliceCutter.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

#include <optional>

namespace engine {
class MeshFilter;
}

namespace game {

// Carves the cross-section of its object's mesh with the world plane of constant z through the
// object, scaled by scaleFactor while it carves: once before its first frame, whenever it has
// moved distanceThreshold or more, or only through Carve. The section is cut once, at the
// first carve, and follows the object's transform afterwards.
class MeshCarver : public engine::Behaviour, public ICarver {
public:
    CarveType carveType = CarveType::Substract;
    CarveExecution carveExecution = CarveExecution::Start;
    float distanceThreshold = 0.05f;
    float scaleFactor = 1;

    // Without a mesh filter, or when the section has fewer than three points, nothing is carved.
    void Carve();
    // The object's mesh in world coordinates with the current transform; false without a mesh.
    bool BuildMesh();
    // The outline from the cached section; false when it has fewer than three points.
    bool BuildSlicedMesh();

    // The object's bounds (collider, else renderer) scaled by scaleFactor about their centre,
    // grown to take in the outline so that no block under it is skipped.
    CarveBounds GetBounds() const override;
    CarvablePolygon GetVertices() const override { return _vertices; }
    // The whole world-space mesh: it decides which areas a carve reaches and is the brush.
    const MeshGeometry& GetMesh() const override { return _mesh; }

    void OnFirstFrame() override;
    void OnFrame() override;

private:
    engine::Ref<engine::MeshFilter> _meshFilter;
    MeshGeometry _mesh;
    bool _hasTriangles = false;
    CarvablePolygon _vertices;
    std::optional<SliceCutting::SliceCutter> _slicedMesh;
    bool _shortSectionLogged = false;
    engine::Vector3 _position;
    engine::Vector3 _initialScale = engine::Vector3::one();
};

}  // namespace game
