#pragma once

#include "characters/BaseAbility.h"

namespace game {

// Turns the body about world up toward the record's direction or its own horizontal velocity.
class BaseRotationAbility : public BaseAbility {
public:
    enum class RotationType : int { Direction = 0, Velocity = 1 };

    BaseRotationAbility() = default;
    BaseRotationAbility(const BaseRotationAbility& other) = default;

    RotationType rotationType = RotationType::Direction;
    // Turns per second.
    float rotationSpeed = 6;

    void OnCreate() override;
    bool CanExecute() override { return BaseAbility::CanExecute(); }
    void OnPhysicsStep() override { Rotation(); }
    virtual void Rotation();
    void OnDisabled() override;
};

}  // namespace game
