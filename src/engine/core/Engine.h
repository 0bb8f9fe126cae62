#pragma once

#include <functional>
#include <string>

namespace engine {

// Where engine modules (physics, tweens, animation, rendering...) plug into the frame.
enum class FrameStage {
    Input,             // after the queued input became this frame's state
    FixedBeforeStep,   // each physics step, after OnPhysicsStep and its routines (fixed-phase tweens)
    PhysicsStep,       // each physics step: the world steps, then contact and overlap notices
    Update,            // after OnFrame and the frame routines (normal-phase tweens)
    Animate,           // animation posing, before OnLateFrame
    LateUpdate,        // after OnLateFrame (late-phase tweens, camera follow)
    Render,
    EndOfFrame,        // after deferred destruction and scene operations
};

struct EngineOptions {
    bool headless = true;
    std::string dataDir;  // persistent data folder; empty: the platform default
};

// The frame loop: the one place that decides what runs when.
class Engine {
public:
    using StageCallback = std::function<void(float deltaTime)>;

    static void Initialize(const EngineOptions& options);
    static bool IsInitialized();
    // Runs one frame with the given real frame time in seconds.
    static void Frame(float realDeltaTime);
    // Quit notices, then every object destroyed, then the services closed.
    static void Shutdown();
    static void SetPaused(bool paused);
    static bool IsPaused();
    static bool IsHeadless();

    // Lower priority runs first within a stage. Returns a handle for RemoveStageCallback.
    static int AddStageCallback(FrameStage stage, int priority, StageCallback callback);
    static void RemoveStageCallback(int handle);
    // Runs once, after the first scene has loaded and its objects were created.
    static void AddStartupHook(std::function<void()> hook);
    // Runs at shutdown after every object was destroyed (modules release their worlds).
    static void AddShutdownHook(std::function<void()> hook);
};

}  // namespace engine
