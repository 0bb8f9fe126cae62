/*
 * Maps normalised time to eased progress, either by a formula chosen from the Ease value or by
 * reading an AnimationCurve. Both entry points first bring the time into 0..1, and the helpers for
 * bounce, elastic and flash rely on that. The functions keep no state, so equal arguments give
 * equal progress. Back and elastic eases may leave the range 0..1 on the way, and a flash with an
 * even count ends at 0 instead of 1.
 */
#include "engine/tween/Ease.h"

#include "engine/math/AnimationCurve.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float kPi = 3.14159265358979323846f;
constexpr float kHalfPi = kPi * 0.5f;
constexpr float kTwoPi = kPi * 2.0f;

float OutBounce(float t) {
    if (t < 1.0f / 2.75f) return 7.5625f * t * t;
    if (t < 2.0f / 2.75f) {
        t -= 1.5f / 2.75f;
        return 7.5625f * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return 7.5625f * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return 7.5625f * t * t + 0.984375f;
}

// The out-bounce turned round in both time and value, so the small bounces come first.
float InBounce(float t) {
    return 1.0f - OutBounce(1.0f - t);
}

// Penner's elastic shift for amplitude a and period p.
float ElasticShift(float& a, float p) {
    // The amplitude is raised in the caller's variable too, because the caller multiplies by it
    // afterwards. An arcsine of 1/a needs a to be at least 1; at exactly 1 the general formula
    // also gives p / 4.
    if (a < 1.0f) {
        a = 1.0f;
        return p / 4.0f;
    }
    return p / kTwoPi * std::asin(1.0f / a);
}

float InElastic(float t, float a, float p) {
    // The wave doesn't fade to nothing at the far end (the factor is still 2^-10 there), so the
    // end points are returned exactly.
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    if (p == 0.0f) p = 0.3f;
    // The shift makes a * sin(-s * 2pi / p) equal -1, so the curve arrives at 1 whatever the
    // amplitude. ElasticShift may change a, so it has to run before a is used below.
    const float s = ElasticShift(a, p);
    t -= 1.0f;
    return -(a * std::pow(2.0f, 10.0f * t) * std::sin((t - s) * kTwoPi / p));
}

float OutElastic(float t, float a, float p) {
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    if (p == 0.0f) p = 0.3f;
    const float s = ElasticShift(a, p);
    return a * std::pow(2.0f, -10.0f * t) * std::sin((t - s) * kTwoPi / p) + 1.0f;
}

float InOutElastic(float t, float a, float p) {
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    if (p == 0.0f) p = 0.3f * 1.5f;
    const float s = ElasticShift(a, p);
    // Time now runs from -1 to 1, with a growing wave before 0 and a fading one after it. Both
    // halves give 0.5 at the middle, so they join without a jump.
    t = t * 2.0f - 1.0f;
    if (t < 0.0f) return -0.5f * (a * std::pow(2.0f, 10.0f * t) * std::sin((t - s) * kTwoPi / p));
    return a * std::pow(2.0f, -10.0f * t) * std::sin((t - s) * kTwoPi / p) * 0.5f + 1.0f;
}

// Flashes go 0 -> 1 -> 0 ... one leg per flash; the shape eases each leg.
float FlashEase(Ease ease, float t, float count, float period) {
    const int legs = std::max(1, static_cast<int>(std::lround(count)));
    const float scaled = t * static_cast<float>(legs);
    // At t = 1 the scaled time equals the number of legs; the limit keeps it on the last leg with
    // u = 1 instead of starting another one.
    const int leg = std::min(legs - 1, static_cast<int>(scaled));
    const float u = scaled - static_cast<float>(leg);
    float shaped = u;
    switch (ease) {
        case Ease::InFlash:
            shaped = u * u;
            break;
        case Ease::OutFlash:
            shaped = 1.0f - (1.0f - u) * (1.0f - u);
            break;
        case Ease::InOutFlash:
            shaped = u < 0.5f ? 2.0f * u * u : 1.0f - 2.0f * (1.0f - u) * (1.0f - u);
            break;
        default:
            break;
    }
    // Odd legs run backwards. With 3 legs and t = 0.5, the scaled time is 1.5, so leg 1 is half
    // done and the value is 1 - 0.5 = 0.5 for the plain flash.
    const float value = (leg % 2 == 0) ? shaped : 1.0f - shaped;
    const float final = (legs % 2 == 1) ? 1.0f : 0.0f;
    period = std::clamp(period, -1.0f, 1.0f);
    // A positive period lets the strength fall from 1 to 1 - period; a negative one lets it rise
    // from 1 + period to 1.
    const float strength = period >= 0.0f ? 1.0f - period * t : 1.0f + period * (1.0f - t);
    // Weakening pulls the value towards the final one, not towards 0, so the end point stays
    // right. With 2 legs, period 1 and t = 0.5, the peak of 1 is reduced to 0.5.
    return final + (value - final) * strength;
}

}  // namespace

float EvaluateEase(Ease ease, float t, float overshootOrAmplitude, float period) {
    // NaN would pass through clamp unchanged, so a non-finite time is replaced first. It counts as
    // finished; this includes negative infinity.
    t = std::clamp(std::isfinite(t) ? t : 1.0f, 0.0f, 1.0f);
    const float s = overshootOrAmplitude;
    switch (ease) {
        case Ease::Unset:
            // Recurses just once, as long as kDefaultEase itself isn't Unset.
            return EvaluateEase(kDefaultEase, t, s, period);
        case Ease::Linear:
        case Ease::Custom:
            return t;
        case Ease::InSine:
            return 1.0f - std::cos(t * kHalfPi);
        case Ease::OutSine:
            return std::sin(t * kHalfPi);
        case Ease::InOutSine:
            return -0.5f * (std::cos(kPi * t) - 1.0f);
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return -t * (t - 2.0f);
        case Ease::InOutQuad:
            return t < 0.5f ? 2.0f * t * t : -2.0f * t * t + 4.0f * t - 1.0f;
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic: {
            const float u = t - 1.0f;
            return u * u * u + 1.0f;
        }
        case Ease::InOutCubic: {
            if (t < 0.5f) return 4.0f * t * t * t;
            // In the second half u runs from -1 to 0, and the odd power keeps its sign: t = 0.75
            // gives u = -0.5 and 0.9375. The quartic version has an even power and therefore
            // subtracts from 1.
            const float u = 2.0f * t - 2.0f;
            return 0.5f * u * u * u + 1.0f;
        }
        case Ease::InQuart:
            return t * t * t * t;
        case Ease::OutQuart: {
            const float u = t - 1.0f;
            return 1.0f - u * u * u * u;
        }
        case Ease::InOutQuart: {
            if (t < 0.5f) return 8.0f * t * t * t * t;
            const float u = 2.0f * t - 2.0f;
            return 1.0f - 0.5f * u * u * u * u;
        }
        case Ease::InQuint:
            return t * t * t * t * t;
        case Ease::OutQuint: {
            const float u = t - 1.0f;
            return u * u * u * u * u + 1.0f;
        }
        case Ease::InOutQuint: {
            if (t < 0.5f) return 16.0f * t * t * t * t * t;
            const float u = 2.0f * t - 2.0f;
            return 0.5f * u * u * u * u * u + 1.0f;
        }
        case Ease::InExpo:
            // The power gives about 0.001 at t = 0, so the start is returned as an exact 0.
            // OutExpo treats its end in the same way.
            return t == 0.0f ? 0.0f : std::pow(2.0f, 10.0f * (t - 1.0f));
        case Ease::OutExpo:
            return t == 1.0f ? 1.0f : 1.0f - std::pow(2.0f, -10.0f * t);
        case Ease::InOutExpo:
            if (t == 0.0f) return 0.0f;
            if (t == 1.0f) return 1.0f;
            if (t < 0.5f) return 0.5f * std::pow(2.0f, 10.0f * (2.0f * t - 1.0f));
            return 0.5f * (2.0f - std::pow(2.0f, -10.0f * (2.0f * t - 1.0f)));
        case Ease::InCirc:
            return 1.0f - std::sqrt(std::max(0.0f, 1.0f - t * t));
        case Ease::OutCirc: {
            const float u = t - 1.0f;
            return std::sqrt(std::max(0.0f, 1.0f - u * u));
        }
        case Ease::InOutCirc: {
            if (t < 0.5f) return 0.5f * (1.0f - std::sqrt(std::max(0.0f, 1.0f - 4.0f * t * t)));
            const float u = 2.0f * t - 2.0f;
            return 0.5f * (std::sqrt(std::max(0.0f, 1.0f - u * u)) + 1.0f);
        }
        case Ease::InElastic:
            return InElastic(t, s, period);
        case Ease::OutElastic:
            return OutElastic(t, s, period);
        case Ease::InOutElastic:
            return InOutElastic(t, s, period);
        case Ease::InBack:
            // Negative while t is below s / (s + 1). With the default overshoot, t = 0.4 gives
            // about -0.099, so callers must accept progress below 0.
            return t * t * ((s + 1.0f) * t - s);
        case Ease::OutBack: {
            const float u = t - 1.0f;
            return u * u * ((s + 1.0f) * u + s) + 1.0f;
        }
        case Ease::InOutBack: {
            // Each half is scaled by 0.5, which would also halve its swing; the enlarged overshoot
            // (1.70158 becomes about 2.595) counters this.
            const float s2 = s * 1.525f;
            if (t < 0.5f) {
                const float u = 2.0f * t;
                return 0.5f * (u * u * ((s2 + 1.0f) * u - s2));
            }
            const float u = 2.0f * t - 2.0f;
            return 0.5f * (u * u * ((s2 + 1.0f) * u + s2) + 2.0f);
        }
        case Ease::InBounce:
            return InBounce(t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            return t < 0.5f ? InBounce(t * 2.0f) * 0.5f : OutBounce(t * 2.0f - 1.0f) * 0.5f + 0.5f;
        case Ease::Flash:
        case Ease::InFlash:
        case Ease::OutFlash:
        case Ease::InOutFlash:
            // Here s is the number of flashes. A call that leaves the argument at its default
            // passes 1.70158, which rounds to 2 legs and ends at 0; kDefaultFlashCount has to be
            // passed explicitly for a single flash.
            return FlashEase(ease, t, s, period);
    }
    // Reached only by a number that is no enumerator, such as 36 from stored data, which then runs
    // linearly.
    return t;
}

float EvaluateEase(const AnimationCurve& curve, float t) {
    return curve.Evaluate(std::clamp(std::isfinite(t) ? t : 1.0f, 0.0f, 1.0f));
}

}  // namespace engine
