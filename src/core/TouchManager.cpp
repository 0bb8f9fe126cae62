/*
 * Turns the pointer into shared touch state: each frame one input source (mouse in the editor,
 * touches elsewhere) is mapped to InputBegan, InputMoved or InputEnded, which write positions,
 * deltas and touchDown into the game data and dispatch the touch events. JoystickInputs then runs
 * on those fresh values and derives the stick's origin and direction. OnFirstFrame must have
 * measured the screen before that, because every viewport and normalized value depends on its size
 * and ratio. The last positions kept here serve only to compute the deltas between two calls.
 */
#include "core/TouchManager.h"

#include "core/GameData.h"
#include "core/TavikRefs.h"
#include "util/TavikUtilities.h"
#include "util/devtools/InputSimulation.h"

#include "engine/core/Application.h"
#include "engine/core/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventData.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RaycastResult.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace game {
namespace {

using engine::Vector2;

using TavikRefs::Dispatch;
using TavikRefs::Set;

Vector2 Get(const engine::Ref<TavikVector2>& asset) { return TavikVector2::ValueOf(asset); }

// Rejects NaN, infinities, zero and negatives, so a value that passes can serve as a divisor.
bool IsUsable(float value) { return std::isfinite(value) && value > 0; }

}  // namespace

// Measures the screen once; no other method here refreshes these values, so a later change of size
// or orientation does not reach the scaling.
void TouchManager::OnFirstFrame() {
    // A zero-sized screen would make every viewport position infinite.
    _screenSize = Vector2(static_cast<float>(std::max(1, engine::Screen::width())),
                          static_cast<float>(std::max(1, engine::Screen::height())));
    // Height over width: a 1080 by 1920 screen gives about 1.78, so a move over the full height
    // counts as 1.78 screen widths.
    _screenRatio = _screenSize.y / _screenSize.x;
    _screenRatioFactor = TavikUtilities::GetScreenRatioFactor();
    // Without a usable camera measure the reference proportions are assumed, so the joystick
    // radius is never infinite or NaN.
    if (!IsUsable(_screenRatioFactor)) _screenRatioFactor = 1;
}

void TouchManager::OnFrame() { GetInput(); }

void TouchManager::GetInput() {
    if (engine::Application::isEditor()) {
        EditorInputs();
    } else {
        TouchInputs();
    }
    // Must follow the input step: it reads the touchDown and position that step has just written,
    // so the stick does not lag a frame behind the finger.
    JoystickInputs();
}

void TouchManager::KeyboardJoystick() {
    if (!keyboardJoystick) return;
    game::GameData* data = gameData();
    if (!data) return;
    using engine::Input;
    using engine::KeyCode;
    const bool up = Input::GetKey(KeyCode::Z) || Input::GetKey(KeyCode::UpArrow);
    const bool down = Input::GetKey(KeyCode::S) || Input::GetKey(KeyCode::DownArrow);
    const bool left = Input::GetKey(KeyCode::Q) || Input::GetKey(KeyCode::LeftArrow);
    const bool right = Input::GetKey(KeyCode::D) || Input::GetKey(KeyCode::RightArrow);
    // Later assignments win, so down beats up and right beats left when both are held. Up with
    // right gives (1, 1), normalized to about (0.71, 0.71), so diagonals are no stronger than
    // straight directions.
    Vector2 direction;
    if (up) direction.y = 1;
    if (down) direction.y = -1;
    if (left) direction.x = -1;
    if (right) direction.x = 1;
    if (up || down || left || right) {
        Set(data->touchDown, true);
        Set(data->touchJoystickDirection, direction.normalized());
        // Remembers that the keyboard raised touchDown. Without it, a frame with no key held would
        // also end a touch made by a finger or the mouse.
        _keyboardInputDown = true;
    } else if (_keyboardInputDown) {
        Set(data->touchDown, false);
        _keyboardInputDown = false;
    }
}

void TouchManager::SimulatedInputs() {
    if (!InputSimulation) return;
    const Vector2 position = InputSimulation::MouseState().position;
    // A position of exactly zero is taken as no position at all.
    if (position == Vector2::zero() || IsPositionOutsideGameView(position)) return;
    if (engine::Input::GetMouseButtonUp(0)) {
        InputEnded();
        InputSimulation = false;
    }
    if (engine::Input::GetMouseButtonDown(0)) InputBegan(position);
    if (engine::Input::GetMouseButton(0)) InputMoved(position);
}

bool TouchManager::IsPositionOutsideGameView(Vector2 /*position*/) const {
    engine::Camera* camera = engine::Camera::main();
    // Without a main camera the answer is outside, which makes SimulatedInputs do nothing.
    if (!camera) return true;
    const engine::Vector3 viewport = camera->ScreenToViewportPoint(engine::Input::mousePosition());
    return viewport.x < 0 || viewport.x > 1 || viewport.y < 0 || viewport.y > 1;
}

void TouchManager::OnAppPause(bool paused) {
    game::GameData* data = gameData();
    // Ends only a touch that is down, so a pause without one does not dispatch onTouchEnded.
    if (paused && data && TavikBool::ValueOf(data->touchDown)) InputEnded();
}

// The touch values live in the game data rather than in this object, so they are cleared here;
// otherwise touchDown could stay raised with nobody left to lower it. No event is dispatched.
void TouchManager::OnDestroyed() {
    game::GameData* data = gameData();
    if (!data) return;
    Set(data->touchDown, false);
    Set(data->touchInitialPositionViewport, Vector2::zero());
    Set(data->touchPositionViewport, Vector2::zero());
    SetDeltaPosition(Vector2::zero());
    SetDeltaPositionScreen(Vector2::zero());
}

void TouchManager::TouchInputs() {
    if (engine::Input::touchCount() > 0) {
        // Only the first touch drives the positions and the joystick.
        const engine::Touch touch = engine::Input::GetTouch(0);
        switch (touch.phase) {
            case engine::TouchPhase::Began: InputBegan(touch.position); break;
            case engine::TouchPhase::Moved:
            case engine::TouchPhase::Stationary: InputMoved(touch.position); break;
            // A cancelled touch (the system took it) is over as surely as a lifted one.
            case engine::TouchPhase::Ended:
            case engine::TouchPhase::Canceled: InputEnded(); break;
        }
    }
    // A second finger being lifted only dispatches onTouchEnded; touchDown and the positions still
    // belong to the first finger. The count is tested first because index 1 exists only with two
    // touches.
    if (engine::Input::touchCount() >= 2 && engine::Input::GetTouch(1).phase == engine::TouchPhase::Ended)
        if (game::GameData* data = gameData()) Dispatch(data->onTouchEnded);
}

void TouchManager::EditorInputs() {
    game::GameData* data = gameData();
    const Vector2 mouse(engine::Input::mousePosition().x, engine::Input::mousePosition().y);
    if (engine::Input::GetMouseButtonUp(0)) {
        InputSimulation = false;
        InputEnded();
    }
    if (engine::Input::GetMouseButtonDown(0)) {
        InputSimulation = false;
        InputBegan(mouse);
    }
    // Tested after the press above, so the frame of a press also runs InputMoved. Its delta is
    // zero then, because InputBegan has just stored the same position, and no move event follows.
    if (engine::Input::GetMouseButton(0) && data && TavikBool::ValueOf(data->touchDown)) {
        InputSimulation = false;
        InputMoved(mouse);
    }
}

void TouchManager::InputBegan(Vector2 position) {
    game::GameData* data = gameData();
    if (!data) return;
    // Decided once per touch: a finger that starts on the UI keeps the flag when it slides off,
    // until InputEnded clears it.
    isInitialTouchOverUI = IsTouchOverUI();
    _lastPositionScreen = LockCursorScreen(position);
    _lastPositionViewport = LockCursorViewport(ScreenScale(position));
    // The initial positions keep the raw point, while the current ones pass through the cursor
    // lock.
    Set(data->touchInitialPositionScreen, position);
    Set(data->touchPositionScreen, LockCursorScreen(position));
    Set(data->touchInitialPositionViewport, ScreenScale(position));
    Set(data->touchPositionViewport, LockCursorViewport(ScreenScale(position)));
    Set(data->touchJoystickPosition, Get(data->touchInitialPositionViewport));
    Set(data->touchInitialPositionNormalized, NormalizedViewport(Get(data->touchInitialPositionViewport)));
    Set(data->touchPositionNormalized, NormalizedViewport(Get(data->touchPositionViewport)));
    Set(data->touchDown, true);
    // Dispatched last, so listeners find touchDown raised and all positions filled in.
    Dispatch(data->onTouchBegan);
}

void TouchManager::InputMoved(Vector2 position) {
    game::GameData* data = gameData();
    if (!data) return;
    Set(data->touchPositionScreen, LockCursorScreen(position));
    Set(data->touchPositionViewport, LockCursorViewport(ScreenScale(position)));
    Set(data->touchPositionNormalized, NormalizedViewport(Get(data->touchPositionViewport)));
    // Taken before the last positions are overwritten at the end; updating them earlier would make
    // every delta zero.
    const Vector2 delta = LockCursorViewport(ScreenScale(position)) - _lastPositionViewport;
    SetDeltaPosition(delta);
    SetDeltaPositionScreen(Get(data->touchPositionScreen) - _lastPositionScreen);
    // Filters out a finger at rest: the limit is a length of 0.00001 in viewport units. On a
    // screen 1000 pixels wide, one pixel is 0.001, squared 0.000001, and passes.
    if (delta.sqrMagnitude() >= 1e-10f) Dispatch(data->onTouchMoved);
    _lastPositionViewport = LockCursorViewport(ScreenScale(position));
    _lastPositionScreen = Get(data->touchPositionScreen);
}

void TouchManager::InputEnded() {
    game::GameData* data = gameData();
    if (!data) return;
    isInitialTouchOverUI = false;
    Set(data->touchDown, false);
    // Dispatched after touchDown falls but before the positions are zeroed, so listeners can still
    // read where the touch ended.
    Dispatch(data->onTouchEnded);
    _lastPositionScreen = Vector2::zero();
    _lastPositionViewport = Vector2::zero();
    SetDeltaPosition(Vector2::zero());
    SetDeltaPositionScreen(Vector2::zero());
    Set(data->touchInitialPositionScreen, Vector2::zero());
    Set(data->touchPositionScreen, Vector2::zero());
    Set(data->touchInitialPositionViewport, Vector2::zero());
    Set(data->touchPositionViewport, Vector2::zero());
    Set(data->touchJoystickPosition, Get(data->touchInitialPositionViewport));
    Set(data->touchInitialPositionNormalized, Vector2::zero());
    Set(data->touchPositionNormalized, Vector2::zero());
}

void TouchManager::JoystickInputs() {
    game::GameData* data = gameData();
    if (!data) return;
    // Returns without touching the stick's values while a touch that began on the UI is held.
    // InputEnded clears the flag, so the call in the same frame goes on and zeroes the stick.
    if (!inputThroughUI && isInitialTouchOverUI) return;
    if (!TavikBool::ValueOf(data->touchDown)) {
        Set(data->touchJoystickPosition, Vector2::zero());
        Set(data->touchJoystickDirection, Vector2::zero());
        return;
    }
    const float factor = IsUsable(_screenRatioFactor) ? _screenRatioFactor : 1;
    // The same setting gives a smaller share of the width as the factor grows: 0.1 becomes 0.05
    // with a factor of 2.
    const float radius = inputRadius / factor;
    const float threshold = inputMoveThreshold / factor;
    const float deadzone = inputDeadzone / factor;
    Vector2 p = Get(data->touchPositionViewport);
    Vector2 o = Get(data->touchJoystickPosition);
    // Drags the origin behind a finger that goes too far; a fixed stick keeps its origin where the
    // touch began. With radius 0.1, threshold 0.05 and factor 1, a finger 0.25 to the right
    // exceeds the limit of 0.15 by 0.10, so the origin moves 0.10 to the right.
    if (joystickType == JoystickType::Dynamic) {
        const float dist = Vector2(p.x - o.x, (p.y - o.y) * _screenRatio).magnitude();
        const float limit = radius + threshold;
        if (dist > limit) {
            const Vector2 n = (p - o).normalized();
            Set(data->touchJoystickPosition,
                Vector2(o.x + (dist - limit) * n.x, o.y + (dist - limit) * n.y / _screenRatio));
        }
    }
    // Read again because the branch above may have moved the origin.
    p = Get(data->touchPositionViewport);
    o = Get(data->touchJoystickPosition);
    Vector2 v = Vector2(p.x - o.x, (p.y - o.y) * _screenRatio);
    // A radius of zero or less gives full deflection in the finger's direction.
    v = IsUsable(radius) ? v / radius : v.normalized();
    if (v.magnitude() < deadzone) v = Vector2::zero();
    // Caps the deflection at 1. In the example above 0.15 remains between origin and finger, which
    // is 1.5 radii and becomes 1.
    if (v.magnitude() > 1) v = v.normalized();
    Set(data->touchJoystickDirection, v);
}

void TouchManager::SetDeltaPosition(Vector2 delta) {
    if (game::GameData* data = gameData()) Set(data->touchDeltaPosition, Vector2(delta.x, delta.y * _screenRatio));
}

void TouchManager::SetDeltaPositionScreen(Vector2 delta) {
    if (game::GameData* data = gameData()) Set(data->touchDeltaPositionScreen, delta);
}

Vector2 TouchManager::ScreenScale(Vector2 position) const {
    // Pixel 540 on a width of 1080 gives 0.5. A size of zero gives the zero vector instead of a
    // division by zero.
    return _screenSize.x > 0 && _screenSize.y > 0 ? position / _screenSize : Vector2::zero();
}

// Clamps only in the editor, where the mouse can leave the game view while its button is held: x
// 1100 on a width of 1080 becomes 1080. Elsewhere the position passes unchanged.
Vector2 TouchManager::LockCursorScreen(Vector2 position) const {
    if (!engine::Application::isEditor() || !lockCursor) return position;
    return Vector2(std::clamp(position.x, 0.0f, _screenSize.x), std::clamp(position.y, 0.0f, _screenSize.y));
}

Vector2 TouchManager::LockCursorViewport(Vector2 position) const {
    if (!engine::Application::isEditor() || !lockCursor) return position;
    return Vector2(std::clamp(position.x, 0.0f, 1.0f), std::clamp(position.y, 0.0f, 1.0f));
}

Vector2 TouchManager::NormalizedViewport(Vector2 position) const { return Vector2(position.x, position.y * _screenRatio); }

// Besides answering, it records the element that was hit in blockingUIElement, or clears it when
// nothing blocks. Without an event system there are no hits and the answer is false.
bool TouchManager::IsTouchOverUI() {
    engine::EventSystem* eventSystem = engine::EventSystem::current();
    engine::PointerEventData pointer(eventSystem);
    if (engine::Application::isEditor() && engine::Input::GetMouseButtonDown(0)) {
        pointer.position = Vector2(engine::Input::mousePosition().x, engine::Input::mousePosition().y);
    } else if (engine::Input::touchCount() > 0) {
        pointer.position = engine::Input::GetTouch(0).position;
    } else {
        blockingUIElement.Reset();
        return false;
    }
    std::vector<engine::RaycastResult> hits;
    if (eventSystem) eventSystem->RaycastAll(pointer, hits);
    for (const engine::RaycastResult& hit : hits) {
        if (!hit.gameObject || !hit.graphic) continue;
        // A graphic that is fully transparent, by its own colour or by its parents' alpha, does
        // not block the touch.
        if (hit.color.a != 0 && hit.inheritedAlpha != 0) {
            blockingUIElement = hit.gameObject;
            return true;
        }
    }
    blockingUIElement.Reset();
    return false;
}

}  // namespace game
