/*
 * Turns limits on the object's own X and Z position into direction locks on the move ability found
 * in OnCreate. Each frame both locks of a clamped axis are rewritten, so they open again once the
 * position is back in range.
 */
#include "characters/BaseClampMoveAbility.h"

#include "battle/units/CharacterController.h"
#include "characters/BaseMoveAbility.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace game {

void BaseClampMoveAbility::OnCreate() {
    Init();
    if (CharacterController* controller = _characterController.Get())
        _moveAbility = controller->GetCharacterComponent<BaseMoveAbility>(true);
    if (!_moveAbility) engine::Log::Warning("No BaseMoveAbility found", this);
}

void BaseClampMoveAbility::Refresh() {
    if (xMirror) xMin = -xMax;
    if (zMirror) zMin = -zMax;
}

void BaseClampMoveAbility::OnFrame() {
    BaseMoveAbility* move = _moveAbility.Get();
    if (!CanExecute() || !move) return;
    Refresh();
    if (xClamp) {
        const float p = GetPosition(Axis::X);
        // With xMax 3, a position of 3.2 locks right, while exactly 3 locks nothing.
        move->lockRightMovement = p > xMax;
        move->lockLeftMovement = p < xMin;
    }
    if (zClamp) {
        const float p = GetPosition(Axis::Z);
        move->lockFrontMovement = p > zMax;
        move->lockBackMovement = p < zMin;
    }
}

float BaseClampMoveAbility::GetPosition(Axis axis) {
    engine::Transform* own = transform();
    if (!own) return 0;
    // The axes turn with the object but the origin stays the world's: at (2, 0, 0), turned 180
    // degrees about Y, X reads -2.
    const engine::Vector3 local = engine::Quaternion::Inverse(own->rotation()) * own->position();
    switch (axis) {
        case Axis::X: return local.x;
        case Axis::Y: return local.y;
        case Axis::Z: return local.z;
    }
    return 0;
}

}  // namespace game
