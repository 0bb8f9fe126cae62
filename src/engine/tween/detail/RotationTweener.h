#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/tween/detail/TweenCore.h"

#include <functional>

namespace engine::detail {

// A rotation tween towards Euler angles, read by its RotateMode.
class RotationTweener final : public TweenCore {
public:
    RotationTweener(std::function<Quaternion()> getter, std::function<void(Quaternion)> setter, Vector3 endEuler,
                    float seconds, RotateMode mode);

    bool Startup() override;
    double Distance() const override;
    void ApplyLoop(int loop, double loopPosition, bool events) override;
    // Plays the same path backwards: from the end rotation to the current one.
    bool SetFrom(bool fromRelative) override;

private:
    Quaternion At(float progress, int increments) const;

    std::function<Quaternion()> _getter;
    std::function<void(Quaternion)> _setter;
    Vector3 _endEuler;
    RotateMode _mode;
    Quaternion _start;
    Quaternion _endRotation;
    Vector3 _startEuler;
    Vector3 _change;  // Euler degrees: the full travel (beyond 360, or added about the axes)
    bool _reversed = false;
};

}  // namespace engine::detail
