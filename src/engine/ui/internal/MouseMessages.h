#pragma once

namespace engine::detail {

// Sends the IMouseHandler messages; called once a frame by the UI system.
class MouseMessages {
public:
    static void Process();
    static void Reset();
};

}  // namespace engine::detail
