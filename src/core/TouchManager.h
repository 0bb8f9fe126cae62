#pragma once

#include "core/TavikBehavior.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

namespace game {

// The one reader of the pointer: each frame it publishes the first touch (the left mouse button
// in the editor) as the game data's touch variables and events, with a virtual joystick. Units:
// screen pixels; viewport fractions (0..1); normalized (viewport x, viewport y times the screen
// ratio, so both axes count fractions of the screen width).
class TouchManager : public TavikBehavior {
public:
    enum class JoystickType : int32_t { Dynamic = 0, Fixed = 1 };

    // Raised by the simulated mouse; cleared by every mouse event of the editor path.
    static inline bool InputSimulation = false;

    TouchManager() = default;
    TouchManager(const TouchManager& other) = default;

    bool inputThroughUI = false;
    engine::Ref<engine::GameObject> blockingUIElement;
    JoystickType joystickType = JoystickType::Dynamic;
    // In fractions of the screen width on a screen of the reference proportions.
    float inputRadius = 0.1f;
    float inputMoveThreshold = 0.05f;
    float inputDeadzone = 0;
    bool keyboardJoystick = true;
    bool lockCursor = true;
    bool isInitialTouchOverUI = false;

    void OnFirstFrame() override;
    void OnFrame() override;
    // A paused application loses its touch: the touch ends as if released.
    void OnAppPause(bool paused) override;
    void OnDestroyed() override;

    // Developer aids the frame step does not call; debug tools may. The keyboard joystick steers
    // with Z/Q/S/D or the arrows; the simulated inputs replay the simulated mouse as a touch.
    void KeyboardJoystick();
    void SimulatedInputs();
    bool IsPositionOutsideGameView(engine::Vector2 position) const;

private:
    void GetInput();
    void EditorInputs();
    void TouchInputs();
    void JoystickInputs();
    void InputBegan(engine::Vector2 position);
    void InputMoved(engine::Vector2 position);
    void InputEnded();
    void SetDeltaPosition(engine::Vector2 delta);
    void SetDeltaPositionScreen(engine::Vector2 delta);
    engine::Vector2 ScreenScale(engine::Vector2 position) const;
    engine::Vector2 LockCursorScreen(engine::Vector2 position) const;
    engine::Vector2 LockCursorViewport(engine::Vector2 position) const;
    engine::Vector2 NormalizedViewport(engine::Vector2 position) const;
    bool IsTouchOverUI();

    engine::Vector2 _lastPositionScreen;
    engine::Vector2 _lastPositionViewport;
    engine::Vector2 _screenSize;
    float _screenRatio = 0;
    float _screenRatioFactor = 0;
    bool _keyboardInputDown = false;
};

}  // namespace game
