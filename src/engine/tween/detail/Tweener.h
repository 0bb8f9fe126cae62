/*
 * Animates one value of type T between a start and an end, on the timeline that TweenCore
 * provides. Startup or SetFrom fixes the start, the end and their difference; after that ApplyLoop
 * turns a loop position into eased progress, evaluates the value and passes it to the setter. The
 * overloads for distance and snapping, together with the `if constexpr` branches, hold what
 * differs between value types.
 */
#pragma once

#include "engine/math/Color.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
#include "engine/tween/detail/TweenCore.h"

#include <cmath>
#include <functional>
#include <type_traits>

namespace engine::detail {

// Arithmetic of the tweened value types.
inline double ValueDistance(float a, float b) {
    return std::fabs(b - a);
}
inline double ValueDistance(int a, int b) {
    // Converting before subtracting avoids int overflow for values far apart.
    return std::fabs(static_cast<double>(b) - a);
}
inline double ValueDistance(Vector2 a, Vector2 b) {
    return (b - a).magnitude();
}
inline double ValueDistance(Vector3 a, Vector3 b) {
    return (b - a).magnitude();
}
inline double ValueDistance(Vector4 a, Vector4 b) {
    return (b - a).magnitude();
}
inline double ValueDistance(Color a, Color b) {
    return (static_cast<Vector4>(b) - static_cast<Vector4>(a)).magnitude();
}
// The distance is an angle, so a speed-based rotation takes its speed as angle per second.
inline double ValueDistance(Quaternion a, Quaternion b) {
    return Quaternion::Angle(a, b);
}

inline float SnapValue(float v) {
    // Halves round away from zero: 2.5 becomes 3 and -2.5 becomes -3.
    return std::round(v);
}
inline int SnapValue(int v) {
    return v;
}
inline Vector2 SnapValue(Vector2 v) {
    return {std::round(v.x), std::round(v.y)};
}
inline Vector3 SnapValue(Vector3 v) {
    return {std::round(v.x), std::round(v.y), std::round(v.z)};
}
inline Vector4 SnapValue(Vector4 v) {
    return {std::round(v.x), std::round(v.y), std::round(v.z), std::round(v.w)};
}
inline Color SnapValue(Color v) {
    return v;
}
inline Quaternion SnapValue(Quaternion v) {
    return v;
}

// A tween of one value read and written through a getter and a setter.
template <class T>
class Tweener final : public TweenCore {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(T)>;

    Tweener(Getter getter, Setter setter, T endValue, float seconds)
        : TweenCore(Kind::Tweener), _getter(std::move(getter)), _setter(std::move(setter)), _end(endValue) {
        duration = seconds;
    }

    bool Startup() override {
        _start = Read();
        // A relative end is an offset until now: start 3 and end 2 give an end of 5 and a change
        // of 2. TweenCore runs this once, since a second run would add the offset again.
        if (relative) _end = Offset(_start, _end);
        _change = Difference(_end, _start);
        return true;
    }

    double Distance() const override { return ValueDistance(_start, _end); }

    void ApplyLoop(int loop, double loopPosition, bool /*events*/) override {
        const double d = LoopDuration();
        // Odd yoyo loops run time backwards before easing, so they retrace the same curve: loop 1
        // at a quarter of its length shows the value for 0.75. Loop 0 at its end and loop 1 at its
        // start agree, so nothing jumps.
        const bool reversed = loopType == LoopType::Yoyo && loop % 2 == 1;
        const float progress = Progress(static_cast<float>((reversed ? d - loopPosition : loopPosition) / d));
        // Each incremental loop starts where the last one ended: from 0 to 10, halfway through
        // loop 2 with linear ease, the value is 10 * 2.5 = 25.
        const int increments = loopType == LoopType::Incremental ? loop : 0;
        T value = Evaluate(progress, increments);
        if (snapping) value = SnapValue(value);
        if (_setter) _setter(value);
    }

    // Turns the tween around: the end value (added to the current one when relative) is shown
    // at once and the tween goes back to the current value.
    bool SetFrom(bool fromRelative) override {
        if (started) return true;
        const T current = Read();
        _start = fromRelative ? Offset(current, _end) : _end;
        _end = current;
        _change = Difference(_end, _start);
        relative = false;
        // Startup must not run after this, because the getter would now return the value shown
        // here. With a current value of 5 and a relative 2, the tween starts at 7 and returns to
        // 5.
        started = true;
        if (_setter) _setter(snapping ? SnapValue(_start) : _start);
        return true;
    }

    // The start optionally snaps to the current value; a root tween starts its loops over.
    void ChangeEndValue(T value, bool snapStartValue) {
        _end = value;
        // Before the start, storing the value is enough; Startup works out the rest and still
        // applies `relative`.
        if (!started) return;
        if (snapStartValue) _start = Read();
        _change = Difference(_end, _start);
        if (!parent) {
            // Stops a step in progress from writing its old position over the reset one. A nested
            // tween keeps its position, which the sequence sets.
            ++controlVersion;
            position = 0;
            loopIndex = 0;
            complete = false;
        }
    }

private:
    T Read() const { return _getter ? _getter() : T{}; }

    static T Offset(T base, T by) {
        if constexpr (std::is_same_v<T, Quaternion>)
            return base * by;
        else
            return base + by;
    }
    static T Difference(T end, T start) {
        if constexpr (std::is_same_v<T, Quaternion>)
            return end;
        else
            return end - start;
    }
    T Evaluate(float progress, int increments) const {
        if constexpr (std::is_same_v<T, Quaternion>) {
            return Quaternion::SlerpUnclamped(_start, _end, progress);
        } else if constexpr (std::is_same_v<T, int>) {
            // A double holds every int exactly, a float does not: from 0 to 16777217, progress 1
            // would end at 16777216 in float.
            const double value = _start + static_cast<double>(_change) * (increments + progress);
            return static_cast<int>(std::lround(value));
        } else {
            return _start + _change * (static_cast<float>(increments) + progress);
        }
    }

    Getter _getter;
    Setter _setter;
    T _start{};
    T _end{};
    T _change{};
};

}  // namespace engine::detail
