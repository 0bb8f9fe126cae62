/*
 * Pure float helpers that snap to a step, map between ranges, fold angles and compare within a
 * tolerance; they share no state and do not guard their divisions. The rounding functions divide
 * by the step, round, then multiply back. The angle functions work in degrees and treat whole
 * turns differently, so one cannot stand in for another.
 */
#include "util/extensions/NumberExtensions.h"

#include <algorithm>
#include <cmath>

namespace game::TavikExtensions {

float RoundToNearest(float value, float round) {
    // With a step of 2, a value of 5 gives q = 2.5 and so 4, while 7 gives q = 3.5 and so 8.
    const float q = value / round;
    // In double, so that q + 0.5 cannot round up in float just below a half; ties go to even.
    const double n = std::nearbyint(static_cast<double>(q));
    return static_cast<float>(n) * round;
}

float RoundToFloor(float value, float round) { return std::floor(value / round) * round; }

float RoundToCeiling(float value, float round) { return std::ceil(value / round) * round; }

float Remap(float value, float from1, float to1, float from2, float to2, bool clampValue) {
    if (clampValue) {
        // Takes from1 as the low end, so clamping needs from1 <= to1.
        if (value < from1) value = from1;
        else if (value > to1) value = to1;
    }
    return (to2 - from2) * ((value - from1) / (to1 - from1)) + from2;
}

float Remap(int value, float from1, float to1, float from2, float to2, bool clampValue) {
    return Remap(static_cast<float>(value), from1, to1, from2, to2, clampValue);
}

float NormalizeValue(float value, float minValue, float maxValue) { return (value - minValue) / (maxValue - minValue); }

float GetRangedValueFromNormalized(float value, float rangeMin, float rangeMax) {
    // The inverse of NormalizeValue: 0.25 in 10..20 gives 10 - (-10 * 0.25) = 12.5.
    return rangeMin - (rangeMin - rangeMax) * value;
}

float WrapAngle(float angle) {
    const float a = std::fmod(angle, 360.0f);
    return a > 180.0f ? a - 360.0f : a;
}

float UnwrapAngle(float angle) {
    if (angle >= 0) return angle;
    // Whole turns drop out first, so -90 and -450 both give 270.
    return 360.0f - std::fmod(-angle, 360.0f);
}

float ClampAngle(float angle, float from, float to) {
    // With limits -30..45, -50 becomes 310 and is raised to 330, while 60 is cut to 45. One turn
    // is added at most.
    const float a = angle < 0 ? angle + 360.0f : angle;
    if (a > 180.0f) return std::max(a, from + 360.0f);
    return std::min(a, to);
}

engine::Vector3 Abs(engine::Vector3 vector) { return {std::fabs(vector.x), std::fabs(vector.y), std::fabs(vector.z)}; }

engine::Vector3 ZeroNaN(engine::Vector3 vector) {
    return {std::isnan(vector.x) ? 0.0f : vector.x, std::isnan(vector.y) ? 0.0f : vector.y,
            std::isnan(vector.z) ? 0.0f : vector.z};
}

bool EqualsApproximately(engine::Quaternion rotation, engine::Quaternion otherRotation, float tolerance) {
    // For unit rotations the dot is the cosine of half the angle between them, so a higher
    // tolerance is stricter here, unlike for colours; 0.999 accepts about 5 degrees.
    return std::fabs(engine::Quaternion::Dot(rotation, otherRotation)) > tolerance;
}

bool EqualsApproximately(engine::Color color, engine::Color other, float tolerance) {
    return std::fabs(color.r - other.r) <= tolerance && std::fabs(color.g - other.g) <= tolerance &&
           std::fabs(color.b - other.b) <= tolerance && std::fabs(color.a - other.a) <= tolerance;
}

}  // namespace game::TavikExtensions
