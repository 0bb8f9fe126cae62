/*
 * Feeds the character's forward vector to the inherited Move at each physics step, or zero when a
 * condition blocks it.
 */
#include "characters/BaseForwardMoveAbility.h"

#include "battle/units/CharacterController.h"
#include "core/TavikBool.h"

#include "engine/core/Transform.h"

namespace game {

void BaseForwardMoveAbility::OnValidate() {
    BaseSimpleMoveAbility::OnValidate();
    _hideInputType = true;
    _hideInputSpace = true;
    _hideIgnoreYAxis = true;
    // The forward vector is already a world direction, so a Local setting would rotate it a second
    // time.
    inputSpace = InputSpace::World;
}

void BaseForwardMoveAbility::OnPhysicsStep() {
    CharacterController* controller = _characterController.Get();
    engine::Vector3 d = controller ? controller->transform()->forward() : engine::Vector3::zero();
    if (TavikBool* condition = customCondition.Get()) {
        const bool holds = condition->value();
        if (holds && reverseCustomCondition) d = engine::Vector3::zero();
        if (!holds && !reverseCustomCondition) d = engine::Vector3::zero();
    }
    if (forwardOnTouchDown && (!Inputs() || !Inputs()->touchDown())) d = engine::Vector3::zero();
    // A blocked step still calls Move, asking for a stop instead of skipping the step.
    Move(d);
}

}  // namespace game
