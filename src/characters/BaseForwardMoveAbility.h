#pragma once

#include "characters/BaseSimpleMoveAbility.h"

#include "engine/core/Ref.h"

namespace game {

class TavikBool;

// Moves along the character's forward axis, optionally only while touching or while a switch
// variable holds (or, reversed, does not hold).
class BaseForwardMoveAbility : public BaseSimpleMoveAbility {
public:
    BaseForwardMoveAbility() = default;
    BaseForwardMoveAbility(const BaseForwardMoveAbility& other) = default;

    bool forwardOnTouchDown = false;
    engine::Ref<TavikBool> customCondition;
    bool reverseCustomCondition = false;

    void OnValidate() override;
    void OnPhysicsStep() override;
};

}  // namespace game
