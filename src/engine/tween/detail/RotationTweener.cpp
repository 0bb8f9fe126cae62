/*
 * Turns a start rotation and an Euler end into a rotation for each loop position. Startup must run
 * first: it fills the end rotation and the Euler change that Distance and At read. Fast
 * interpolates between two quaternions, while the other modes scale Euler angles and so can turn
 * through more than a full circle. SetFrom keeps these endpoints and sets _reversed, which makes
 * ApplyLoop walk the path from its far end.
 */
#include "engine/tween/detail/RotationTweener.h"

namespace engine::detail {

RotationTweener::RotationTweener(std::function<Quaternion()> getter, std::function<void(Quaternion)> setter,
                                 Vector3 endEuler, float seconds, RotateMode mode)
    : TweenCore(Kind::Tweener),
      _getter(std::move(getter)),
      _setter(std::move(setter)),
      _endEuler(endEuler),
      _mode(mode) {
    duration = seconds;
}

bool RotationTweener::Startup() {
    _start = _getter ? _getter() : Quaternion::identity();
    _startEuler = _start.eulerAngles();
    switch (_mode) {
        case RotateMode::Fast:
        case RotateMode::FastBeyond360: {
            // A relative 360 on a start of 30 gives an end of 390 and a change of 360.
            // FastBeyond360 makes that full turn; for Fast, 390 is the same rotation as 30.
            const Vector3 end = relative ? _startEuler + _endEuler : _endEuler;
            _endRotation = Quaternion::Euler(end);
            _change = end - _startEuler;
            break;
        }
        case RotateMode::WorldAxisAdd:
            _change = _endEuler;
            _endRotation = Quaternion::Euler(_endEuler) * _start;
            break;
        case RotateMode::LocalAxisAdd:
            _change = _endEuler;
            _endRotation = _start * Quaternion::Euler(_endEuler);
            break;
    }
    return true;
}

double RotationTweener::Distance() const {
    // Fast measures the angle between the two rotations, at most 180 degrees; for the others a
    // change of 720 about one axis counts as 720.
    if (_mode == RotateMode::Fast) return Quaternion::Angle(_start, _endRotation);
    return _change.magnitude();
}

Quaternion RotationTweener::At(float progress, int increments) const {
    // Incremental loops carry on from the earlier ones: in loop 2 at progress 0.5, a change of 90
    // degrees has grown to 225.
    const float amount = static_cast<float>(increments) + progress;
    switch (_mode) {
        case RotateMode::Fast:
            return Quaternion::SlerpUnclamped(_start, _endRotation, progress);
        case RotateMode::FastBeyond360:
            return Quaternion::Euler(_startEuler + _change * amount);
        case RotateMode::WorldAxisAdd:
            return Quaternion::Euler(_change * amount) * _start;
        case RotateMode::LocalAxisAdd:
            return _start * Quaternion::Euler(_change * amount);
    }
    return _start;
}

void RotationTweener::ApplyLoop(int loop, double loopPosition, bool /*events*/) {
    const double d = LoopDuration();
    const bool yoyoBack = loopType == LoopType::Yoyo && loop % 2 == 1;
    float progress = Progress(static_cast<float>((yoyoBack ? d - loopPosition : loopPosition) / d));
    // Flipped after easing, so an eased 0.25 becomes 0.75 and the ease keeps its shape in time.
    if (_reversed) progress = 1.0f - progress;
    const int increments = loopType == LoopType::Incremental && _mode != RotateMode::Fast ? loop : 0;
    if (_setter) _setter(At(progress, increments));
}

bool RotationTweener::SetFrom(bool fromRelative) {
    if (started) return true;
    relative = fromRelative;
    // Startup reads `relative`, so the flag is set before this call and cleared after it. Setting
    // `started` makes a second SetFrom return without touching the path.
    Startup();
    relative = false;
    started = true;
    _reversed = true;
    if (_setter) _setter(At(1.0f, 0));
    return true;
}

}  // namespace engine::detail
