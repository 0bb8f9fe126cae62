#pragma once

#include "core/TavikBehavior.h"
#include "util/events/ArgumentEvents.h"
#include "util/events/PersistentEvent.h"

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

#include <functional>
#include <utility>
#include <vector>

namespace engine {
class Collider;
class Renderer;
class Rigidbody;
}  // namespace engine

namespace game {

class Building;
class CaptainController;
class CharacterController;
class SoldierController;

// The part of a soldier, captain or tower that can be aimed at and hit. It keeps the static
// registry of living damageable units by team, answers shooters' target queries and forwards
// accepted hits to its owner, which holds and subtracts the health itself.
class Attackable : public TavikBehavior {
public:
    enum class AttackableType : int { Soldier = 0, Captain = 1, Building = 2 };
    enum class AimCenter : int { Position = 0, Bounds = 1, Renderer = 2, Collider = 3, Custom = 4 };

    using TeamList = std::vector<engine::Ref<Attackable>>;
    // Teams in the order they were first registered; keys are never removed, only members.
    using Registry = std::vector<std::pair<int, TeamList>>;

    Attackable() = default;
    Attackable(const Attackable& other) = default;
    ~Attackable() override = default;

    static Registry& Attackables();
    // The list of one team, none when that team never registered.
    static TeamList* TeamOf(int team);
    // Raised by every Remove: a death, a disable or a team change.
    static engine::Event<Attackable*>& OnDeath();
    static void ResetForTests();

    engine::Event<> OnDamage;
    engine::Event<float, CharacterController*, engine::Vector3> OnAttacked;
    // The owner's health reader; none until the owner sets it.
    std::function<float()> GetHealth;
    int team = 0;
    AttackableType type = AttackableType::Soldier;
    AimCenter aimCenter = AimCenter::Bounds;
    engine::Ref<engine::Renderer> renderer;
    engine::Ref<engine::Collider> collider;
    engine::Ref<engine::Transform> customCenter;
    PersistentEvent<> onAttacked;
    FloatEvent onDamage;
    engine::Ref<engine::Rigidbody> rigidbody;
    engine::Ref<CaptainController> captain;
    engine::Ref<SoldierController> soldier;
    engine::Ref<game::Building> building;
    // Each recent attacker with the real time (seconds since start-up) its entry expires.
    std::vector<std::pair<engine::Ref<CharacterController>, double>> attackers;

    void OnCreate() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFrame() override;

    engine::Vector3 GetCenter() const;
    virtual void Attack(float damage, CharacterController* attacker, engine::Vector3 hitPoint);
    virtual void Add();
    virtual void Remove();
    virtual void SetTeam(int newTeam);
    virtual void UpdateAttackers();
    bool isRemoved() const { return _isRemoved; }
    bool HasAttackers() const { return !attackers.empty(); }
    // Sets or refreshes an attacker's expiry.
    void RecordAttacker(CharacterController* attacker, double expiry);

    engine::Vector3 lastBulletDirection() const { return _lastBulletDirection; }
    void set_lastBulletDirection(engine::Vector3 value) { _lastBulletDirection = value; }

    // The targets of a shooter of `team` at `origin`: units of every other team strictly closer
    // than `distance`, front first, walking soldiers only when no captain or tower is in range.
    static std::vector<Attackable*> GetAttackables(int team, const engine::Transform* origin, float distance);

private:
    bool ReadsZeroHealth() const { return GetHealth && GetHealth() == 0; }

    engine::Vector3 _lastBulletDirection;
    bool _isRemoved = true;
    int _registeredTeam = 0;
};

}  // namespace game
