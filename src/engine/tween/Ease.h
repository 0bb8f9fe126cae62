#pragma once

namespace engine {

class AnimationCurve;

// Easing functions over normalised time. The numbering is stable (authored data stores it).
enum class Ease {
    Unset = 0,  // the default ease
    Linear = 1,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
    Flash = 32,
    InFlash,
    OutFlash,
    InOutFlash,
    Custom = 37,  // an AnimationCurve given to the tween
};

inline constexpr Ease kDefaultEase = Ease::OutQuad;
// Back eases' overshoot and elastic eases' amplitude when none is given.
inline constexpr float kDefaultOvershoot = 1.70158f;
// Flash eases read the overshoot as their number of flashes.
inline constexpr float kDefaultFlashCount = 1.0f;

constexpr bool IsBackEase(Ease e) {
    return e == Ease::InBack || e == Ease::OutBack || e == Ease::InOutBack;
}
constexpr bool IsElasticEase(Ease e) {
    return e == Ease::InElastic || e == Ease::OutElastic || e == Ease::InOutElastic;
}
constexpr bool IsFlashEase(Ease e) {
    return e == Ease::Flash || e == Ease::InFlash || e == Ease::OutFlash || e == Ease::InOutFlash;
}

// Progress for time t in 0..1 (clamped). Back: `overshootOrAmplitude` is the overshoot. Elastic: the
// amplitude (below 1 counts as 1) and `period` (0: 0.3, or 0.45 for InOutElastic). Flash: the
// overshoot is the number of flashes (rounded, at least 1; an even count ends back at 0) and
// `period` in -1..1 weakens the flashes towards the end (positive) or the start (negative).
// Unset evaluates as the default ease; Custom (without a curve) as Linear.
float EvaluateEase(Ease ease, float t, float overshootOrAmplitude = kDefaultOvershoot, float period = 0.0f);
// The curve is read over time 0..1.
float EvaluateEase(const AnimationCurve& curve, float t);

}  // namespace engine
