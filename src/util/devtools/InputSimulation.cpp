/*
 * Keeps one static mouse record that the setters change and Queue then sends whole, so a press or
 * release also repeats the last position.
 */
#include "util/devtools/InputSimulation.h"

#include "core/TouchManager.h"

#include "engine/core/Input.h"

namespace game {
namespace {

void RaiseTouchManagerFlag() {
    TouchManager::InputSimulation = true;
}

}  // namespace

InputSimulation::MouseStateRecord& InputSimulation::MouseState() {
    static MouseStateRecord state;
    return state;
}

void InputSimulation::Queue() {
    const MouseStateRecord& state = MouseState();
    engine::InputFeed::MouseMove(state.position);
    engine::InputFeed::MouseButton(0, (state.buttons & 1u) != 0);
}

void InputSimulation::SetMouseDown() {
    RaiseTouchManagerFlag();
    MouseState().buttons |= 1u;
    Queue();
}

void InputSimulation::SetMouseUp() {
    RaiseTouchManagerFlag();
    // The cast narrows the mask to 0xFFFE, which clears bit 0 and keeps the other buttons.
    MouseState().buttons &= static_cast<uint16_t>(~1u);
    Queue();
}

void InputSimulation::SetMousePosition(engine::Vector2 position) {
    RaiseTouchManagerFlag();
    MouseState().position = position;
    // A move after SetMouseUp therefore presses the button again.
    MouseState().buttons |= 1u;
    Queue();
}

void InputSimulation::ResetForTests() {
    // Resets the record only: nothing is queued, and the touch manager's flag stays as it is.
    MouseState() = {};
}

}  // namespace game
