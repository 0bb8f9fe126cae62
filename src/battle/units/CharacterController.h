#pragma once

#include "characters/BaseCharacterController.h"

#include "engine/core/Ref.h"

#include <optional>
#include <string>
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace game {

class Attackable;

// The game's base of every fighting unit: a team and its colour, the link to the unit's
// Attackable, taking damage, the hit and death effects and one shooting target. The framework's
// states, abilities and input sources hold their controller as this type.
class CharacterController : public BaseCharacterController {
public:
    static constexpr int SearchTickRate = 10;

    CharacterController() = default;
    CharacterController(const CharacterController& other) = default;
    ~CharacterController() override = default;

    engine::Ref<game::Attackable> target;
    bool hasTarget = false;
    engine::Ref<engine::Transform> bulletSpawn;
    float initialHealth = 0;
    float initialSpeed = 0;

    // Found once among the unit's object and its children (inactive included); none once the
    // unit is destroyed.
    game::Attackable* Attackable();
    int team();
    // A unit of the battle carries an Attackable; the framework's other characters (runner
    // levels, tests of the character layer) keep the framework's behaviour.
    bool IsBattleUnit() { return Attackable() != nullptr; }
    engine::Color Color();
    bool _isInTesting() const;
    bool _isInOnboarding() const;

    // The base creation, then Reset (so a built character gets its body settings), then the
    // health, the registry link and the death listener.
    void OnCreate() override;
    // The base step, then rotations frozen on X and Z only, interpolation on.
    void Reset() override;
    void OnFirstFrame() override;
    virtual void OnAttackableDeath(game::Attackable* unit);
    virtual void SetTeam(int newTeam);
    virtual void SetColor();
    virtual void OnAttacked(float damage, CharacterController* attacker, engine::Vector3 hitPoint);
    virtual void HitFeedback(float damage, CharacterController* attacker, engine::Vector3 hitPoint);
    virtual bool CheckTargetValid();

    // Plays a hit feedback: the target, the hit point, "-" and the damage rounded to a whole
    // number, and the rotation (when given) on its particle entry. Shared by units and towers.
    static void PlayHitFeedback(const std::string& name, engine::GameObject* target, engine::Vector3 hitPoint,
                                float damage, std::optional<engine::Quaternion> rotation);
    // The look rotation from `from` toward the attacker; all four components 0 without one.
    static engine::Quaternion RotationToward(const engine::Transform* from, CharacterController* attacker);
    void Death() override;
    void OnDestroyed() override;

protected:
    // The part of Death shared by every unit; false when the unit was dead already.
    bool UnitDeath();
    int _searchTick = SearchTickRate;

private:
    engine::Ref<game::Attackable> _attackable;
    bool _attackableLooked = false;
    uint64_t _attackedToken = 0;
    uint64_t _deathToken = 0;
};

}  // namespace game
