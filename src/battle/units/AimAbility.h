#pragma once

#include "characters/BaseAbility.h"

#include "engine/math/Vector3.h"

namespace game {

// Turns the shooter toward its target, leading a moving target, and tells when it is aligned.
class AimAbility : public BaseAbility {
public:
    AimAbility() = default;
    AimAbility(const AimAbility& other) = default;
    ~AimAbility() override = default;

    // Turns per second, as TavikExtensions::SetAngularVelocity takes it.
    float rotationSpeed = 6;
    // The last horizontal direction to the aim point, not normalised.
    engine::Vector3 targetDirection;

    void OnPhysicsStep() override;
    void OnDisabled() override;
    // From the muzzle height to the (led) aim point of the target; not normalised.
    virtual engine::Vector3 GetTargetDirection();
    // A raw dot product against shootAlignment, so far targets pass at wider angles.
    virtual bool IsAligned();
};

}  // namespace game
