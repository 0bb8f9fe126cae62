#pragma once

#include "engine/gl/FrameStats.h"
#include "engine/math/Color.h"

#include <string>
#include <vector>

namespace engine {

struct DisplayOptions {
    // Window size in screen points; 0: about 540 x 1170, fitted to the display.
    int width = 0;
    int height = 0;
    std::string title = "Crowd Battle";
    bool vsync = true;
    // No visible window: frames are drawn and read back only (tests, screenshots).
    bool hidden = false;
};

// The window, its GL ES 3 context and the renderer drawing into it once per frame in the
// Render stage. Open it after Engine::Initialize; headless runs never open it. While open, the
// window's events feed the engine's input (the mouse as touch 0), Screen follows the drawable
// size and the system cursor follows engine::Cursor.
class Display {
public:
    // False (logged) when no window or GL ES 3 context can be made; nothing then changes.
    static bool Open(const DisplayOptions& options = {});
    static void Close();
    static bool IsOpen();

    // The last frame drawn, rows from the bottom.
    static bool ReadPixels(std::vector<Color32>& pixels, int& width, int& height);
    static Color32 ReadPixel(int x, int y);
    // Writes the last frame as PNG (rows from the top, as image files expect).
    static bool SaveScreenshot(const std::string& path);
    static gl::FrameStats lastFrameStats();
    // Draws the current state now, outside the frame (tests and tools).
    static void RenderNow();
};

}  // namespace engine
