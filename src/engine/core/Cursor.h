#pragma once

namespace engine {

enum class CursorLockMode { None = 0, Locked = 1, Confined = 2 };

// The mouse cursor's visibility and lock state as the game asks for them; the display applies
// them at the end of each frame (headless: stored for readers).
class Cursor {
public:
    static bool visible() { return _visible; }
    static void set_visible(bool value) { _visible = value; }
    static CursorLockMode lockState() { return _lockState; }
    static void set_lockState(CursorLockMode value) { _lockState = value; }

private:
    static inline bool _visible = true;
    static inline CursorLockMode _lockState = CursorLockMode::None;
};

}  // namespace engine
