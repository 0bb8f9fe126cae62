/*
 * Moves a tween's playhead along its loops and calls its callbacks on the way. Update, Complete,
 * Goto and GotoNested work out a target position, have the start values read if needed, and hand
 * the position to MoveTo, which shows the value through ApplyLoop. After calling out, a step
 * compares controlVersion with the value it read before and gives up when they differ or the tween
 * is dead. Play, Pause and the direction changes leave controlVersion alone, so a step carries on
 * after a callback uses them.
 */
#include "engine/tween/detail/TweenCore.h"

#include "engine/math/AnimationCurve.h"
#include "engine/tween/detail/TweenManager.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>

namespace engine::detail {
namespace {
// A zero-length tween still needs a direction of travel; it ends within any forward step.
constexpr double kMinimumDuration = 1e-7;
// Frame times summed in floats fall a hair short of round totals: ends and delays within this
// many seconds count as reached.
constexpr double kTimeTolerance = 1e-5;
}  // namespace

double TweenCore::LoopDuration() const {
    return std::max(duration, kMinimumDuration);
}

int TweenCore::LoopCount() const {
    return loops < 0 ? INT_MAX : std::max(1, loops);
}

double TweenCore::TotalDuration() const {
    // INT_MAX loops would still multiply out to a finite length; with infinity the end checks stay
    // false for any finite position.
    if (loops < 0) return std::numeric_limits<double>::infinity();
    return LoopDuration() * LoopCount();
}

float TweenCore::Progress(float t) const {
    if (ease == Ease::Custom && curve) return EvaluateEase(*curve, t);
    return EvaluateEase(ease, t, overshoot, period);
}

bool TweenCore::Fire(const TweenCallback& callback, uint32_t version) {
    if (callback) {
        TweenCallback call = callback;  // the callback may replace itself
        call();
    }
    return Unchanged(version);
}

bool TweenCore::EnsureStarted() {
    if (!started) {
        if (!Startup()) {
            TweenManager::Get().Kill(this, true);
            return false;
        }
        started = true;
    }
    // Until now `duration` held a speed: a distance of 10 at speed 5 becomes 2 seconds. This must
    // follow Startup, because Distance needs the start value, and it sits outside the `started`
    // test because SetFrom marks the tween started without converting. The flag stops a second
    // conversion from dividing by the seconds.
    if (speedBased && !_speedApplied) {
        _speedApplied = true;
        const double speed = duration;
        duration = speed > 0 ? Distance() / speed : 0;
    }
    return true;
}

bool TweenCore::MoveTo(double to, bool events) {
    const double d = LoopDuration();
    const int count = LoopCount();
    to = std::clamp(to, 0.0, TotalDuration());
    const uint32_t version = controlVersion;
    if (to >= position) {
        for (;;) {
            const double loopEnd = (loopIndex + 1) * d;
            // The last loop is never left: a tween of 3 loops at its end has loopIndex 2 and shows
            // that loop at its full length. At an inner boundary the playhead moves on to the
            // start of the next loop.
            if (to < loopEnd - kTimeTolerance || loopIndex + 1 >= count) {
                ApplyLoop(loopIndex, std::clamp(to - loopIndex * d, 0.0, d), events);
                if (!Unchanged(version)) return false;
                position = to;
                return true;
            }
            // Each crossed loop is shown at its exact end before the next begins. With 1-second
            // loops, going from 0.5 to 2.5 shows loop 0 at 1, loop 1 at 1, then loop 2 at 0.5.
            ApplyLoop(loopIndex, d, events);
            if (!Unchanged(version)) return false;
            ++loopIndex;
            position = loopEnd;
            OnLoopBoundary(loopIndex, true);
            if (events && !Fire(&TweenCallbacks::onStepComplete, version)) return false;
            // Many loops crossed in one step (a tiny duration): skip whole pairs, keeping yoyo parity.
            const double ahead = std::floor((to - position) / d);
            // With 1-second loops and a target of 10.5, having just entered loop 1 gives ahead = 9
            // and a skip of 7, cut to 6, so the walk resumes at loop 7. Skipped loops are not
            // shown and fire no onStepComplete. The bound on `count` keeps the index short of the
            // last loop and lets the cast fit an int.
            if (ahead > 4) {
                int skip = static_cast<int>(std::min(ahead - 2, static_cast<double>(count - 2 - loopIndex)));
                skip -= skip % 2;
                if (skip > 0) {
                    loopIndex += skip;
                    position = loopIndex * d;
                }
            }
        }
    }
    for (;;) {
        const double loopStart = loopIndex * d;
        if (to >= loopStart || loopIndex == 0) {
            ApplyLoop(loopIndex, std::clamp(to - loopStart, 0.0, d), events);
            if (!Unchanged(version)) return false;
            position = to;
            return true;
        }
        // Going back, a loop is left at its start, and `position` becomes the end of the loop
        // before it.
        ApplyLoop(loopIndex, 0, events);
        if (!Unchanged(version)) return false;
        --loopIndex;
        position = loopStart;
        OnLoopBoundary(loopIndex, false);
        if (events && !Fire(&TweenCallbacks::onStepComplete, version)) return false;
        const double behind = std::floor((position - to) / d);
        if (behind > 4) {
            int skip = static_cast<int>(std::min(behind - 2, static_cast<double>(loopIndex)));
            skip -= skip % 2;
            if (skip > 0) {
                // Position 9 in loop 8 with a target of 0.5 gives behind = 8 and a skip of 6: loop
                // 2, at position 3. The playhead has to stand at the end of the new loop, hence
                // the + 1.
                loopIndex -= skip;
                position = (loopIndex + 1) * d;
            }
        }
    }
}

// MoveTo does not cross the end of the last loop, so that loop's onStepComplete is fired here. The
// exact comparisons work because Update snaps near misses to the total or to 0. PlayBackwards
// clears `complete` without changing controlVersion, which is why the flag is read again before
// the kill.
void TweenCore::FinishIfAtEnd(uint32_t version) {
    if (!backwards && loops >= 0 && position >= TotalDuration()) {
        complete = true;
        playing = false;
        if (!Fire(&TweenCallbacks::onStepComplete, version) || !Fire(&TweenCallbacks::onComplete, version)) return;
        // OnComplete may have sent it backwards instead.
        if (autoKill && complete) TweenManager::Get().Kill(this, false);
    } else if (backwards && position <= 0) {
        playing = false;
        Fire(&TweenCallbacks::onRewind, version);
    }
}

void TweenCore::Update(float deltaTime) {
    if (!active || !playing || parent) return;
    if (TargetLost()) {
        TweenManager::Get().Kill(this, true);
        return;
    }
    double step = deltaTime;
    // The part of the frame beyond the delay goes into playback: delay 1, elapsed 0.9 and a frame
    // of 0.25 leave a step of 0.15. Playing backwards does not wait.
    if (!backwards && elapsedDelay < delay) {
        elapsedDelay += deltaTime;
        if (elapsedDelay < delay - kTimeTolerance) return;
        step = std::max(0.0f, elapsedDelay - delay);
        elapsedDelay = delay;
    }
    if (!EnsureStarted()) return;
    const uint32_t version = controlVersion;
    if (!playedOnce) {
        playedOnce = true;
        if (!Fire(&TweenCallbacks::onStart, version)) return;
    }
    if (playPending) {
        playPending = false;
        if (!Fire(&TweenCallbacks::onPlay, version)) return;
    }
    double to = position + (backwards ? -step : step);
    if (!backwards && TotalDuration() - to < kTimeTolerance) to = TotalDuration();
    if (backwards && to < kTimeTolerance) to = 0;
    if (!MoveTo(to, true)) return;
    if (!Fire(&TweenCallbacks::onUpdate, version)) return;
    FinishIfAtEnd(version);
}

// Only marks the tween as playing; onPlay fires in the next Update that gets past the delay. A
// finished tween, or a backwards one already at 0, has nowhere to go and is left alone.
void TweenCore::Play() {
    if (!active || parent || playing) return;
    if (complete && !backwards) return;
    if (backwards && position <= 0) return;
    playing = true;
    playPending = true;
}

void TweenCore::Pause() {
    if (!active || parent) return;
    playing = false;
}

void TweenCore::PlayForward() {
    if (!active || parent) return;
    backwards = false;
    Play();
}

void TweenCore::PlayBackwards() {
    if (!active || parent) return;
    if (!started || position <= 0) return;
    backwards = true;
    complete = false;
    if (!playing) {
        playing = true;
        playPending = true;
    }
}

void TweenCore::Rewind(bool includeDelay, bool fireRewind) {
    if (!active || parent) return;
    // A new version makes a step that is still running further up the stack stop, so it cannot
    // overwrite the rewound position.
    ++controlVersion;
    const uint32_t version = controlVersion;
    // Read before MoveTo resets both fields; onRewind is skipped when nothing had moved.
    const bool moved = started && (position > 0 || loopIndex > 0);
    playing = false;
    playPending = true;
    backwards = false;
    if (includeDelay) elapsedDelay = 0;
    if (started) {
        if (TargetLost()) {
            TweenManager::Get().Kill(this, true);
            return;
        }
        if (!MoveTo(0, false)) return;
    }
    ResetPlayFlags();
    if (moved && fireRewind) Fire(&TweenCallbacks::onRewind, version);
}

void TweenCore::Restart(bool includeDelay, float changeDelayTo) {
    if (!active || parent) return;
    if (changeDelayTo >= 0) delay = changeDelayTo;
    Rewind(includeDelay, false);
    // Rewind kills the tween when its target is gone.
    if (!active) return;
    ++controlVersion;
    playing = true;
    playPending = true;
}

void TweenCore::Complete() {
    if (!active || parent || complete || loops < 0) return;
    if (TargetLost()) {
        TweenManager::Get().Kill(this, true);
        return;
    }
    ++controlVersion;
    const uint32_t version = controlVersion;
    elapsedDelay = delay;
    if (!EnsureStarted()) return;
    if (!playedOnce) {
        playedOnce = true;
        if (!Fire(&TweenCallbacks::onStart, version)) return;
    }
    backwards = false;
    if (!MoveTo(TotalDuration(), true)) return;
    if (!Fire(&TweenCallbacks::onUpdate, version)) return;
    FinishIfAtEnd(version);
}

// Jumps without events: landing on the end sets `complete` but neither fires onComplete nor
// auto-kills. `time` does not include the delay, which counts as served.
void TweenCore::Goto(float time, bool andPlay) {
    if (!active || parent) return;
    if (TargetLost()) {
        TweenManager::Get().Kill(this, true);
        return;
    }
    ++controlVersion;
    elapsedDelay = delay;
    if (!EnsureStarted()) return;
    if (!MoveTo(std::max(0.0f, time), false)) return;
    complete = loops >= 0 && position >= TotalDuration();
    const bool play = andPlay && !complete;
    if (play && !playing) playPending = true;
    playing = play;
}

void TweenCore::GotoNested(double localTime, bool events) {
    if (!active || TargetLost()) return;
    double to = localTime - delay;
    // Inside its delay an unstarted tween stays untouched, so its start value is not read too
    // early; a started one is held at its beginning.
    if (to < 0) {
        if (!started) return;
        to = 0;
    }
    if (!EnsureStarted()) return;
    const uint32_t version = controlVersion;
    if (events && !playedOnce) {
        playedOnce = true;
        if (!Fire(&TweenCallbacks::onStart, version)) return;
    }
    if (!MoveTo(to, events)) return;
    if (events && !Fire(&TweenCallbacks::onUpdate, version)) return;
    const bool atEnd = position >= TotalDuration();
    // Completion fires once per arrival at the end. Moving back off the end clears the flag, so
    // the next arrival counts again.
    if (atEnd && !complete) {
        complete = true;
        if (events && Fire(&TweenCallbacks::onStepComplete, version)) Fire(&TweenCallbacks::onComplete, version);
    } else if (!atEnd) {
        complete = false;
    }
}

}  // namespace engine::detail
