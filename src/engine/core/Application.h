#pragma once

#include "engine/core/Event.h"
#include "engine/platform/RuntimePlatform.h"

#include <string>

namespace engine {

// Facts about the running application.
class Application {
public:
    static const std::string& identifier();
    static const std::string& version();
    static const std::string& productName();
    static const std::string& persistentDataPath();
    static int targetFrameRate();
    static void set_targetFrameRate(int value);
    // A developer build: debug-only tools switch on at run time.
    static bool isDebugBuild();
    static bool isEditor() { return false; }
    static bool isPlaying();
    static bool isFocused();
    static RuntimePlatform platform();
    // Asks the frame loop to quit after the current frame; the quit path then runs.
    static void Quit();
    static bool isQuitRequested();

    // Raised once when the application quits, before objects receive their quit notices.
    static Event<>& quitting();
    static Event<bool>& focusChanged();

    // Set by start-up and tests.
    static void SetPersistentDataPath(const std::string& path);
    static void SetDebugBuildForTests(bool value);
    static void ResetForTests();

private:
    friend class Engine;
    static void SetPlaying(bool playing);
    static void ClearQuitRequest();
};

// The display. In headless runs the size is a setting (portrait 1080 x 1920 by default).
class Screen {
public:
    static int width();
    static int height();
    static float dpi();
    static void SetResolution(int width, int height);
    static void SetDpi(float dpi);
};

}  // namespace engine
