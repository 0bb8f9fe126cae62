#pragma once

#include "characters/BaseAbility.h"

namespace game {

// Brings the body's velocity to the record's direction times a speed within one physics step.
// Needs only a controller and a body; brakes to a stop while the game is not playing or the
// character is dead.
class BaseSimpleMoveAbility : public BaseAbility {
public:
    enum class SpeedType : int { Factor = 0, Override = 1 };
    enum class InputType : int { Absolute = 0, Relative = 1 };
    enum class InputSpace : int { Local = 0, World = 1 };

    BaseSimpleMoveAbility() = default;
    BaseSimpleMoveAbility(const BaseSimpleMoveAbility& other) = default;

    SpeedType speedType = SpeedType::Factor;
    float speedFactor = 1;
    float speed = 5;
    InputType inputType = InputType::Relative;
    InputSpace inputSpace = InputSpace::World;
    bool ignoreYAxis = true;
    bool _hideInputType = false;
    bool _hideInputSpace = false;
    bool _hideIgnoreYAxis = false;

    bool CanExecute() override;
    void OnPhysicsStep() override;
    virtual void Move(engine::Vector3 direction);
    virtual float GetSpeed();
};

}  // namespace game
