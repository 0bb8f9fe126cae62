#pragma once

#include <vector>

namespace engine {

struct Keyframe {
    float time = 0;
    float value = 0;
    // Slopes (value per unit of time) arriving at and leaving the key. An infinite tangent makes
    // the segment it bounds constant (a step).
    float inTangent = 0;
    float outTangent = 0;

    constexpr Keyframe() = default;
    constexpr Keyframe(float time_, float value_) : time(time_), value(value_) {}
    constexpr Keyframe(float time_, float value_, float inTangent_, float outTangent_)
        : time(time_), value(value_), inTangent(inTangent_), outTangent(outTangent_) {}
};

constexpr bool operator==(const Keyframe& a, const Keyframe& b) {
    return a.time == b.time && a.value == b.value && a.inTangent == b.inTangent && a.outTangent == b.outTangent;
}
constexpr bool operator!=(const Keyframe& a, const Keyframe& b) { return !(a == b); }

// A curve through keyframes kept sorted by time, evaluated as cubic Hermite segments.
// Outside the keyed range the curve is clamped (the end values). An empty curve evaluates to 0.
//
// Keys added with AddKey(time, value) get automatic smooth tangents: at an interior key the mean
// of the slopes to its two neighbours, flat (0) at the first and last key. These are recomputed
// whenever keys are added, moved or removed. Keys given as Keyframe keep their tangents.
class AnimationCurve {
public:
    AnimationCurve() = default;
    // Keys are sorted by time; of keys with equal times only the first is kept.
    explicit AnimationCurve(std::vector<Keyframe> keys);

    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);
    static AnimationCurve Constant(float timeStart, float timeEnd, float value);

    float Evaluate(float time) const;

    // Index of the new key, or -1 when a key already exists at that time (nothing is added).
    int AddKey(float time, float value);
    int AddKey(const Keyframe& key);
    // Replaces the key at index by key (re-sorted). If another key already has key.time, the old
    // key's time is kept instead. Returns the key's new index, -1 for a bad index.
    int MoveKey(int index, const Keyframe& key);
    // Out-of-range indices are ignored.
    void RemoveKey(int index);
    void ClearKeys();

    const std::vector<Keyframe>& keys() const { return _keys; }
    void SetKeys(std::vector<Keyframe> keys);
    int length() const { return static_cast<int>(_keys.size()); }
    // Precondition: 0 <= index < length().
    const Keyframe& operator[](int index) const { return _keys[static_cast<std::size_t>(index)]; }

    // Sets the key's tangents to the smooth (auto) value; weight -1..1 biases towards the
    // incoming (-1) or outgoing (+1) slope. The key keeps these tangents afterwards.
    void SmoothTangents(int index, float weight = 0.0f);

private:
    // Index at which a key of this time would be inserted, or -1 when the time is taken.
    int InsertionIndex(float time) const;
    float SmoothSlope(std::size_t index, float weight) const;
    void RecalculateAutoTangents();

    std::vector<Keyframe> _keys;
    // Parallel to _keys: true for keys whose tangents are automatic.
    std::vector<bool> _auto;
};

}  // namespace engine
