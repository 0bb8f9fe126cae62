/*
 * Turns touch events into carved strokes. Creation takes the main camera and binds the two
 * handlers; each handler first asks CanTrack, then projects the finger into the world, builds a
 * circle or a capsule and passes the carver to CarvableArea. The phase and the two touch points
 * are shared state that GetBounds reads, so they must describe the current shape at the moment of
 * the carve.
 */
#include "carving/TouchCarver.h"

#include "carving/CarvableArea.h"
#include "core/GameData.h"
#include "core/TavikBool.h"
#include "core/TavikEvent.h"
#include "core/TavikVector2.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

#include <algorithm>

namespace game {

void TouchCarver::OnCreate() {
    if (engine::Camera* camera = engine::Camera::main()) {
        _mainCamera = camera;
        _cameraZPos = camera->transform()->position().z;
    } else {
        engine::Log::Warning("TouchCarver: no main camera; touches are ignored until there is one.", this);
        _cameraMissingLogged = true;
    }
    game::GameData* data = gameData();
    if (!data) {
        engine::Log::Warning("TouchCarver: no game data; it cannot follow touches.", this);
        return;
    }
    if (TavikEvent* began = data->onTouchBegan.Get())
        began->BindListener(TavikEvent::Callback(this, &TouchCarver::OnTouchDown));
    if (TavikEvent* moved = data->onTouchMoved.Get())
        moved->BindListener(TavikEvent::Callback(this, &TouchCarver::OnTouchMoved));
}

// A true result also guarantees the game data and the camera that FingerPosition uses without
// checking them, so it has to be called first.
bool TouchCarver::CanTrack() {
    const game::GameData* data = gameData();
    if (!data || !data->IsPlaying() || !TavikBool::ValueOf(data->touchDown)) return false;
    if (!_mainCamera) {
        engine::Camera* camera = engine::Camera::main();
        if (!camera) {
            if (!_cameraMissingLogged)
                engine::Log::Warning("TouchCarver: no main camera; touches are ignored until there is one.", this);
            _cameraMissingLogged = true;
            return false;
        }
        _mainCamera = camera;
        _cameraZPos = camera->transform()->position().z;
        // Cleared so that losing the camera again is logged once more.
        _cameraMissingLogged = false;
    }
    return true;
}

engine::Vector2 TouchCarver::FingerPosition() const {
    const engine::Vector2 screen = TavikVector2::ValueOf(gameData()->touchPositionScreen);
    // The third component is the depth in front of the camera: a camera at z = -10 gives 10, which
    // lands on z = 0.
    const engine::Vector3 world = _mainCamera->ScreenToWorldPoint(engine::Vector3{screen.x, screen.y, -_cameraZPos});
    return engine::Vector2(world.x, world.y);
}

void TouchCarver::OnTouchDown() {
    if (!CanTrack()) return;
    _touchPhase = engine::TouchPhase::Began;
    _currentTouchPoint = FingerPosition();
    if (Build(_currentTouchPoint)) CarvableArea::Carve(*this, clipType);
    _previousTouchPoint = _currentTouchPoint;
}

void TouchCarver::OnTouchMoved() {
    if (!CanTrack()) return;
    _touchPhase = engine::TouchPhase::Moved;
    _currentTouchPoint = FingerPosition();
    // Squares are compared to avoid a root: 0.05 becomes 0.0025. Returning here leaves the
    // previous point alone, so slow movement adds up until it passes the threshold.
    if ((_currentTouchPoint - _previousTouchPoint).sqrMagnitude() <= distanceThreshold * distanceThreshold) return;
    if (Build(_previousTouchPoint, _currentTouchPoint)) CarvableArea::Carve(*this, clipType);
    // Moved on only after the carve, because GetBounds still needs the stroke's start. The next
    // capsule begins where this one ended, which keeps the stroke continuous.
    _previousTouchPoint = _currentTouchPoint;
}

bool TouchCarver::Build(engine::Vector2 center) {
    return _shape.BuildCircle(center, diameter, segmentCount);
}

bool TouchCarver::Build(engine::Vector2 begin, engine::Vector2 end) {
    _touchLine = TouchLineOverlapCheck(begin, end);
    return _shape.BuildCapsule(begin, end, diameter, segmentCount);
}

CarveBounds TouchCarver::GetBounds() const {
    const float r = radius();
    const engine::Vector2 c = _currentTouchPoint;
    const engine::Vector2 p = _previousTouchPoint;
    switch (_touchPhase) {
        case engine::TouchPhase::Moved:
            // With touch points (0, 0) and (2, 1) and radius 0.5, the box runs from (-0.5, -0.5)
            // to (2.5, 1.5).
            return CarveBounds{engine::Vector2(std::min(c.x, p.x) - r, std::min(c.y, p.y) - r),
                               engine::Vector2(std::max(c.x, p.x) + r, std::max(c.y, p.y) + r)};
        case engine::TouchPhase::Began:
            return CarveBounds{engine::Vector2(c.x - r, c.y - r), engine::Vector2(c.x + r, c.y + r)};
        default:
            return CarveBounds{};
    }
}

}  // namespace game
