#pragma once

#include "characters/BaseAbility.h"

#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"

namespace game {

class AimAbility;
class Attackable;

// Fires one bullet per shooting delay while the shooter has a target and is aligned, flies it,
// and spreads the damage of a hit over a crowd: what a unit's health does not absorb spills onto
// the nearest soldier of the same pack, and last onto the captain.
class ShootAbility : public BaseAbility {
public:
    ShootAbility() = default;
    ShootAbility(const ShootAbility& other) = default;
    ~ShootAbility() override = default;

    void OnCreate() override;
    void OnEnabled() override;

    // The hits are made in the name of this ability's character.
    virtual void Attack(Attackable* initialTarget, float damage, CharacterController* attacker,
                        engine::Vector3 hitPoint);
    // The unit that receives the next share of a hit.
    virtual Attackable* GetTargetRelative(Attackable* target, Attackable* initialTarget);

    engine::Routine ShootRoutine();
    // Runs on the global routine host, so a bullet in flight finishes after its shooter is gone.
    static engine::Routine Shoot(engine::Ref<ShootAbility> ability);

private:
    engine::Ref<AimAbility> _aimAbility;
};

}  // namespace game
