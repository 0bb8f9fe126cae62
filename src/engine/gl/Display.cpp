/*
 * Runs one window with its GL ES 3 context and ties it to the engine's frame. Open sets up SDL
 * video, window, context and renderer in that order, then registers a Render stage callback that
 * draws and shows the frame, turns queued SDL events into engine input and passes cursor changes
 * on. All of it shares the single DisplayState behind D(), whose sizes UpdateSizes must have
 * filled before positions can be converted. Close undoes the setup, also after a half-finished
 * Open, and runs as a shutdown hook. Pixels are read from the renderer's final target, not from
 * the window, so a hidden display can be read as well.
 */
#include "engine/gl/Display.h"

#include "engine/gl/GLRenderer.h"

#include "engine/core/Application.h"
#include "engine/core/Cursor.h"
#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/render/Texture2D.h"

#include <SDL.h>
#include <dlfcn.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <memory>

// Mesa's software driver (and D-Bus, which SDL starts for visible windows) keep a few allocations
// past teardown; they are theirs.
extern "C" const char* __lsan_default_suppressions() {
    // The leak checker finds this function by its C name and matches each line after "leak:"
    // against the frames of a leak's stack.
    return "leak:swrast_dri.so\nleak:libgallium\nleak:libLLVM\nleak:libEGL_mesa\nleak:libglapi\nleak:libdbus-1\n";
}

namespace engine {

namespace {

// SDL unloads the driver with its last window, leaving the leak checker stacks it cannot name;
// pinned, the driver stays loaded (as it would until exit anyway) and its suppressions apply.
void PinDriverLibraries() {
    // The static makes this run once per process. The handles are dropped on purpose, since
    // RTLD_NODELETE keeps the libraries in place, and a library that is not there is simply
    // skipped.
    static const bool pinned = [] {
        const char* libraries[] = {"libEGL_mesa.so.0", "libglapi.so.0", "/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so"};
        for (const char* name : libraries) dlopen(name, RTLD_NOW | RTLD_GLOBAL | RTLD_NODELETE);
        return true;
    }();
    (void)pinned;
}

// Outlives Close, so a later Open reuses the same object; what Close does not reset keeps its last
// value.
struct DisplayState {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    std::unique_ptr<gl::GLRenderer> renderer;
    // Zero while no stage callback is registered.
    int stageHandle = 0;
    bool hidden = false;
    // True from a left press to its release, the time during which the mouse counts as touch 0.
    bool mouseDown = false;
    // Stays set across Close and Open, so that reopening does not stack up shutdown hooks.
    bool hookAdded = false;
    int drawableWidth = 0, drawableHeight = 0;
    int windowWidth = 0, windowHeight = 0;
    // A stored 0 marks a slot that the next new finger may take.
    std::vector<SDL_FingerID> fingers;  // index: the engine's finger id
    // The cursor state last handed to SDL (none yet: the next frame applies it).
    bool cursorApplied = false;
    bool cursorVisible = true;
    CursorLockMode cursorLock = CursorLockMode::None;
    bool relativeRefused = false;
};

DisplayState& D() {
    static DisplayState state;
    return state;
}

void UpdateSizes() {
    DisplayState& d = D();
    // The drawable is measured in pixels and the window in points; on a high density display the
    // two differ, and ToScreen needs both.
    SDL_GL_GetDrawableSize(d.window, &d.drawableWidth, &d.drawableHeight);
    SDL_GetWindowSize(d.window, &d.windowWidth, &d.windowHeight);
    Screen::SetResolution(d.drawableWidth, d.drawableHeight);
    float ddpi = 0;
    const int index = SDL_GetWindowDisplayIndex(d.window);
    // The display's DPI is scaled by pixels per point: 110 with a 540 point window and a 1080
    // pixel drawable gives 220. If a query fails, Screen keeps the DPI it had.
    if (index >= 0 && SDL_GetDisplayDPI(index, &ddpi, nullptr, nullptr) == 0 && ddpi > 0 && d.windowWidth > 0)
        Screen::SetDpi(ddpi * static_cast<float>(d.drawableWidth) / static_cast<float>(d.windowWidth));
}

// Window points (origin top-left) to screen pixels (origin bottom-left).
Vector2 ToScreen(float x, float y) {
    const DisplayState& d = D();
    // With a 540 x 1170 window and a 1080 x 2340 drawable, the point (100, 50) becomes (200,
    // 2240). A window size of 0 falls back to a factor of 1 instead of dividing by it.
    const float sx = d.windowWidth > 0 ? static_cast<float>(d.drawableWidth) / static_cast<float>(d.windowWidth) : 1;
    const float sy = d.windowHeight > 0 ? static_cast<float>(d.drawableHeight) / static_cast<float>(d.windowHeight) : 1;
    return {x * sx, static_cast<float>(d.drawableHeight) - y * sy};
}

KeyCode ToKey(SDL_Keycode key) {
    // The three range mappings need KeyCode to number its letters, digits and function keys
    // without gaps, as SDL does: SDLK_c is A + 2. Keys without a mapping come back as None, which
    // HandleEvent drops.
    if (key >= SDLK_a && key <= SDLK_z) return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (key - SDLK_a));
    if (key >= SDLK_0 && key <= SDLK_9)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (key - SDLK_0));
    if (key >= SDLK_F1 && key <= SDLK_F12) return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (key - SDLK_F1));
    switch (key) {
        case SDLK_BACKSPACE: return KeyCode::Backspace;
        case SDLK_TAB: return KeyCode::Tab;
        case SDLK_RETURN: return KeyCode::Return;
        case SDLK_ESCAPE: return KeyCode::Escape;
        case SDLK_SPACE: return KeyCode::Space;
        case SDLK_DELETE: return KeyCode::Delete;
        case SDLK_UP: return KeyCode::UpArrow;
        case SDLK_DOWN: return KeyCode::DownArrow;
        case SDLK_LEFT: return KeyCode::LeftArrow;
        case SDLK_RIGHT: return KeyCode::RightArrow;
        case SDLK_LSHIFT: return KeyCode::LeftShift;
        case SDLK_RSHIFT: return KeyCode::RightShift;
        case SDLK_LCTRL: return KeyCode::LeftControl;
        case SDLK_RCTRL: return KeyCode::RightControl;
        case SDLK_LALT: return KeyCode::LeftAlt;
        case SDLK_RALT: return KeyCode::RightAlt;
        default: return KeyCode::None;
    }
}

// Gives each finger a small index that holds while it stays down. Ids 7 and 9 get 0 and 1; when 7
// lifts, its slot becomes 0 and a new id 12 takes index 0, while 9 keeps 1. Without add, an
// unknown id gives -1.
int FingerIndex(SDL_FingerID id, bool add) {
    auto& fingers = D().fingers;
    for (size_t i = 0; i < fingers.size(); ++i)
        if (fingers[i] == id) return static_cast<int>(i);
    if (!add) return -1;
    for (size_t i = 0; i < fingers.size(); ++i)
        if (fingers[i] == 0) {
            fingers[i] = id;
            return static_cast<int>(i);
        }
    fingers.push_back(id);
    return static_cast<int>(fingers.size() - 1);
}

void HandleEvent(const SDL_Event& e) {
    DisplayState& d = D();
    switch (e.type) {
        case SDL_QUIT: Application::Quit(); break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || e.window.event == SDL_WINDOWEVENT_RESIZED)
                UpdateSizes();
            else if (e.window.event == SDL_WINDOWEVENT_MINIMIZED)
                Engine::SetPaused(true);
            else if (e.window.event == SDL_WINDOWEVENT_RESTORED)
                Engine::SetPaused(false);
            else if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED || e.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
                Application::focusChanged().Invoke(e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED);
            break;
        // The mouse is touch 0; touches that SDL also reports as mouse events come through once.
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            // Open also turns these synthetic events off by a hint; this test drops any that still
            // arrive, as the finger events already carry the touch.
            if (e.button.which == SDL_TOUCH_MOUSEID) break;
            const Vector2 p = ToScreen(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
            const bool down = e.type == SDL_MOUSEBUTTONDOWN;
            const int button = e.button.button == SDL_BUTTON_LEFT ? 0 : e.button.button == SDL_BUTTON_RIGHT ? 1 : 2;
            // The position goes first, so that the press or release is registered where it
            // happened.
            InputFeed::MouseMove(p);
            InputFeed::MouseButton(button, down);
            if (button == 0) {
                // The mouseDown tests keep touches paired: a release whose press was not seen here
                // ends no touch, and a second press starts no new one.
                if (down && !d.mouseDown) InputFeed::TouchDown(0, p);
                if (!down && d.mouseDown) InputFeed::TouchUp(0, p);
                d.mouseDown = down;
            }
            break;
        }
        case SDL_MOUSEMOTION: {
            if (e.motion.which == SDL_TOUCH_MOUSEID) break;
            const Vector2 p = ToScreen(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
            InputFeed::MouseMove(p);
            if (d.mouseDown) InputFeed::TouchMove(0, p);
            break;
        }
        case SDL_MOUSEWHEEL:
            InputFeed::MouseScroll(Vector2(e.wheel.preciseX, e.wheel.preciseY));
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // SDL gives finger positions as fractions of the window with y downwards, so y 0.25 on
            // a 2340 pixel drawable is 1755 from the bottom.
            const Vector2 p(e.tfinger.x * static_cast<float>(d.drawableWidth),
                            (1.0f - e.tfinger.y) * static_cast<float>(d.drawableHeight));
            // Only a finger going down may claim an index; motion or release of an unknown finger,
            // such as one held since before a Close, is ignored.
            const int finger = FingerIndex(e.tfinger.fingerId, e.type == SDL_FINGERDOWN);
            if (finger < 0) break;
            InputFeed::SetTouchSupported(true);
            if (e.type == SDL_FINGERDOWN) InputFeed::TouchDown(finger, p);
            if (e.type == SDL_FINGERMOTION) InputFeed::TouchMove(finger, p);
            if (e.type == SDL_FINGERUP) {
                InputFeed::TouchUp(finger, p);
                // The slot is emptied, not erased, because erasing would shift the indices of
                // fingers still down.
                d.fingers[static_cast<size_t>(finger)] = 0;
            }
            break;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // Auto-repeat is dropped here, so a held key is one press; repeated characters still
            // arrive as text input.
            if (!e.key.repeat) {
                const KeyCode key = ToKey(e.key.keysym.sym);
                if (key != KeyCode::None) InputFeed::Key(key, e.type == SDL_KEYDOWN);
            }
            break;
        case SDL_TEXTINPUT: InputFeed::Text(e.text.text); break;
        default: break;
    }
}

void PumpEvents() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) HandleEvent(e);
}

// Hands the game's cursor request to SDL when it changed: locked is SDL's relative mode (hidden,
// held in the window), confined a window grab; visibility applies otherwise.
void ApplyCursor() {
    DisplayState& d = D();
    if (!d.window) return;
    const bool visible = Cursor::visible();
    const CursorLockMode lock = Cursor::lockState();
    if (d.cursorApplied && visible == d.cursorVisible && lock == d.cursorLock) return;
    // Stored before SDL is asked, so a refused lock is not tried again each frame but only when
    // the request changes.
    d.cursorApplied = true;
    d.cursorVisible = visible;
    d.cursorLock = lock;
    const bool locked = lock == CursorLockMode::Locked;
    // Also called to leave relative mode. The warning appears for a refused lock alone, and once
    // until Close resets the flag.
    if (SDL_SetRelativeMouseMode(locked ? SDL_TRUE : SDL_FALSE) != 0 && locked && !d.relativeRefused) {
        d.relativeRefused = true;
        Log::Warning(std::string("Display: the cursor cannot be locked here: ") + SDL_GetError());
    }
    SDL_SetWindowGrab(d.window, lock != CursorLockMode::None ? SDL_TRUE : SDL_FALSE);
    // A locked cursor stays hidden even if the game asks for a visible one.
    SDL_ShowCursor(visible && !locked ? SDL_ENABLE : SDL_DISABLE);
}

void Present() {
    DisplayState& d = D();
    if (!d.renderer) return;
    // Hidden displays render too, so that ReadPixels and SaveScreenshot have a current frame; they
    // just skip the copy to the window.
    d.renderer->RenderFrame(d.drawableWidth, d.drawableHeight);
    if (!d.hidden) {
        const gl::Target& final = d.renderer->finalTarget();
        glBindFramebuffer(GL_READ_FRAMEBUFFER, final.framebuffer);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
        // Framebuffer 0 is the window's own. The final target is stretched to the drawable if
        // their sizes differ.
        glBlitFramebuffer(0, 0, final.width, final.height, 0, 0, d.drawableWidth, d.drawableHeight,
                          GL_COLOR_BUFFER_BIT, GL_NEAREST);
        SDL_GL_SwapWindow(d.window);
    }
}

// Shrunk to fit the display's usable height.
void FitToDisplay(int& width, int& height) {
    SDL_Rect usable;
    // Height is capped at nine tenths of the usable height and width shrinks by the same factor.
    // With 1040 usable, 540 x 1170 is scaled by 0.8 to 432 x 936.
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.h > 0 && height > usable.h * 9 / 10) {
        const float k = static_cast<float>(usable.h) * 0.9f / static_cast<float>(height);
        width = std::max(1, static_cast<int>(static_cast<float>(width) * k));
        height = std::max(1, static_cast<int>(static_cast<float>(height) * k));
    }
}

}  // namespace

bool Display::Open(const DisplayOptions& options) {
    DisplayState& d = D();
    // While a window is open a further call succeeds at once and ignores its options.
    if (d.window) return true;
    PinDriverLibraries();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log::Error(std::string("Display: no video: ") + SDL_GetError());
        return false;
    }
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // SDL reads these attributes when it creates the window and context, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    int width = options.width, height = options.height;
    // One missing dimension replaces both: 800 x 0 opens at the default size, not at 800 wide.
    if (width <= 0 || height <= 0) {
        width = 540;
        height = 1170;
        if (!options.hidden) FitToDisplay(width, height);
    }
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.hidden) flags |= SDL_WINDOW_HIDDEN;
    d.window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                flags);
    if (d.window) d.context = SDL_GL_CreateContext(d.window);
    if (!d.window || !d.context) {
        // The error text is taken before Close, whose own SDL calls could replace it.
        Log::Error(std::string("Display: no GL ES 3 context: ") + SDL_GetError());
        Close();
        return false;
    }
    // The renderer's setup makes GL calls, so the context has to be current by now.
    SDL_GL_MakeCurrent(d.window, d.context);
    if (options.vsync && !options.hidden) SDL_GL_SetSwapInterval(1);
    d.hidden = options.hidden;
    d.renderer = std::make_unique<gl::GLRenderer>();
    if (!d.renderer->Initialize()) {
        Log::Error("Display: the renderer could not start");
        Close();
        return false;
    }
    internal::RenderBackend::set_active(d.renderer.get());
    UpdateSizes();
    // After the headless record of the frame, so both see the same state.
    d.stageHandle = Engine::AddStageCallback(FrameStage::Render, 100, [](float) {
        Present();
        PumpEvents();
        ApplyCursor();
    });
    if (!d.hookAdded) {
        d.hookAdded = true;
        Engine::AddShutdownHook([] {
            // Cleared so that an Open after a shutdown registers the hook anew.
            D().hookAdded = false;
            Close();
        });
    }
    // Handles events that creating the window has already queued, without waiting for the first
    // frame.
    PumpEvents();
    ApplyCursor();
    Log::Info(std::string("Display: ") + reinterpret_cast<const char*>(glGetString(GL_RENDERER)) + ", " +
              std::to_string(D().drawableWidth) + "x" + std::to_string(D().drawableHeight));
    return true;
}

// Copes with any part of the state being absent, so it can be called twice or from a failed Open.
void Display::Close() {
    DisplayState& d = D();
    if (d.stageHandle) Engine::RemoveStageCallback(d.stageHandle);
    d.stageHandle = 0;
    if (d.renderer) {
        // The backend is cleared only if it is still this renderer, so that one set by others
        // stays.
        if (internal::RenderBackend::active() == d.renderer.get()) internal::RenderBackend::set_active(nullptr);
        // GL objects can be freed only while their context exists, hence the renderer goes before
        // the context and the context before the window.
        d.renderer->Release();
        d.renderer.reset();
    }
    if (d.context) SDL_GL_DeleteContext(d.context);
    if (d.window) SDL_DestroyWindow(d.window);
    // Noted before the pointers are cleared, because the cursor and the video subsystem are
    // handled after that.
    const bool hadWindow = d.window != nullptr || d.context != nullptr;
    d.context = nullptr;
    d.window = nullptr;
    d.fingers.clear();
    d.mouseDown = false;
    if (hadWindow && d.cursorApplied) {
        // The desktop gets its cursor back whatever the game asked for.
        SDL_SetRelativeMouseMode(SDL_FALSE);
        SDL_ShowCursor(SDL_ENABLE);
    }
    // Makes the next Open hand its cursor state to SDL even if the request has not changed.
    d.cursorApplied = false;
    d.relativeRefused = false;
    if (hadWindow || SDL_WasInit(SDL_INIT_VIDEO)) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool Display::IsOpen() { return D().renderer != nullptr; }

bool Display::ReadPixels(std::vector<Color32>& pixels, int& width, int& height) {
    DisplayState& d = D();
    // Without a renderer the width and height of the caller stay untouched.
    if (!d.renderer) return false;
    const gl::Target& final = d.renderer->finalTarget();
    width = final.width;
    height = final.height;
    return d.renderer->ReadFinal(Rect(0, 0, static_cast<float>(width), static_cast<float>(height)), pixels);
}

Color32 Display::ReadPixel(int x, int y) {
    std::vector<Color32> pixel;
    // Transparent black stands for a closed display or a failed read.
    if (!D().renderer || !D().renderer->ReadFinal(Rect(static_cast<float>(x), static_cast<float>(y), 1, 1), pixel))
        return Color32(0, 0, 0, 0);
    return pixel.front();
}

bool Display::SaveScreenshot(const std::string& path) {
    std::vector<Color32> pixels;
    int width = 0, height = 0;
    if (!ReadPixels(pixels, width, height) || width <= 0 || height <= 0) {
        Log::Error("Display: no frame to save to \"" + path + "\"");
        return false;
    }
    // Blending can leave alpha below 255 in the frame, which would make parts of the image
    // see-through.
    for (auto& p : pixels) p.a = 255;
    Texture2D image(width, height, TextureFormat::RGBA32, false);
    image.SetPixels32(pixels);
    const std::vector<uint8_t> png = image.EncodeToPNG();
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    // An empty encoding counts as a failure just like a file that cannot be opened, since writing
    // to an unopened stream fails as well.
    if (png.empty() || !out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()))) {
        Log::Error("Display: could not write the screenshot \"" + path + "\"");
        return false;
    }
    return true;
}

gl::FrameStats Display::lastFrameStats() { return D().renderer ? D().renderer->lastFrameStats() : gl::FrameStats{}; }

// Refreshes the final target for reading but swaps nothing, so the window keeps showing its
// earlier frame.
void Display::RenderNow() {
    if (D().renderer) D().renderer->RenderFrame(D().drawableWidth, D().drawableHeight);
}

}  // namespace engine
