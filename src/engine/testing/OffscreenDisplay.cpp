/*
 * Opens a hidden SDL window by switching the process's video driver variable, and restores that
 * variable on close.
 */
#include "engine/testing/OffscreenDisplay.h"

#include "engine/gl/Display.h"

#include <cstdlib>

namespace engine::testing {

OffscreenDisplay::OffscreenDisplay(int width, int height) {
    // The value is copied because setenv may invalidate the pointer from getenv.
    if (const char* previous = std::getenv("SDL_VIDEODRIVER")) _previousDriver = previous;
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    DisplayOptions options;
    options.width = width;
    options.height = height;
    options.hidden = true;
    options.vsync = false;
    _open = Display::Open(options);
}

OffscreenDisplay::~OffscreenDisplay() { Close(); }

void OffscreenDisplay::Close() {
    // Makes the destructor harmless after an explicit Close().
    if (_closed) return;
    _closed = true;
    Display::Close();
    if (_previousDriver)
        setenv("SDL_VIDEODRIVER", _previousDriver->c_str(), 1);
    else
        unsetenv("SDL_VIDEODRIVER");
}

}  // namespace engine::testing
