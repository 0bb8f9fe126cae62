#pragma once

#include "engine/core/Event.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"

#include <filesystem>
#include <memory>
#include <string>
#include <utility>

namespace engine::testing {

// A headless engine for tests: a clean world, fixed frame times, injected input and a log
// that the test reads. One at a time; the destructor runs the quit path.
class TestEngine {
public:
    struct Options {
        float frameTime = 0.02f;
        // Empty: a fresh temporary folder removed afterwards.
        std::string dataDir;
        bool quietConsole = true;
    };

    TestEngine();
    explicit TestEngine(Options options);
    ~TestEngine();
    TestEngine(const TestEngine&) = delete;
    TestEngine& operator=(const TestEngine&) = delete;

    void StepFrame();
    void StepFrames(int count);
    void StepFrame(float frameTime);
    // Steps until `done` holds or `maxFrames` passed; returns whether it held.
    template <class Predicate>
    bool StepUntil(Predicate done, int maxFrames = 1000) {
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            StepFrame();
        }
        return done();
    }
    // Steps frames until `seconds` of unscaled time have passed.
    void StepSeconds(float seconds);

    float frameTime() const { return _options.frameTime; }
    void set_frameTime(float value) { _options.frameTime = value; }
    const std::filesystem::path& dataDir() const { return _dataDir; }
    LogCapture& log() { return *_log; }

    // Input, shown from the next frame on. Positions in screen pixels, origin bottom-left.
    void TouchDown(int finger, Vector2 position) { InputFeed::TouchDown(finger, position); }
    void TouchMove(int finger, Vector2 position) { InputFeed::TouchMove(finger, position); }
    void TouchUp(int finger, Vector2 position) { InputFeed::TouchUp(finger, position); }
    void TouchCancel(int finger) { InputFeed::TouchCancel(finger); }
    void MouseMove(Vector2 position) { InputFeed::MouseMove(position); }
    void MouseButton(int button, bool down) { InputFeed::MouseButton(button, down); }
    void Key(KeyCode key, bool down) { InputFeed::Key(key, down); }

    // Ends the engine early (the destructor then does nothing more).
    void Shutdown();

private:
    Options _options;
    std::filesystem::path _dataDir;
    bool _ownsDataDir = false;
    bool _running = false;
    std::unique_ptr<LogCapture> _log;
};

// A subscription to a long-lived (static) event that ends with its scope, for a callback that
// captures a test's locals: the event outlives them, and the engine's teardown may still raise it.
template <class... Args>
class ScopedSubscription {
public:
    ScopedSubscription(Event<Args...>& event, typename Event<Args...>::Callback callback)
        : _event(event), _token(event.Subscribe(std::move(callback))) {}
    ~ScopedSubscription() { _event.Unsubscribe(_token); }
    ScopedSubscription(const ScopedSubscription&) = delete;
    ScopedSubscription& operator=(const ScopedSubscription&) = delete;

private:
    Event<Args...>& _event;
    typename Event<Args...>::Token _token;
};

}  // namespace engine::testing
