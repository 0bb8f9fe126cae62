/*
 * Moves a Vector3 through a list of offsets, each added to the value that Startup reads into
 * _base. PunchOffsets and ShakeOffsets build such lists in advance, with a zero at both ends so
 * that the path begins and ends on the start value. All random draws happen while the list is
 * built, so the loops of one shake repeat the same swings. ApplyLoop keeps no state between calls:
 * it works out the segment and the value from the loop position alone.
 */
#include "engine/tween/detail/PathTweener.h"

#include "engine/core/Random.h"
#include "engine/math/Quaternion.h"

#include <algorithm>
#include <cmath>

namespace engine::detail {

PathTweener::PathTweener(std::function<Vector3()> getter, std::function<void(Vector3)> setter,
                         std::vector<Vector3> offsets, float seconds)
    : TweenCore(Kind::Tweener), _getter(std::move(getter)), _setter(std::move(setter)), _offsets(std::move(offsets)) {
    duration = seconds;
    // ApplyLoop needs at least one segment, so a shorter list becomes a path that stays at the
    // start value.
    if (_offsets.size() < 2) _offsets = {Vector3::zero(), Vector3::zero()};
}

bool PathTweener::Startup() {
    _base = _getter ? _getter() : Vector3::zero();
    return true;
}

void PathTweener::ApplyLoop(int loop, double loopPosition, bool /*events*/) {
    const double d = LoopDuration();
    const bool reversed = loopType == LoopType::Yoyo && loop % 2 == 1;
    const double t = std::clamp((reversed ? d - loopPosition : loopPosition) / d, 0.0, 1.0);
    const int segments = static_cast<int>(_offsets.size()) - 1;
    const double scaled = t * segments;
    // With 5 offsets there are 4 segments: t = 0.6 gives 2.4, so segment 2 at 0.4 before easing.
    // At t = 1 the cast yields 4, one too many, and the min holds it on segment 3 at progress 1.
    const int segment = std::min(segments - 1, static_cast<int>(scaled));
    const float progress = Progress(static_cast<float>(scaled - segment));
    const Vector3 a = _offsets[static_cast<size_t>(segment)];
    const Vector3 b = _offsets[static_cast<size_t>(segment) + 1];
    Vector3 value = _base + a + (b - a) * progress;
    if (snapping) value = {std::round(value.x), std::round(value.y), std::round(value.z)};
    if (_setter) _setter(value);
}

namespace {
int Vibrations(float duration, int vibrato) {
    return std::max(2, static_cast<int>(vibrato * duration));
}
}  // namespace

std::vector<Vector3> PunchOffsets(Vector3 punch, float duration, int vibrato, float elasticity) {
    elasticity = std::clamp(elasticity, 0.0f, 1.0f);
    const int count = Vibrations(duration, vibrato);
    std::vector<Vector3> offsets{Vector3::zero()};
    for (int k = 0; k < count; ++k) {
        const float decay = static_cast<float>(count - k) / static_cast<float>(count);
        // With 5 vibrations and elasticity 1 the factors are 1, -0.8, 0.6, -0.4 and 0.2.
        // Elasticity scales just the odd, backward swings; at 0 they stop at the start value.
        offsets.push_back(k % 2 == 0 ? punch * decay : punch * (-decay * elasticity));
    }
    offsets.push_back(Vector3::zero());
    return offsets;
}

std::vector<Vector3> ShakeOffsets(Vector3 strength, float duration, int vibrato, float randomness, bool fadeOut) {
    randomness = std::clamp(randomness, 0.0f, 180.0f);
    const int count = Vibrations(duration, vibrato);
    std::vector<Vector3> offsets{Vector3::zero()};
    Vector3 direction = Random::onUnitSphere();
    for (int k = 0; k < count; ++k) {
        if (k > 0) {
            // An axis at right angles to the direction makes the turn equal the whole drawn angle.
            // The cross product vanishes when both vectors are parallel, hence the two fallbacks,
            // the last for a vertical direction.
            Vector3 axis = Vector3::Cross(direction, Random::onUnitSphere()).normalized();
            if (axis == Vector3::zero()) axis = Vector3::Cross(direction, Vector3::up()).normalized();
            if (axis == Vector3::zero()) axis = Vector3::right();
            direction = Quaternion::AngleAxis(Random::Range(-randomness, randomness), axis) * -direction;
        }
        const float decay = fadeOut ? static_cast<float>(count - k) / static_cast<float>(count) : 1.0f;
        offsets.push_back(Vector3::Scale(direction, strength) * decay);
    }
    offsets.push_back(Vector3::zero());
    return offsets;
}

}  // namespace engine::detail
