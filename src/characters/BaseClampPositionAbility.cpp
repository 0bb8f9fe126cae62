/*
 * Holds the position inside the limits by writing the transform, one enabled axis after another.
 * Reading and writing both go through the object's rotation, so the limits follow its own axes.
 */
#include "characters/BaseClampPositionAbility.h"

#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"

namespace game {

void BaseClampPositionAbility::Refresh() {
    if (xMirror) xMin = -xMax;
    if (yMirror) yMin = -yMax;
    if (zMirror) zMin = -zMax;
}

void BaseClampPositionAbility::OnFrame() {
    if (!CanExecute()) return;
    Refresh();
    if (xClamp) Clamp(Axis::X, xMin, xMax);
    if (yClamp) Clamp(Axis::Y, yMin, yMax);
    if (zClamp) Clamp(Axis::Z, zMin, zMax);
}

void BaseClampPositionAbility::Clamp(Axis axis, float min, float max) {
    // The position is read anew for the second test, so that one sees the first one's result. With
    // limits -3 and 3, a position of 4.5 becomes 3.
    if (min > GetPosition(axis)) SetPosition(axis, min);
    if (max < GetPosition(axis)) SetPosition(axis, max);
}

float BaseClampPositionAbility::GetPosition(Axis axis) {
    engine::Transform* own = transform();
    const int index = static_cast<int>(axis);
    if (!own || index < 0 || index > 2) return 0;
    const engine::Vector3 local = engine::Quaternion::Inverse(own->rotation()) * own->position();
    return local[index];
}

void BaseClampPositionAbility::SetPosition(Axis axis, float value) {
    engine::Transform* own = transform();
    const int index = static_cast<int>(axis);
    if (!own || index < 0 || index > 2) return;
    // The same rotation is used both ways, so the other two components survive the round trip.
    const engine::Quaternion rotation = own->rotation();
    engine::Vector3 local = engine::Quaternion::Inverse(rotation) * own->position();
    local[index] = value;
    own->set_position(rotation * local);
}

}  // namespace game
