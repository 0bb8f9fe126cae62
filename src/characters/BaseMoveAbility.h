#pragma once

#include "characters/BaseAbility.h"

namespace game {

// Moves the body toward the record's direction with one speed or one per axis, optional force
// limits while moving and while stopping, and direction locks (written by the range clamp).
class BaseMoveAbility : public BaseAbility {
public:
    enum class InputType : int { Absolute = 0, Relative = 1 };
    enum class InputSpace : int { Local = 0, World = 1 };
    enum class InputAxis : int { Unique = 0, Separated = 1 };
    enum class SpeedType : int { Factor = 0, Override = 1 };

    BaseMoveAbility() = default;
    BaseMoveAbility(const BaseMoveAbility& other) = default;

    InputType inputType = InputType::Relative;
    InputSpace inputSpace = InputSpace::World;
    InputAxis inputAxis = InputAxis::Unique;
    bool ignoreYAxis = true;
    bool lockFrontMovement = false;
    bool lockLeftMovement = false;
    bool lockRightMovement = false;
    bool lockBackMovement = false;
    SpeedType speedType = SpeedType::Factor;
    float speedFactor = 1;
    float speed = 5;
    bool useAcceleration = false;
    float acceleration = 10;
    bool useDeceleration = false;
    float deceleration = 10;
    engine::Vector3 speedFactors{1, 1, 1};
    engine::Vector3 speeds{5, 5, 5};
    bool useAccelerations = false;
    engine::Vector3 accelerations{10, 10, 10};
    bool useDecelerations = false;
    engine::Vector3 decelerations{10, 10, 10};
    // The target velocity of the last physics step, in input axes, before the offset.
    engine::Vector3 movement;
    // Added to the target velocity in world axes.
    engine::Vector3 movementOffset;
    bool _hideInputType = false;
    bool _hideInputSpace = false;
    bool _hideInputAxis = false;
    bool _hideIgnoreYAxis = false;

    bool CanExecute() override;
    void OnPhysicsStep() override;
    virtual void Move(engine::Vector3 direction);
    virtual engine::Vector3 GetLockedDirections(engine::Vector3 direction);
    virtual void LockVelocity();
    // Also stores `movement`.
    virtual engine::Vector3 GetSpeed(engine::Vector3 direction);
    virtual engine::Vector3 GetForce(engine::Vector3 targetVelocity);
    virtual engine::Vector3 GetAcceleration(engine::Vector3 force);
};

}  // namespace game
