#pragma once

namespace game {

class SlowMotionData;

// Animates the game's time scale; the physics step follows it so that physics keeps its steps
// per game second.
class SlowMotionManager {
public:
    static void Execute(SlowMotionData* data);
    static void SetTimeScale(float value);

    // The time scale last set by the module, or the one found at its first use.
    static inline float timeScale = 1;
    static float initialTimeScale() { return _initialTimeScale; }
    static void ResetForTests();

private:
    static void Initialize();

    static inline float _initialTimeScale = 1;
    static inline float _initialFixedDeltaTime = 0.02f;
    static inline bool _hasInitialized = false;
};

}  // namespace game
