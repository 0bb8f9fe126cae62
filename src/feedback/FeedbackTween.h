#pragma once

#include "util/TavikCoroutiner.h"

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"

#include <functional>
#include <map>
#include <string>
#include <type_traits>
#include <utility>

namespace game {

// The authored half of a FeedbackTween: how a value goes to its target, holds and comes back.
// A running animation works on a copy of it, so the record may go while the animation runs.
struct FeedbackTweenSettings {
    std::string name;
    bool overrideGlobalSettings = false;
    // The play only brings the value back to its resting value (no end phase).
    bool resetValues = false;
    // A new play completes the running tweens of its id and snaps to the resting value first.
    bool resetOnPlay = true;
    bool instantStart = true;
    float startDelay = 0;
    float startDuration = 0.5f;
    engine::Ease startEase = engine::Ease::OutQuad;
    engine::AnimationCurve startEaseCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    bool useStartCurve = false;
    bool hasEnd = true;
    bool instantEnd = false;
    float endDuration = 0.5f;
    engine::Ease endEase = engine::Ease::OutQuad;
    engine::AnimationCurve endEaseCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    bool useEndCurve = false;
    bool hasDuration = false;
    float duration = 0.5f;
    bool timeScaleIndependent = true;
    // Inspector state only.
    bool useGlobalSettings = false;

    bool isOverriden() const { return useGlobalSettings && !overrideGlobalSettings; }

    // A value tween from current() to `to` for the start (or end) phase; an inactive handle for
    // a type that is not animated (2-vectors and anything but float, int, 3-vector, colour).
    template <class T>
    engine::Tween StartTween(const std::function<T()>& current, T to, const std::function<void(T)>& onUpdate,
                             const std::string& id) const {
        return MakeTween<T>(current, to, onUpdate, id, startDuration, useStartCurve, startEaseCurve, startEase);
    }
    template <class T>
    engine::Tween EndTween(const std::function<T()>& current, T initial, const std::function<void(T)>& onUpdate,
                           const std::string& id) const {
        return MakeTween<T>(current, initial, onUpdate, id, endDuration, useEndCurve, endEaseCurve, endEase);
    }

private:
    template <class T>
    engine::Tween MakeTween(const std::function<T()>& current, T to, const std::function<void(T)>& onUpdate,
                            const std::string& id, float length, bool useCurve, const engine::AnimationCurve& curve,
                            engine::Ease ease) const {
        constexpr bool animated = std::is_same_v<T, float> || std::is_same_v<T, int> ||
                                  std::is_same_v<T, engine::Vector3> || std::is_same_v<T, engine::Color>;
        if constexpr (!animated) {
            return {};
        } else {
            engine::Tween tween = engine::Tweens::To<T>(current, onUpdate, to, length);
            tween.SetUpdate(timeScaleIndependent).SetId(id);
            if (useCurve)
                tween.SetEase(curve);
            else
                tween.SetEase(ease);
            return tween;
        }
    }
};

// A settings record and the start/hold/end animator of the value-changing feedback entries.
// Keeps one running animation per id and owner: a new play replaces it instead of stacking.
class FeedbackTween : public FeedbackTweenSettings {
public:
    explicit FeedbackTween(std::string recordName) { name = std::move(recordName); }

    // Animates a value from its resting value `initial` to `to` (and back, per the settings),
    // on the global routine host. `owner` is the object the value belongs to.
    template <class T>
    void Execute(T initial, std::function<T()> current, T to, std::function<void(T)> onUpdate, const std::string& id,
                 const engine::Object* owner);

    template <class T>
    static engine::Routine ExecuteRoutine(FeedbackTweenSettings settings, T initial, std::function<T()> current, T to,
                                          std::function<void(T)> onUpdate, std::string id);

    struct RunningAnimation {
        engine::Ref<const engine::Object> owner;
        engine::RoutineHandle routine;
    };
    const std::map<std::string, RunningAnimation>& routines() const { return _routines; }

    // Component by component, no tolerance.
    template <class T>
    static bool ExactlyEqual(const T& a, const T& b);

private:
    static engine::WaitAwaiter Wait(float seconds, bool realTime) {
        return realTime ? engine::RealSeconds(seconds) : engine::Seconds(seconds);
    }

    std::map<std::string, RunningAnimation> _routines;
};

template <class T>
bool FeedbackTween::ExactlyEqual(const T& a, const T& b) {
    if constexpr (std::is_same_v<T, engine::Vector2>)
        return a.x == b.x && a.y == b.y;
    else if constexpr (std::is_same_v<T, engine::Vector3>)
        return a.x == b.x && a.y == b.y && a.z == b.z;
    else if constexpr (std::is_same_v<T, engine::Color>)
        return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
    else
        return a == b;
}

template <class T>
void FeedbackTween::Execute(T initial, std::function<T()> current, T to, std::function<void(T)> onUpdate,
                            const std::string& id, const engine::Object* owner) {
    auto running = _routines.find(id);
    if (running != _routines.end() && running->second.owner == engine::Ref<const engine::Object>(owner)) {
        engine::Tweens::Kill(engine::TweenId(id), resetOnPlay);
        TavikCoroutiner::Stop(running->second.routine);
    }
    if (!resetValues && resetOnPlay) onUpdate(initial);
    engine::RoutineHandle handle = TavikCoroutiner::Start(
        ExecuteRoutine<T>(*this, initial, std::move(current), to, std::move(onUpdate), id));
    _routines[id] = RunningAnimation{engine::Ref<const engine::Object>(owner), handle};
}

template <class T>
engine::Routine FeedbackTween::ExecuteRoutine(FeedbackTweenSettings settings, T initial, std::function<T()> current,
                                              T to, std::function<void(T)> onUpdate, std::string id) {
    const T target = settings.resetValues ? initial : to;
    if (settings.instantStart) {
        onUpdate(target);
    } else {
        co_await Wait(settings.startDelay, settings.timeScaleIndependent);
        engine::Tween tween = settings.StartTween<T>(current, target, onUpdate, id);
        if (tween.IsActive()) co_await engine::Until([&tween] { return !tween.IsActive(); });
    }
    if (settings.resetValues || !settings.hasEnd) co_return;
    if (settings.hasDuration) co_await Wait(settings.duration, settings.timeScaleIndependent);
    if (settings.instantEnd) {
        onUpdate(initial);
        co_return;
    }
    if (ExactlyEqual(current(), initial)) co_return;
    // The end tween runs on by itself under the id.
    settings.EndTween<T>(current, initial, onUpdate, id);
}

}  // namespace game
