/*
 * Clamps a position axis by axis in a frame turned by the camera's yaw, then turns the result back
 * to world space. The caller passes the position in and must use the one returned.
 */
#include "characters/camera/BaseCameraClampPosition.h"

#include "engine/core/Transform.h"

namespace game {

void BaseCameraClampPosition::Refresh() {
    // A mirrored axis takes its minimum from the maximum on every call: xMax 3 gives xMin -3,
    // overwriting whatever was set.
    if (xMirror) xMin = -xMax;
    if (yMirror) yMin = -yMax;
    if (zMirror) zMin = -zMax;
}

engine::Vector3 BaseCameraClampPosition::GetClampedPosition(engine::Vector3 p) {
    if (!CanExecute()) return p;
    Refresh();
    // Yaw only, so camera pitch and roll do not tilt the limits.
    const engine::Quaternion h = engine::Quaternion::AngleAxis(transform()->eulerAngles().y, engine::Vector3::up());
    engine::Vector3 q = engine::Quaternion::Inverse(h) * p;
    if (xClamp) q = Clamp(q, Axis::X, xMin, xMax);
    if (yClamp) q = Clamp(q, Axis::Y, yMin, yMax);
    if (zClamp) q = Clamp(q, Axis::Z, zMin, zMax);
    return h * q;
}

engine::Vector3 BaseCameraClampPosition::Clamp(engine::Vector3 p, Axis axis, float min, float max) {
    if (GetPosition(p, axis) < min) p = SetPosition(p, axis, min);
    // Tested last, so the maximum wins if min exceeds max.
    if (GetPosition(p, axis) > max) p = SetPosition(p, axis, max);
    return p;
}

float BaseCameraClampPosition::GetPosition(engine::Vector3 p, Axis axis) {
    const int index = static_cast<int>(axis);
    return index >= 0 && index <= 2 ? p[index] : 0.0f;
}

engine::Vector3 BaseCameraClampPosition::SetPosition(engine::Vector3 p, Axis axis, float value) {
    const int index = static_cast<int>(axis);
    if (index >= 0 && index <= 2) p[index] = value;
    return p;
}

}  // namespace game
