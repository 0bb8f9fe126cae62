#pragma once

// The tweening engine: tweens of values through a getter and a setter, sequences, eases, loops
// and the global controls by target and id. Tweens step in the frame loop (normal, late or fixed
// phase, in game time or unscaled time) once the first one is made. Main thread only.
//
//     Tween fade = Tweens::To<float>([this] { return _alpha; }, [this](float a) { _alpha = a; }, 0.0f, 0.5f)
//                      .SetEase(Ease::InQuad).SetTarget(this).SetId("Fade");
//     Tweens::Kill(this);         // every tween of this target (or with this object as id)
//     Tweens::Kill("Fade", true); // completing them first
//
// Shortcuts for engine types. Each type's owner adds its shortcuts in a small header beside the
// type, as free functions in namespace engine::TweenShortcuts, built on Tweens::ToProperty (or
// Tweens::To with SetTarget). The object becomes the tween's target, so Tweens::Kill(object)
// reaches the tween, and the accessors run through a Ref, so a destroyed object ends the tween
// quietly instead of being called:
//
//     // src/engine/render/CameraTweens.h
//     namespace engine::TweenShortcuts {
//     inline Tween FieldOfView(Camera* camera, float end, float duration) {
//         return Tweens::ToProperty(camera, &Camera::fieldOfView, &Camera::set_fieldOfView, end, duration);
//     }
//     inline Tween Fade(Graphic* graphic, float end, float duration) {
//         return Tweens::ToProperty(
//             graphic, [](Graphic& g) { return g.color().a; },
//             [](Graphic& g, float a) { Color c = g.color(); c.a = a; g.set_color(c); }, end, duration);
//     }
//     }
//
// Texts and counters: Tweens::Text and Tweens::Counter take string accessors; transforms are in
// TransformTweens.h.

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenId.h"
#include "engine/tween/TweenTypes.h"

#include <concepts>
#include <functional>
#include <string>
#include <type_traits>
#include <utility>

namespace engine {

template <class T>
concept TweenValue = std::same_as<T, float> || std::same_as<T, int> || std::same_as<T, Vector2> ||
    std::same_as<T, Vector3> || std::same_as<T, Vector4> || std::same_as<T, Quaternion> || std::same_as<T, Color>;

namespace detail {
struct TweenFilter;
}

class Tweens {
public:
    // --- creation (every tween plays at once, from its first update) --------------------
    // T follows the end value: To(getter, setter, 1.0f, 0.5f) tweens a float. The start value
    // is read when the tween starts (after its delay). Quaternions take the shortest way.
    template <TweenValue T>
    static Tween To(std::type_identity_t<std::function<T()>> getter,
                    std::type_identity_t<std::function<void(T)>> setter, T endValue, float duration);

    // A property of an engine object, which becomes the target. `getter` and `setter` are member
    // functions or callables taking the object (Owner&, and the value for the setter).
    template <class Owner, class Getter, class Setter, class End>
    static Tween ToProperty(Owner* target, Getter getter, Setter setter, const End& endValue, float duration) {
        using T = std::remove_cvref_t<std::invoke_result_t<Getter&, Owner&>>;
        static_assert(TweenValue<T>, "the property's type cannot be tweened");
        Ref<Owner> ref(target);
        Tween tween = To<T>(
            [ref, getter]() -> T {
                Owner* owner = ref.Get();
                return owner ? static_cast<T>(std::invoke(getter, *owner)) : T{};
            },
            [ref, setter](T value) {
                if (Owner* owner = ref.Get()) std::invoke(setter, *owner, value);
            },
            static_cast<T>(endValue), duration);
        return tween.SetTarget(target);
    }

    // A value with no target, from `from` to `to`: each step hands the value to `onValue`.
    template <TweenValue T>
    static Tween Virtual(T from, T to, float duration, std::type_identity_t<std::function<void(T)>> onValue) {
        return To<T>([from] { return from; }, std::move(onValue), to, duration);
    }
    // Calls `callback` after `delay` seconds (real seconds unless ignoreTimeScale is false).
    static Tween DelayedCall(float delay, std::function<void()> callback, bool ignoreTimeScale = true);
    // Rotation to Euler angles (degrees).
    static Tween Rotation(std::function<Quaternion()> getter, std::function<void(Quaternion)> setter, Vector3 endEuler,
                          float duration, RotateMode mode = RotateMode::Fast);
    // Punch: out towards `punch` and back, `vibrato` vibrations per second, `elasticity` (0..1)
    // of each swing going past the start. Ends exactly on the start value.
    static Tween Punch(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 punch,
                       float duration, int vibrato = 10, float elasticity = 1);
    // Shake within `strength` per axis, `vibrato` vibrations per second, `randomness` in degrees
    // (0..180) of change between two directions. Ends exactly on the start value.
    static Tween Shake(std::function<Vector3()> getter, std::function<void(Vector3)> setter, float duration,
                       Vector3 strength, int vibrato = 10, float randomness = 90, bool fadeOut = true);
    // Writes `endValue` over the current text, character by character (speed: characters per second).
    static Tween Text(std::function<std::string()> getter, std::function<void(const std::string&)> setter,
                      std::string endValue, float duration, bool richText = true,
                      ScrambleMode scrambleMode = ScrambleMode::None, std::string scrambleCharacters = {});
    // Counts from `from` to `to`, writing the number with the current culture's group separators.
    static Tween Counter(std::function<void(const std::string&)> setter, int from, int to, float duration,
                         bool groupSeparators = true);
    static Sequence CreateSequence();

    // --- global controls, on tweens outside sequences ------------------------------------
    // A target matches tweens with that target and tweens with that object as id. Each returns
    // how many tweens it reached.
    static int Kill(const Object* target, bool complete = false);
    static int Kill(const TweenId& id, bool complete = false);
    // Target and id both; the template keeps Kill(target, "id") from reading "id" as a bool.
    template <class Id>
    requires(std::constructible_from<TweenId, Id> &&
             !std::same_as<std::remove_cvref_t<Id>, bool>) static int Kill(const Object* target, Id&& id,
                                                                           bool complete = false) {
        return KillWhere(target, TweenId(std::forward<Id>(id)), complete);
    }
    static int KillAll(bool complete = false);

    static int Complete(const Object* target);
    static int Complete(const TweenId& id);
    static int Complete(const Object* target, const TweenId& id);
    static int Play(const Object* target);
    static int Play(const TweenId& id);
    static int Play(const Object* target, const TweenId& id);
    static int Pause(const Object* target);
    static int Pause(const TweenId& id);
    static int Pause(const Object* target, const TweenId& id);
    static int TogglePause(const Object* target);
    static int TogglePause(const TweenId& id);
    static int TogglePause(const Object* target, const TweenId& id);
    static int PlayForward(const Object* target);
    static int PlayForward(const TweenId& id);
    static int PlayForward(const Object* target, const TweenId& id);
    static int PlayBackwards(const Object* target);
    static int PlayBackwards(const TweenId& id);
    static int PlayBackwards(const Object* target, const TweenId& id);
    // Rewind and Restart include the delay and keep it.
    static int Rewind(const Object* target);
    static int Rewind(const TweenId& id);
    static int Rewind(const Object* target, const TweenId& id);
    static int Restart(const Object* target);
    static int Restart(const TweenId& id);
    static int Restart(const Object* target, const TweenId& id);

    // A live tween (playing, paused or complete but kept) with that target or object id.
    static bool IsTweening(const Object* targetOrId);
    static bool IsTweening(const TweenId& id);
    static int ActiveCount();

    // Expected live tweens and sequences; more are allowed (the capacity doubles, with a warning).
    static void SetCapacity(int tweeners, int sequences);
    // Steps the tweens of the Manual update type.
    static void ManualUpdate(float deltaTime, float unscaledDeltaTime);

private:
    static int KillWhere(const Object* target, const TweenId& id, bool complete);
};

}  // namespace engine
