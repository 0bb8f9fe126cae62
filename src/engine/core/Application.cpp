/*
 * Application and screen facts live in one shared state that the static accessors read and write.
 * Most setters only store a value: Quit raises a flag for others to poll through isQuitRequested,
 * and Engine switches the playing flag on in Initialize and off in Shutdown. The data path is the
 * exception, as it is passed on to and fetched from FileSystem.
 */
#include "engine/core/Application.h"

#include "engine/platform/FileSystem.h"

#include <algorithm>

namespace engine {
namespace {
struct AppState {
    std::string identifier = "com.morvane.crowdbattle";
    std::string version = ENGINE_APP_VERSION;
    std::string productName = "Crowd Battle";
    std::string dataPath;
    int targetFrameRate = -1;
    bool debugBuild = ENGINE_DEBUG_BUILD != 0;
    bool playing = false;
    bool quitRequested = false;
    int width = 1080;
    int height = 1920;
    float dpi = 420;
};
// Built on the first call, so code that runs during static initialization can already use it.
AppState& A() {
    static AppState state;
    return state;
}
}  // namespace

const std::string& Application::identifier() { return A().identifier; }
const std::string& Application::version() { return A().version; }
const std::string& Application::productName() { return A().productName; }
const std::string& Application::persistentDataPath() {
    // An empty path means it has not been looked up yet; the answer is then kept for later calls.
    if (A().dataPath.empty()) A().dataPath = FileSystem::GetPersistentDataPath().string();
    return A().dataPath;
}
int Application::targetFrameRate() { return A().targetFrameRate; }
void Application::set_targetFrameRate(int value) { A().targetFrameRate = value; }
bool Application::isDebugBuild() { return A().debugBuild; }
bool Application::isPlaying() { return A().playing; }
bool Application::isFocused() { return true; }
RuntimePlatform Application::platform() { return RuntimePlatform::LinuxPlayer; }
void Application::Quit() { A().quitRequested = true; }
bool Application::isQuitRequested() { return A().quitRequested; }

Event<>& Application::quitting() {
    static Event<> event;
    return event;
}
Event<bool>& Application::focusChanged() {
    static Event<bool> event;
    return event;
}

// Both copies change together. Engine::Initialize relies on this before it opens the preferences
// under that path.
void Application::SetPersistentDataPath(const std::string& path) {
    A().dataPath = path;
    FileSystem::SetPersistentDataPath(path);
}
void Application::SetDebugBuildForTests(bool value) { A().debugBuild = value; }
// The data path, the playing flag and the event subscribers survive a reset.
void Application::ResetForTests() {
    A().debugBuild = ENGINE_DEBUG_BUILD != 0;
    A().quitRequested = false;
    A().targetFrameRate = -1;
    A().width = 1080;
    A().height = 1920;
    A().dpi = 420;
}
void Application::SetPlaying(bool playing) { A().playing = playing; }
void Application::ClearQuitRequest() { A().quitRequested = false; }

int Screen::width() { return A().width; }
int Screen::height() { return A().height; }
float Screen::dpi() { return A().dpi; }
// Sizes are held at 1 or more, so dividing by them stays defined: 0 x 720 is stored as 1 x 720.
void Screen::SetResolution(int width, int height) {
    A().width = std::max(1, width);
    A().height = std::max(1, height);
}
void Screen::SetDpi(float dpi) { A().dpi = dpi; }

}  // namespace engine
