#pragma once

#include "engine/core/Object.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenId.h"
#include "engine/tween/TweenTypes.h"

#include <cstdint>
#include <functional>

namespace engine {

class AnimationCurve;
struct Color;
struct Quaternion;
struct Vector2;
struct Vector3;
struct Vector4;

namespace detail {
class TweenCore;
}

// A handle to a tween (or a sequence). It goes dead when the tween is killed: from then on
// every call does nothing and every query reads as inactive, so holding one past the tween's
// end is safe. Settings return the handle for chaining and should be made before the tween's
// first update (relative, from, speed-based and loops are read when it starts).
// Default settings: ease OutQuad (overshoot 1.70158), one loop, auto-kill, normal update in
// game time, playing at once.
class Tween {
public:
    using Callback = std::function<void()>;

    Tween() = default;

    // --- settings ----------------------------------------------------------------------
    Tween& SetId(TweenId id);
    // Kill-by-target and the destroyed-target check use it (a destroyed target ends the tween
    // quietly, without callbacks, at its next update).
    Tween& SetTarget(const Object* target);
    Tween& SetDelay(float seconds);
    Tween& SetEase(Ease ease);
    // Back eases: overshoot; elastic eases: amplitude; flash eases: number of flashes.
    Tween& SetEase(Ease ease, float overshootOrAmplitude);
    // Elastic eases: amplitude and period; flash eases: flashes and period (-1..1).
    Tween& SetEase(Ease ease, float overshootOrAmplitude, float period);
    // A custom ease read over time 0..1 (the curve is copied).
    Tween& SetEase(const AnimationCurve& curve);
    // loops: -1 plays for ever.
    Tween& SetLoops(int loops, LoopType loopType = LoopType::Restart);
    // The end value is added to the start value.
    Tween& SetRelative(bool relative = true);
    // Shows the end value at once (added to the current value when relative) and tweens back to
    // the current value.
    Tween& From(bool relative = false);
    // The duration given at creation is a speed in units (or degrees, or characters) per second.
    Tween& SetSpeedBased(bool speedBased = true);
    // Off: the tween stays after completing (complete, not playing) until killed.
    Tween& SetAutoKill(bool autoKill = true);
    Tween& SetUpdate(TweenUpdateType updateType, bool ignoreTimeScale = false);
    // Keeps the update type; true advances by unscaled (real) time.
    Tween& SetUpdate(bool ignoreTimeScale);
    // Values are rounded to whole units (floats and vectors).
    Tween& SetSnapping(bool snapping = true);

    // --- callbacks ---------------------------------------------------------------------
    // OnStart: the first step after the delay (again after each rewind or restart).
    Tween& OnStart(Callback callback);
    // OnPlay: the first step after the delay and every step that follows a pause.
    Tween& OnPlay(Callback callback);
    Tween& OnUpdate(Callback callback);
    Tween& OnStepComplete(Callback callback);
    Tween& OnComplete(Callback callback);
    Tween& OnKill(Callback callback);
    // Rewind(), or playing backwards reaching the start.
    Tween& OnRewind(Callback callback);

    // --- controls (nothing on a tween inside a sequence: control the sequence) -----------
    void Play();
    void Pause();
    void TogglePause();
    void PlayForward();
    void PlayBackwards();
    // Back to the start, paused; with the delay to wait again when includeDelay.
    void Rewind(bool includeDelay = true);
    // From the start, playing; a changeDelayTo of 0 or more replaces the delay.
    void Restart(bool includeDelay = true, float changeDelayTo = -1);
    // Jumps to the end (calling OnComplete); no effect with infinite loops.
    void Complete();
    void Kill(bool complete = false);
    // Jumps to `time` seconds along all loops (delay excluded) without calling callbacks; at the
    // end it is complete but not killed.
    void Goto(float time, bool andPlay = false);
    // New end value for value tweens of that type (a mismatch logs a warning). With
    // snapStartValue the start becomes the current value; a running tween starts its loops over.
    Tween& ChangeEndValue(float value, bool snapStartValue = false);
    Tween& ChangeEndValue(int value, bool snapStartValue = false);
    Tween& ChangeEndValue(const Vector2& value, bool snapStartValue = false);
    Tween& ChangeEndValue(const Vector3& value, bool snapStartValue = false);
    Tween& ChangeEndValue(const Vector4& value, bool snapStartValue = false);
    Tween& ChangeEndValue(const Quaternion& value, bool snapStartValue = false);
    Tween& ChangeEndValue(const Color& value, bool snapStartValue = false);

    // --- queries -----------------------------------------------------------------------
    bool IsActive() const;
    bool IsPlaying() const;
    bool IsComplete() const;
    bool IsBackwards() const;
    // The tween has stepped past its delay at least once (start values read).
    bool IsInitialized() const;
    // Seconds played (delay excluded), along all loops or within the current one.
    float Elapsed(bool includeLoops = true) const;
    // Infinity for infinite loops when includeLoops; the speed of a speed-based tween until it starts.
    float Duration(bool includeLoops = true) const;
    float Delay() const;
    int Loops() const;
    int CompletedLoops() const;
    TweenId id() const;

    explicit operator bool() const { return IsActive(); }
    bool operator==(const Tween&) const = default;

protected:
    friend class Tweens;
    friend class Sequence;
    explicit Tween(const detail::TweenCore* core);
    detail::TweenCore* Core() const;

    uint32_t _slot = 0;
    uint32_t _generation = 0;
};

}  // namespace engine
