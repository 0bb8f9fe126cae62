/*
 * Implements the tween handle as a slot and generation pair that every method resolves to a
 * TweenCore through the TweenManager. The resolved pointer is used within that one call and never
 * stored. A dead handle resolves to null, so settings and controls then do nothing and queries
 * return a neutral value. Settings write fields of the core and return the handle for chaining,
 * controls forward to the core, and only Enlist and Kill go back to the manager. Tweens inside a
 * sequence refuse changes to their timing.
 */
#include "engine/tween/Tween.h"

#include "engine/core/Log.h"
#include "engine/math/AnimationCurve.h"
#include "engine/tween/detail/TweenManager.h"
#include "engine/tween/detail/Tweener.h"

#include <limits>

namespace engine {

using detail::TweenCore;
using detail::TweenManager;

// A null core leaves slot and generation at 0, which equals a default-constructed handle.
// Otherwise the generation is read now, tying the handle to this tween rather than to its slot.
Tween::Tween(const TweenCore* core) {
    if (!core) return;
    _slot = core->slot;
    _generation = TweenManager::Get().GenerationOf(core->slot);
}

TweenCore* Tween::Core() const {
    return TweenManager::Get().Resolve(_slot, _generation);
}

namespace {
// Timing of a nested tween is fixed by its sequence.
bool TimingLocked(const TweenCore& core) {
    // Callers test the core for null first, so a dead handle is skipped without this warning.
    if (!core.parent) return false;
    Log::Warning("Tweens: the timing of a tween inside a sequence cannot change");
    return true;
}
}  // namespace

Tween& Tween::SetId(TweenId id) {
    if (auto* core = Core()) core->id = std::move(id);
    return *this;
}

Tween& Tween::SetTarget(const Object* target) {
    if (auto* core = Core()) {
        core->target = Ref<const Object>(target);
        // Recorded apart from the reference, so having no target can be told from having one that
        // was destroyed later.
        core->hasTarget = target != nullptr;
    }
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    // Negative delays are stored as 0, so -2 means no delay.
    if (auto* core = Core(); core && !TimingLocked(*core)) core->delay = std::max(0.0f, seconds);
    return *this;
}

Tween& Tween::SetEase(Ease ease) {
    // The second parameter means a flash count for flash eases and an overshoot or amplitude for
    // the others, so its default depends on the ease. The period goes back to 0 here, dropping one
    // set earlier.
    return SetEase(ease, IsFlashEase(ease) ? kDefaultFlashCount : kDefaultOvershoot, 0.0f);
}

Tween& Tween::SetEase(Ease ease, float overshootOrAmplitude) {
    float period = 0;
    // Unlike the overload with the ease alone, this one keeps the period already stored.
    if (auto* core = Core()) period = core->period;
    return SetEase(ease, overshootOrAmplitude, period);
}

Tween& Tween::SetEase(Ease ease, float overshootOrAmplitude, float period) {
    if (auto* core = Core()) {
        // Unset is replaced here, so the core receives a usable ease.
        core->ease = ease == Ease::Unset ? kDefaultEase : ease;
        core->overshoot = overshootOrAmplitude;
        core->period = period;
    }
    return *this;
}

Tween& Tween::SetEase(const AnimationCurve& curve) {
    if (auto* core = Core()) {
        core->ease = Ease::Custom;
        // The tween owns its own copy, so the caller may change or destroy the curve afterwards.
        core->curve = std::make_shared<const AnimationCurve>(curve);
    }
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType loopType) {
    if (auto* core = Core(); core && !TimingLocked(*core)) {
        // A started tween that still stands at position 0 accepts new loops; beyond that, the
        // position already counts loops of the old setting.
        if (core->started && core->position > 0) {
            Log::Warning("Tweens: loops cannot change once a tween has played");
            return *this;
        }
        // Any negative count becomes -1 (endless) and 0 becomes 1, so -5 gives -1, 0 gives 1 and 3
        // stays 3.
        core->loops = loops < 0 ? -1 : std::max(1, loops);
        core->loopType = loopType;
    }
    return *this;
}

Tween& Tween::SetRelative(bool relative) {
    // Ignored without a warning once the tween has started, because the flag is read at the start.
    if (auto* core = Core(); core && !core->started) core->relative = relative;
    return *this;
}

Tween& Tween::From(bool relative) {
    auto* core = Core();
    if (!core || core->started) return *this;
    // Checked before SetFrom because playing from the end value shows that value at once, which
    // needs a living target.
    if (core->TargetLost()) return *this;
    if (!core->SetFrom(relative)) Log::Warning("Tweens: this kind of tween cannot play from its end value");
    return *this;
}

Tween& Tween::SetSpeedBased(bool speedBased) {
    if (auto* core = Core(); core && !TimingLocked(*core)) {
        if (core->started && core->position > 0) return *this;
        // A sequence keeps false here even when true is passed, since its kind is not Tweener.
        core->speedBased = speedBased && core->kind == TweenCore::Kind::Tweener;
    }
    return *this;
}

Tween& Tween::SetAutoKill(bool autoKill) {
    if (auto* core = Core()) core->autoKill = autoKill;
    return *this;
}

Tween& Tween::SetUpdate(TweenUpdateType updateType, bool ignoreTimeScale) {
    if (auto* core = Core()) {
        core->updateType = updateType;
        core->unscaled = ignoreTimeScale;
        // A top-level tween must be enlisted again to be updated under its new type. A nested one
        // only stores the fields, as its sequence drives it.
        if (!core->parent) TweenManager::Get().Enlist(core);
    }
    return *this;
}

Tween& Tween::SetUpdate(bool ignoreTimeScale) {
    // The update type stays the same, so there is no need to enlist again.
    if (auto* core = Core()) core->unscaled = ignoreTimeScale;
    return *this;
}

Tween& Tween::SetSnapping(bool snapping) {
    if (auto* core = Core()) core->snapping = snapping;
    return *this;
}

Tween& Tween::OnStart(Callback callback) {
    // As with the other callback setters, this assigns: a second call replaces the first callback,
    // and an empty function clears it.
    if (auto* core = Core()) core->EditCallbacks().onStart = std::move(callback);
    return *this;
}
Tween& Tween::OnPlay(Callback callback) {
    if (auto* core = Core()) core->EditCallbacks().onPlay = std::move(callback);
    return *this;
}
Tween& Tween::OnUpdate(Callback callback) {
    if (auto* core = Core()) core->EditCallbacks().onUpdate = std::move(callback);
    return *this;
}
Tween& Tween::OnStepComplete(Callback callback) {
    if (auto* core = Core()) core->EditCallbacks().onStepComplete = std::move(callback);
    return *this;
}
Tween& Tween::OnComplete(Callback callback) {
    if (auto* core = Core()) core->EditCallbacks().onComplete = std::move(callback);
    return *this;
}
Tween& Tween::OnKill(Callback callback) {
    if (auto* core = Core()) core->EditCallbacks().onKill = std::move(callback);
    return *this;
}
Tween& Tween::OnRewind(Callback callback) {
    if (auto* core = Core()) core->EditCallbacks().onRewind = std::move(callback);
    return *this;
}

void Tween::Play() {
    if (auto* core = Core()) core->Play();
}
void Tween::Pause() {
    if (auto* core = Core()) core->Pause();
}
void Tween::TogglePause() {
    if (auto* core = Core()) core->playing ? core->Pause() : core->Play();
}
void Tween::PlayForward() {
    if (auto* core = Core()) core->PlayForward();
}
void Tween::PlayBackwards() {
    if (auto* core = Core()) core->PlayBackwards();
}
void Tween::Rewind(bool includeDelay) {
    if (auto* core = Core()) core->Rewind(includeDelay);
}
void Tween::Restart(bool includeDelay, float changeDelayTo) {
    if (auto* core = Core()) core->Restart(includeDelay, changeDelayTo);
}
void Tween::Complete() {
    if (auto* core = Core()) core->Complete();
}
void Tween::Kill(bool complete) {
    auto* core = Core();
    // A nested tween belongs to its sequence and cannot be killed through its own handle.
    if (!core || core->parent) return;
    if (complete) {
        core->Complete();
        // Resolving again avoids using a pointer that auto-kill or a callback has made stale. With
        // infinite loops Complete has no effect, and the kill below still happens.
        core = Core();  // completing may have killed it
    }
    if (core) TweenManager::Get().Kill(core, false);
}
void Tween::Goto(float time, bool andPlay) {
    if (auto* core = Core()) core->Goto(time, andPlay);
}

namespace {
// The core must be a Tweener of exactly this T or derive from it; numbers are not converted.
// Passing the literal 5 picks the int overload, which only logs a warning on a float tween, so
// 5.0f is needed there. A dead handle returns without a warning.
template <class T>
void ChangeEnd(TweenCore* core, const T& value, bool snapStartValue) {
    if (!core) return;
    if (auto* tweener = dynamic_cast<detail::Tweener<T>*>(core))
        tweener->ChangeEndValue(value, snapStartValue);
    else
        Log::Warning("Tweens: ChangeEndValue with a value of another type than the tween's");
}
}  // namespace

Tween& Tween::ChangeEndValue(float value, bool snap) {
    ChangeEnd(Core(), value, snap);
    return *this;
}
Tween& Tween::ChangeEndValue(int value, bool snap) {
    ChangeEnd(Core(), value, snap);
    return *this;
}
Tween& Tween::ChangeEndValue(const Vector2& value, bool snap) {
    ChangeEnd(Core(), value, snap);
    return *this;
}
Tween& Tween::ChangeEndValue(const Vector3& value, bool snap) {
    ChangeEnd(Core(), value, snap);
    return *this;
}
Tween& Tween::ChangeEndValue(const Vector4& value, bool snap) {
    ChangeEnd(Core(), value, snap);
    return *this;
}
Tween& Tween::ChangeEndValue(const Quaternion& value, bool snap) {
    ChangeEnd(Core(), value, snap);
    return *this;
}
Tween& Tween::ChangeEndValue(const Color& value, bool snap) {
    ChangeEnd(Core(), value, snap);
    return *this;
}

bool Tween::IsActive() const {
    return Core() != nullptr;
}

bool Tween::IsPlaying() const {
    auto* core = Core();
    // A nested tween reads as not playing even while its sequence runs.
    return core && core->playing && !core->parent;
}

bool Tween::IsComplete() const {
    auto* core = Core();
    // With auto-kill on, the handle dies at completion and this reads false again, so waiting code
    // must test IsActive as well.
    return core && core->complete;
}

bool Tween::IsBackwards() const {
    auto* core = Core();
    return core && core->backwards;
}

bool Tween::IsInitialized() const {
    auto* core = Core();
    return core && core->started;
}

float Tween::Elapsed(bool includeLoops) const {
    auto* core = Core();
    if (!core) return 0;
    if (includeLoops) return static_cast<float>(core->position);
    // Subtracts the loops already finished: at position 2.5 with loops of 1 second and loopIndex
    // 2, the result is 0.5. The clamp keeps the result from going below 0.
    return static_cast<float>(std::max(0.0, core->position - core->loopIndex * core->LoopDuration()));
}

float Tween::Duration(bool includeLoops) const {
    auto* core = Core();
    if (!core) return 0;
    if (!includeLoops) return static_cast<float>(core->duration);
    // Tested before multiplying, since a count of -1 would give a negative length. Otherwise 2
    // seconds with 3 loops gives 6.
    if (core->loops < 0) return std::numeric_limits<float>::infinity();
    return static_cast<float>(core->duration * core->loops);
}

float Tween::Delay() const {
    auto* core = Core();
    return core ? core->delay : 0;
}

int Tween::Loops() const {
    auto* core = Core();
    // Infinite loops read as -1. SetLoops never stores 0, so it can stand for a dead handle.
    return core ? core->loops : 0;
}

int Tween::CompletedLoops() const {
    auto* core = Core();
    if (!core) return 0;
    // loopIndex counts from zero and so equals the loops finished before the current one; a
    // complete tween reports its full count instead.
    return core->complete ? core->LoopCount() : core->loopIndex;
}

TweenId Tween::id() const {
    auto* core = Core();
    return core ? core->id : TweenId();
}

}  // namespace engine
