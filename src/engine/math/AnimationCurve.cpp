/*
 * Keeps keyframes with finite, distinct, ascending times and evaluates the curve between them.
 * SetKeys establishes that order in one go, AddKey and MoveKey preserve it by asking
 * InsertionIndex for a place, and Evaluate relies on it for its binary search. _auto changes in
 * step with _keys, and AddKey, MoveKey and RemoveKey finish with RecalculateAutoTangents because
 * an edit alters the slopes around it.
 */
#include "engine/math/AnimationCurve.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) { SetKeys(std::move(keys)); }

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    // Equal times would divide by zero below, so the curve becomes a single key holding the start
    // value.
    if (timeStart == timeEnd) return AnimationCurve({Keyframe(timeStart, valueStart)});
    // Giving both inner tangents the chord's slope makes the cubic a straight line: from (0, 0) to
    // (2, 6) the tangent is 3, and time 1 evaluates to 3.
    const float tangent = (valueEnd - valueStart) / (timeEnd - timeStart);
    return AnimationCurve({Keyframe(timeStart, valueStart, 0.0f, tangent), Keyframe(timeEnd, valueEnd, tangent, 0.0f)});
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    if (timeStart == timeEnd) return AnimationCurve({Keyframe(timeStart, valueStart)});
    // Flat tangents leave just the value terms: from 0 to 1, a quarter of the way along gives
    // 0.15625.
    return AnimationCurve({Keyframe(timeStart, valueStart, 0.0f, 0.0f), Keyframe(timeEnd, valueEnd, 0.0f, 0.0f)});
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
    return Linear(timeStart, value, timeEnd, value);
}

float AnimationCurve::Evaluate(float time) const {
    if (_keys.empty()) return 0.0f;
    if (_keys.size() == 1) return _keys.front().value;
    // NaN fails both range checks below and would make the search return end(), which must not be
    // dereferenced.
    if (std::isnan(time)) return _keys.front().value;
    if (time <= _keys.front().time) return _keys.front().value;
    if (time >= _keys.back().time) return _keys.back().value;

    // First key with a time greater than time; the segment is [hi - 1, hi].
    const auto it = std::upper_bound(_keys.begin(), _keys.end(), time,
                                     [](float t, const Keyframe& k) { return t < k.time; });
    // The range checks above guarantee a key on each side of `time`, and distinct times keep dt
    // above zero.
    const Keyframe& k0 = *(it - 1);
    const Keyframe& k1 = *it;
    const float dt = k1.time - k0.time;
    const float m0 = k0.outTangent;
    const float m1 = k1.inTangent;
    // One non-finite tangent on either side is enough; the value then jumps at k1's time.
    if (!std::isfinite(m0) || !std::isfinite(m1)) return k0.value;  // stepped segment

    const float s = (time - k0.time) / dt;
    const float s2 = s * s;
    const float s3 = s2 * s;
    const float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
    const float h10 = s3 - 2.0f * s2 + s;
    const float h01 = -2.0f * s3 + 3.0f * s2;
    const float h11 = s3 - s2;
    // Tangents are per unit of time while s runs from 0 to 1, hence the factor dt.
    return h00 * k0.value + h10 * dt * m0 + h01 * k1.value + h11 * dt * m1;
}

// For keys at 0, 1 and 3, time 2 gives 2, time 5 gives 3 and time 1 gives -1.
int AnimationCurve::InsertionIndex(float time) const {
    const auto it = std::lower_bound(_keys.begin(), _keys.end(), time,
                                     [](const Keyframe& k, float t) { return k.time < t; });
    if (it != _keys.end() && it->time == time) return -1;
    return static_cast<int>(it - _keys.begin());
}

int AnimationCurve::AddKey(float time, float value) {
    if (!std::isfinite(time)) return -1;
    const int index = InsertionIndex(time);
    if (index < 0) return -1;
    _keys.insert(_keys.begin() + index, Keyframe(time, value));
    _auto.insert(_auto.begin() + index, true);
    RecalculateAutoTangents();
    return index;
}

int AnimationCurve::AddKey(const Keyframe& key) {
    if (!std::isfinite(key.time)) return -1;
    const int index = InsertionIndex(key.time);
    if (index < 0) return -1;
    _keys.insert(_keys.begin() + index, key);
    _auto.insert(_auto.begin() + index, false);
    // The new key keeps its own tangents, but automatic neighbours now have a different slope.
    RecalculateAutoTangents();
    return index;
}

int AnimationCurve::MoveKey(int index, const Keyframe& key) {
    if (index < 0 || index >= length()) return -1;
    const auto position = static_cast<std::size_t>(index);
    // Copied before the erase, since `key` may refer to an element of _keys.
    Keyframe moved = key;
    const float oldTime = _keys[position].time;
    // Removed first so that the key's own time does not count as taken. Moving index 0 of times 0,
    // 1, 3 to time 2 searches 1, 3 and returns 1.
    _keys.erase(_keys.begin() + index);
    _auto.erase(_auto.begin() + index);
    int newIndex = std::isfinite(moved.time) ? InsertionIndex(moved.time) : -1;
    if (newIndex < 0) {
        moved.time = oldTime;
        // This time was just vacated, so the lookup cannot fail.
        newIndex = InsertionIndex(oldTime);
    }
    _keys.insert(_keys.begin() + newIndex, moved);
    _auto.insert(_auto.begin() + newIndex, false);
    RecalculateAutoTangents();
    return newIndex;
}

void AnimationCurve::RemoveKey(int index) {
    if (index < 0 || index >= length()) return;
    _keys.erase(_keys.begin() + index);
    _auto.erase(_auto.begin() + index);
    RecalculateAutoTangents();
}

void AnimationCurve::ClearKeys() {
    _keys.clear();
    _auto.clear();
}

void AnimationCurve::SetKeys(std::vector<Keyframe> keys) {
    // Non-finite times first (NaN would break the sort's ordering).
    keys.erase(std::remove_if(keys.begin(), keys.end(), [](const Keyframe& k) { return !std::isfinite(k.time); }),
               keys.end());
    // Stability keeps equal times in the order given, so unique retains the first of them.
    std::stable_sort(keys.begin(), keys.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
    keys.erase(std::unique(keys.begin(), keys.end(), [](const Keyframe& a, const Keyframe& b) { return a.time == b.time; }),
               keys.end());
    _keys = std::move(keys);
    _auto.assign(_keys.size(), false);
}

void AnimationCurve::SmoothTangents(int index, float weight) {
    if (index < 0 || index >= length()) return;
    const auto position = static_cast<std::size_t>(index);
    const float slope = SmoothSlope(position, weight);
    _keys[position].inTangent = slope;
    _keys[position].outTangent = slope;
    // Cleared so that later recalculations leave the chosen slope alone.
    _auto[position] = false;
}

float AnimationCurve::SmoothSlope(std::size_t index, float weight) const {
    // Flat at the ends.
    if (index == 0 || index + 1 >= _keys.size()) return 0.0f;
    const Keyframe& prev = _keys[index - 1];
    const Keyframe& key = _keys[index];
    const Keyframe& next = _keys[index + 1];
    const float slopeIn = (key.value - prev.value) / (key.time - prev.time);
    const float slopeOut = (next.value - key.value) / (next.time - key.time);
    const float w = std::clamp(weight, -1.0f, 1.0f);
    // With neighbouring slopes 2 and 0, weight 0 gives 1, -1 gives 2 and +1 gives 0.
    return (1.0f - w) * 0.5f * slopeIn + (1.0f + w) * 0.5f * slopeOut;
}

// Slopes depend on times and values, not on other tangents, so the order of the pass does not
// matter.
void AnimationCurve::RecalculateAutoTangents() {
    for (std::size_t i = 0; i < _keys.size(); ++i) {
        if (!_auto[i]) continue;
        const float slope = SmoothSlope(i, 0.0f);
        _keys[i].inTangent = slope;
        _keys[i].outTangent = slope;
    }
}

}  // namespace engine
