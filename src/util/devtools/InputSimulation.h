#pragma once

#include "engine/math/Vector2.h"

#include <cstdint>

namespace game {

// Drives a simulated mouse for tests and tools: each operation raises the touch manager's
// simulation flag and queues the whole mouse state to the input system (seen from the next
// frame on). Moving the simulated mouse drags (the left button is held).
class InputSimulation {
public:
    struct MouseStateRecord {
        engine::Vector2 position;
        // Bit 0: the left button.
        uint16_t buttons = 0;
    };

    static MouseStateRecord& MouseState();

    static void SetMouseDown();
    static void SetMouseUp();
    static void SetMousePosition(engine::Vector2 position);

    // Back to no button at the origin (tests).
    static void ResetForTests();

private:
    static void Queue();
};

}  // namespace game
