#pragma once

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenId.h"
#include "engine/tween/TweenTypes.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace engine {
class AnimationCurve;
}

namespace engine::detail {

class SequenceCore;

using TweenCallback = std::function<void()>;

// Kept apart from the timeline so that the many tweens without callbacks stay small.
struct TweenCallbacks {
    TweenCallback onStart, onPlay, onUpdate, onStepComplete, onComplete, onKill, onRewind;
};

// The timeline shared by value tweens and sequences: delay, loops, play state and callbacks.
// Owned by the TweenManager; the system reaches it only through Tween handles. Main thread only.
//
// Callbacks may kill or control any tween, this one included: every step re-checks
// `controlVersion` after calling out and stops when something changed underneath it.
class TweenCore {
public:
    enum class Kind { Tweener, Sequence };

    explicit TweenCore(Kind kind) : kind(kind) {}
    virtual ~TweenCore() = default;
    TweenCore(const TweenCore&) = delete;
    TweenCore& operator=(const TweenCore&) = delete;

    const Kind kind;
    uint32_t slot = 0;  // index in the manager's table, 1-based

    // Settings.
    TweenId id;
    Ref<const Object> target;
    bool hasTarget = false;
    float delay = 0;
    double duration = 0;  // per loop; the speed while speed-based and not started
    int loops = 1;        // -1: infinite
    LoopType loopType = LoopType::Restart;
    Ease ease = kDefaultEase;
    float overshoot = kDefaultOvershoot;
    float period = 0;
    std::shared_ptr<const AnimationCurve> curve;
    bool autoKill = true;
    bool speedBased = false;
    bool relative = false;
    bool snapping = false;
    TweenUpdateType updateType = TweenUpdateType::Normal;
    bool unscaled = false;
    std::unique_ptr<TweenCallbacks> callbacks;
    TweenCallbacks& EditCallbacks() {
        if (!callbacks) callbacks = std::make_unique<TweenCallbacks>();
        return *callbacks;
    }

    // State.
    SequenceCore* parent = nullptr;  // set while nested: the sequence drives this tween
    bool active = true;              // false once killed
    bool started = false;            // start values read
    bool playedOnce = false;         // OnStart called since the last rewind
    bool playing = true;
    bool playPending = true;  // OnPlay is due at the next step
    bool backwards = false;
    bool complete = false;
    float elapsedDelay = 0;
    double position = 0;  // along all loops, delay excluded
    int loopIndex = 0;    // the loop the playhead is in
    uint32_t controlVersion = 0;
    uint8_t listedPhases = 0;  // bit per update type: which of the manager's lists hold it

    // Kind-specific work.
    // Reads the start values. False when the target went away.
    virtual bool Startup() { return true; }
    // Distance covered, for speed-based tweens.
    virtual double Distance() const { return 0; }
    // Shows loop `loop` at `loopPosition` seconds into it.
    virtual void ApplyLoop(int loop, double loopPosition, bool events) = 0;
    // The playhead jumped across a loop boundary into `newLoop`.
    virtual void OnLoopBoundary(int /*newLoop*/, bool /*forward*/) {}
    // Shows the end value now and plays back to the current one; false for kinds that cannot.
    virtual bool SetFrom(bool /*fromRelative*/) { return false; }
    // Clears per-play flags of nested tweens (rewinds and restarted loops).
    virtual void ResetPlayFlags() {
        playedOnce = false;
        complete = false;
    }

    double LoopDuration() const;  // never 0, so that every move has a direction
    int LoopCount() const;        // loops, with infinite as INT_MAX
    double TotalDuration() const;
    bool TargetLost() const { return hasTarget && !target.Get(); }
    float Progress(float t) const;  // the ease applied to t in 0..1

    bool EnsureStarted();
    // Moves the playhead to `to` across loop boundaries. False when a callback changed the tween.
    bool MoveTo(double to, bool events);
    // Calls a callback; false when the tween was killed or controlled from inside it.
    bool Fire(const TweenCallback& callback, uint32_t version);
    bool Fire(TweenCallback TweenCallbacks::*which, uint32_t version) {
        return callbacks ? Fire(callbacks.get()->*which, version) : Unchanged(version);
    }
    bool Unchanged(uint32_t version) const { return active && controlVersion == version; }

    // Root controls (no effect on nested tweens: their sequence drives them).
    void Update(float deltaTime);
    void Play();
    void Pause();
    void PlayForward();
    void PlayBackwards();
    void Rewind(bool includeDelay, bool fireRewind = true);
    void Restart(bool includeDelay, float changeDelayTo);
    void Complete();
    void Goto(float time, bool andPlay);
    // Driven by the parent sequence at `localTime` seconds into the tween (its delay included).
    void GotoNested(double localTime, bool events);

private:
    void FinishIfAtEnd(uint32_t version);
    bool _speedApplied = false;
};

}  // namespace engine::detail
