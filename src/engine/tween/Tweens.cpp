/*
 * Creates tweens and controls them in groups. Each factory builds a specific core, gives its
 * ownership to the TweenManager and returns a handle to it; DelayedCall and Counter are built on
 * To instead. The group controls turn a target, an id or both into a TweenFilter and have the
 * manager run a small action on each match. An empty filter matches every tween, so calls that
 * take a target or id return early when it is missing, and only KillAll passes an empty filter on
 * purpose.
 */
#include "engine/tween/Tweens.h"

#include "engine/text/CultureInfo.h"
#include "engine/text/NumberFormat.h"
#include "engine/tween/detail/PathTweener.h"
#include "engine/tween/detail/RotationTweener.h"
#include "engine/tween/detail/SequenceCore.h"
#include "engine/tween/detail/TextTweener.h"
#include "engine/tween/detail/TweenManager.h"
#include "engine/tween/detail/Tweener.h"

#include <memory>

namespace engine {

using detail::TweenCore;
using detail::TweenFilter;
using detail::TweenManager;

// T is deduced from endValue alone, because type_identity_t keeps the two functions out of
// deduction. That lets callers pass plain lambdas, which then convert to std::function.
template <TweenValue T>
Tween Tweens::To(std::type_identity_t<std::function<T()>> getter, std::type_identity_t<std::function<void(T)>> setter,
                 T endValue, float duration) {
    TweenCore* core = TweenManager::Get().Add(
        std::make_unique<detail::Tweener<T>>(std::move(getter), std::move(setter), endValue, duration));
    return Tween(core);
}

// The template body is visible only in this source file, so other code can link just the types
// instantiated here. A further value type needs its own line.
template Tween Tweens::To<float>(std::function<float()>, std::function<void(float)>, float, float);
template Tween Tweens::To<int>(std::function<int()>, std::function<void(int)>, int, float);
template Tween Tweens::To<Vector2>(std::function<Vector2()>, std::function<void(Vector2)>, Vector2, float);
template Tween Tweens::To<Vector3>(std::function<Vector3()>, std::function<void(Vector3)>, Vector3, float);
template Tween Tweens::To<Vector4>(std::function<Vector4()>, std::function<void(Vector4)>, Vector4, float);
template Tween Tweens::To<Quaternion>(std::function<Quaternion()>, std::function<void(Quaternion)>, Quaternion, float);
template Tween Tweens::To<Color>(std::function<Color()>, std::function<void(Color)>, Color, float);

Tween Tweens::DelayedCall(float delay, std::function<void()> callback, bool ignoreTimeScale) {
    // A tween of zero length whose getter and setter do nothing: only its delay takes time, and
    // completing it runs the callback. A negative delay is clamped to 0 by SetDelay.
    Tween tween = To<float>([] { return 0.0f; }, [](float) {}, 1.0f, 0.0f);
    tween.SetDelay(delay).SetEase(Ease::Linear).SetUpdate(ignoreTimeScale).OnComplete(std::move(callback));
    return tween;
}

Tween Tweens::Rotation(std::function<Quaternion()> getter, std::function<void(Quaternion)> setter, Vector3 endEuler,
                       float duration, RotateMode mode) {
    // The end is handed over as Euler angles because a quaternion cannot hold full turns: 720
    // degrees would be the same as 0, and FastBeyond360 could not travel it.
    TweenCore* core = TweenManager::Get().Add(
        std::make_unique<detail::RotationTweener>(std::move(getter), std::move(setter), endEuler, duration, mode));
    return Tween(core);
}

Tween Tweens::Punch(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 punch, float duration,
                    int vibrato, float elasticity) {
    // The offsets are computed here, when the tween is made, from the duration given. They are
    // relative to the start value, so the path does not depend on what the getter returns now.
    TweenCore* core = TweenManager::Get().Add(std::make_unique<detail::PathTweener>(
        std::move(getter), std::move(setter), detail::PunchOffsets(punch, duration, vibrato, elasticity), duration));
    return Tween(core);
}

Tween Tweens::Shake(std::function<Vector3()> getter, std::function<void(Vector3)> setter, float duration,
                    Vector3 strength, int vibrato, float randomness, bool fadeOut) {
    // Shares PathTweener with Punch and differs only in how the offsets are made. They too are
    // fixed at creation, so later loops have no new ones drawn by this function.
    TweenCore* core = TweenManager::Get().Add(std::make_unique<detail::PathTweener>(
        std::move(getter), std::move(setter), detail::ShakeOffsets(strength, duration, vibrato, randomness, fadeOut),
        duration));
    return Tween(core);
}

Tween Tweens::Text(std::function<std::string()> getter, std::function<void(const std::string&)> setter,
                   std::string endValue, float duration, bool richText, ScrambleMode scrambleMode,
                   std::string scrambleCharacters) {
    TweenCore* core = TweenManager::Get().Add(
        std::make_unique<detail::TextTweener>(std::move(getter), std::move(setter), std::move(endValue), duration,
                                              richText, scrambleMode, std::move(scrambleCharacters)));
    return Tween(core);
}

Tween Tweens::Counter(std::function<void(const std::string&)> setter, int from, int to, float duration,
                      bool groupSeparators) {
    // The getter returns the captured number, so counting begins at `from` whatever text is shown
    // at the time.
    return To<int>([from] { return from; },
                   [setter = std::move(setter), groupSeparators](int value) {
                       // The culture is looked up for each value, so a change of culture during
                       // the count shows in the next text. An empty setter is skipped.
                       if (setter) setter(FormatNumber(value, groupSeparators ? "N0" : "D", CultureInfo::Current()));
                   },
                   to, duration);
}

Sequence Tweens::CreateSequence() {
    return Sequence(TweenManager::Get().Add(std::make_unique<detail::SequenceCore>()));
}

namespace {

// A null target or unset id leaves that part of the filter open, and with both missing every tween
// matches. Callers must rule that out unless they mean it. The action is a plain function pointer,
// so it cannot capture anything, hence the small named functions below.
int ForEach(const Object* target, const TweenId& id, void (*action)(TweenCore&)) {
    TweenFilter filter;
    filter.target = target;
    filter.id = id;
    return TweenManager::Get().ForEach(filter, action);
}

void KillCompleting(TweenCore& tween) {
    tween.Complete();
    // Completing may already have killed the tween through auto-kill or a callback, and this test
    // prevents a second kill. It reads the tween after Complete returns, so the manager must keep
    // the object alive until the action ends.
    if (tween.active) TweenManager::Get().Kill(&tween, false);
}
void KillPlain(TweenCore& tween) {
    TweenManager::Get().Kill(&tween, false);
}
void CompleteOne(TweenCore& tween) {
    tween.Complete();
}
void PlayOne(TweenCore& tween) {
    tween.Play();
}
void PauseOne(TweenCore& tween) {
    tween.Pause();
}
void ToggleOne(TweenCore& tween) {
    // Each tween flips by its own state, so a group with two playing and one paused ends with two
    // paused and one playing.
    tween.playing ? tween.Pause() : tween.Play();
}
void ForwardOne(TweenCore& tween) {
    tween.PlayForward();
}
void BackwardsOne(TweenCore& tween) {
    tween.PlayBackwards();
}
void RewindOne(TweenCore& tween) {
    tween.Rewind(true);
}
void RestartOne(TweenCore& tween) {
    // The -1 keeps the tween's present delay, which is waited again; 0 or more would replace it.
    tween.Restart(true, -1);
}

// Needs both parts. If one is missing it returns 0, as passing it on would widen the call to
// everything that matches the other part alone.
int Both(const Object* target, const TweenId& id, void (*action)(TweenCore&)) {
    return target && id.IsSet() ? ForEach(target, id, action) : 0;
}

}  // namespace

int Tweens::KillWhere(const Object* target, const TweenId& id, bool complete) {
    // A null target with no id would read as "all": nothing matches a missing target.
    if (!target && !id.IsSet()) return 0;
    // One missing part is allowed here, unlike in Both: the search then goes by the other part
    // alone.
    return ForEach(target, id, complete ? KillCompleting : KillPlain);
}

int Tweens::Kill(const Object* target, bool complete) {
    return target ? KillWhere(target, {}, complete) : 0;
}
int Tweens::Kill(const TweenId& id, bool complete) {
    return id.IsSet() ? KillWhere(nullptr, id, complete) : 0;
}
int Tweens::KillAll(bool complete) {
    // Calls ForEach directly because KillWhere refuses an empty filter.
    return ForEach(nullptr, {}, complete ? KillCompleting : KillPlain);
}

int Tweens::Complete(const Object* target) {
    // Without the null test the empty filter would complete every tween. The target overloads of
    // the controls below guard in the same way.
    return target ? ForEach(target, {}, CompleteOne) : 0;
}
int Tweens::Complete(const TweenId& id) {
    // An unset id is refused for the same reason, here and in the id overloads below.
    return id.IsSet() ? ForEach(nullptr, id, CompleteOne) : 0;
}
int Tweens::Complete(const Object* target, const TweenId& id) {
    return Both(target, id, CompleteOne);
}

int Tweens::Play(const Object* target) {
    return target ? ForEach(target, {}, PlayOne) : 0;
}
int Tweens::Play(const TweenId& id) {
    return id.IsSet() ? ForEach(nullptr, id, PlayOne) : 0;
}
int Tweens::Play(const Object* target, const TweenId& id) {
    return Both(target, id, PlayOne);
}

int Tweens::Pause(const Object* target) {
    return target ? ForEach(target, {}, PauseOne) : 0;
}
int Tweens::Pause(const TweenId& id) {
    return id.IsSet() ? ForEach(nullptr, id, PauseOne) : 0;
}
int Tweens::Pause(const Object* target, const TweenId& id) {
    return Both(target, id, PauseOne);
}

int Tweens::TogglePause(const Object* target) {
    return target ? ForEach(target, {}, ToggleOne) : 0;
}
int Tweens::TogglePause(const TweenId& id) {
    return id.IsSet() ? ForEach(nullptr, id, ToggleOne) : 0;
}
int Tweens::TogglePause(const Object* target, const TweenId& id) {
    return Both(target, id, ToggleOne);
}

int Tweens::PlayForward(const Object* target) {
    return target ? ForEach(target, {}, ForwardOne) : 0;
}
int Tweens::PlayForward(const TweenId& id) {
    return id.IsSet() ? ForEach(nullptr, id, ForwardOne) : 0;
}
int Tweens::PlayForward(const Object* target, const TweenId& id) {
    return Both(target, id, ForwardOne);
}

int Tweens::PlayBackwards(const Object* target) {
    return target ? ForEach(target, {}, BackwardsOne) : 0;
}
int Tweens::PlayBackwards(const TweenId& id) {
    return id.IsSet() ? ForEach(nullptr, id, BackwardsOne) : 0;
}
int Tweens::PlayBackwards(const Object* target, const TweenId& id) {
    return Both(target, id, BackwardsOne);
}

int Tweens::Rewind(const Object* target) {
    return target ? ForEach(target, {}, RewindOne) : 0;
}
int Tweens::Rewind(const TweenId& id) {
    return id.IsSet() ? ForEach(nullptr, id, RewindOne) : 0;
}
int Tweens::Rewind(const Object* target, const TweenId& id) {
    return Both(target, id, RewindOne);
}

int Tweens::Restart(const Object* target) {
    return target ? ForEach(target, {}, RestartOne) : 0;
}
int Tweens::Restart(const TweenId& id) {
    return id.IsSet() ? ForEach(nullptr, id, RestartOne) : 0;
}
int Tweens::Restart(const Object* target, const TweenId& id) {
    return Both(target, id, RestartOne);
}

bool Tweens::IsTweening(const Object* targetOrId) {
    // An empty filter would match any tween at all, so a null object has to answer false here.
    if (!targetOrId) return false;
    TweenFilter filter;
    filter.target = targetOrId;
    return TweenManager::Get().Any(filter);
}

bool Tweens::IsTweening(const TweenId& id) {
    if (!id.IsSet()) return false;
    TweenFilter filter;
    filter.id = id;
    return TweenManager::Get().Any(filter);
}

int Tweens::ActiveCount() {
    return TweenManager::Get().ActiveCount();
}

void Tweens::SetCapacity(int tweeners, int sequences) {
    TweenManager::Get().SetCapacity(tweeners, sequences);
}

void Tweens::ManualUpdate(float deltaTime, float unscaledDeltaTime) {
    // Both times are passed because each tween chooses by its own ignoreTimeScale setting.
    TweenManager::Get().Update(TweenUpdateType::Manual, deltaTime, unscaledDeltaTime);
}

}  // namespace engine
