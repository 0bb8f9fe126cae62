#pragma once

#include "carving/CarveExecution.h"
#include "carving/CarveType.h"
#include "carving/CarverShape.h"
#include "carving/ICarver.h"
#include "core/TavikBehavior.h"
#include "engine/math/Vector3.h"

namespace game {

// Carves a flat circle at its object's x-y: once before its first frame, whenever it has moved
// distanceThreshold or more, or only through Carve.
class SphereCarver : public TavikBehavior, public ICarver {
public:
    CarveType clipType = CarveType::Substract;
    CarveExecution carveExecution = CarveExecution::Start;
    float distanceThreshold = 0.05f;
    float diameter = 1;
    int segmentCount = 20;

    float radius() const { return diameter * 0.5f; }

    // At the object's position. A shape that cannot be built (logged) carves nothing.
    void Carve();
    // At the x and y of position; where Move mode measures from does not change.
    void Carve(engine::Vector3 position);
    // The circle at center, clockwise from straight below it.
    bool Build(engine::Vector2 center);

    CarveBounds GetBounds() const override { return _shape.Bounds(); }
    CarvablePolygon GetVertices() const override { return _shape.vertices; }
    const MeshGeometry& GetMesh() const override { return _shape.mesh; }

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    engine::Vector3 _position;
    CarverShape _shape;
};

}  // namespace game
