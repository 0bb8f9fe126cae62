/*
 * Looks up the controller once at creation, then answers each query from that controller's input
 * record, with zero or false when there is none.
 */
#include "characters/inputs/BaseInputs.h"

#include "battle/units/CharacterController.h"
#include "core/GameData.h"

#include "engine/core/GameObject.h"

namespace game {

void BaseInputs::OnCreate() { _characterController = GetComponentInParent<CharacterController>(true); }

engine::Vector3 BaseInputs::Direction() const {
    BaseInputsData* record = _inputs();
    return record ? record->direction() : engine::Vector3::zero();
}

bool BaseInputs::TouchDown() const {
    BaseInputsData* record = _inputs();
    return record && record->touchDown();
}

CharacterController* BaseInputs::characterController() const { return _characterController.Get(); }

GameData* BaseInputs::gameData() const { return GameData::Instance(); }

BaseInputsData* BaseInputs::_inputs() const {
    CharacterController* controller = _characterController.Get();
    // Inputs is a member of the controller, so callers need to test just this one pointer for
    // null.
    return controller ? &controller->Inputs : nullptr;
}

}  // namespace game
