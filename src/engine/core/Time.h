#pragma once

#include <cstdint>

namespace engine {

// Frame timing. Set by the frame loop; read-only for everyone else.
class Time {
public:
    static float deltaTime() { return _deltaTime; }
    static float unscaledDeltaTime() { return _unscaledDeltaTime; }
    static float fixedDeltaTime() { return _fixedDeltaTime; }
    static void set_fixedDeltaTime(float value);
    static float fixedUnscaledDeltaTime() { return _fixedDeltaTime; }
    static float maximumDeltaTime() { return _maximumDeltaTime; }
    static void set_maximumDeltaTime(float value);
    // Game time: advances by deltaTime.
    static double time() { return _time; }
    static double unscaledTime() { return _unscaledTime; }
    static double fixedTime() { return _fixedTime; }
    // Real seconds since start-up; in tests it advances by the injected frame time.
    static double realtimeSinceStartup() { return _realtime; }
    static float timeScale() { return _timeScale; }
    // Negative or non-finite scales are refused.
    static void set_timeScale(float value);
    static int64_t frameCount() { return _frameCount; }
    // True while physics-step moments run, so deltaTime reads the fixed step.
    static bool inFixedTimeStep() { return _inFixedStep; }

    static void ResetForTests();

private:
    friend class Engine;
    static inline float _deltaTime = 0;
    static inline float _frameDeltaTime = 0;
    static inline float _unscaledDeltaTime = 0;
    static inline float _fixedDeltaTime = 0.02f;
    static inline float _maximumDeltaTime = 1.0f / 3.0f;
    static inline double _time = 0;
    static inline double _unscaledTime = 0;
    static inline double _fixedTime = 0;
    static inline double _realtime = 0;
    static inline float _timeScale = 1;
    static inline int64_t _frameCount = 0;
    static inline bool _inFixedStep = false;
};

}  // namespace engine
