#pragma once

#include "carving/CarveType.h"
#include "carving/CarverShape.h"
#include "carving/ICarver.h"
#include "carving/TouchLineOverlapCheck.h"
#include "core/TavikBehavior.h"
#include "engine/core/Input.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

namespace engine {
class Camera;
}

namespace game {

// Follows the player's touch while the game is playing: a circle where the touch begins, then
// a capsule from the last carved point to the finger each time the finger has moved strictly
// farther than distanceThreshold. The finger is projected onto the world plane z = 0 (for a
// camera looking along +z) by the main camera.
class TouchCarver : public TavikBehavior, public ICarver {
public:
    using TouchLineOverlapCheck = game::TouchLineOverlapCheck;

    CarveType clipType = CarveType::Substract;
    float diameter = 1;
    int segmentCount = 20;
    float distanceThreshold = 0.05f;

    float radius() const { return diameter * 0.5f; }

    // Bound to the game data's touch-began and touch-moved events for the carver's life.
    void OnTouchDown();
    void OnTouchMoved();
    // Circle at center; capsule from begin to end with segmentCount + 2 points.
    bool Build(engine::Vector2 center);
    bool Build(engine::Vector2 begin, engine::Vector2 end);

    // By touch phase: the circle's box after a touch-down, the stroke segment's box grown by
    // the radius after a move, all zero otherwise.
    CarveBounds GetBounds() const override;
    CarvablePolygon GetVertices() const override { return _shape.vertices; }
    const MeshGeometry& GetMesh() const override { return _shape.mesh; }

    engine::TouchPhase touchPhase() const { return _touchPhase; }
    engine::Vector2 currentTouchPoint() const { return _currentTouchPoint; }
    engine::Vector2 previousTouchPoint() const { return _previousTouchPoint; }

    void OnCreate() override;

private:
    // Playing, a touch down and a camera to project it with; takes a new main camera when the
    // one taken at creation is gone.
    bool CanTrack();
    engine::Vector2 FingerPosition() const;

    engine::Vector2 _currentTouchPoint;
    engine::Vector2 _previousTouchPoint;
    engine::TouchPhase _touchPhase = engine::TouchPhase::Began;
    TouchLineOverlapCheck _touchLine;
    engine::Ref<engine::Camera> _mainCamera;
    float _cameraZPos = 0;
    bool _cameraMissingLogged = false;
    CarverShape _shape;
};

}  // namespace game
