#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

#include <functional>

namespace game {

// The one global host of resumable routines, for code that is not a scene component or whose
// waits must outlive the caller. Created on first use as a scene object "TavikCoroutiner" that
// survives scene loads. While no host exists, every static call does nothing (and returns an
// invalid handle) when the game data is missing or the application is quitting.
// Callbacks are not tied to their caller's life: a callback must guard itself.
class TavikCoroutiner : public engine::Behaviour {
public:
    // The cached host, else one found among the loaded scenes' active objects, else a new one.
    static TavikCoroutiner* Instance();

    static engine::RoutineHandle Start(engine::Routine routine);
    // End-of-frame waits: 1 runs the callback at the end of this frame, 2 at the end of the next;
    // 0 or less runs it before returning.
    static engine::RoutineHandle WaitFrames(int frames, std::function<void()> callback);
    // Always waits at least once, so the callback never runs inside the call.
    static engine::RoutineHandle WaitDelay(float delay, bool unscaledTime, std::function<void()> callback);
    static void Stop(engine::RoutineHandle handle);
    static void StopAll();

    // Instance forms: act on this host without the checks above.
    engine::RoutineHandle StartOnHost(engine::Routine routine);
    engine::RoutineHandle WaitFramesOnHost(int frames, std::function<void()> callback);
    engine::RoutineHandle WaitDelayOnHost(float delay, bool unscaledTime, std::function<void()> callback);
    void StopOnHost(engine::RoutineHandle handle);
    void StopAllOnHost();

    // A second host destroys its own object; the first cached stays.
    void OnCreate() override;

    // Forgets the cached host (tests).
    static void ResetForTests();

private:
    static engine::Routine FramesRoutine(int frames, std::function<void()> callback);
    static engine::Routine DelayRoutine(float delay, bool unscaledTime, std::function<void()> callback);

    static inline engine::Ref<TavikCoroutiner> _instance;
};

}  // namespace game
