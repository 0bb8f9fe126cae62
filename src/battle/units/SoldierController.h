#pragma once

#include "battle/units/CharacterController.h"

#include <functional>
#include <vector>

namespace game {

class Building;
class CaptainController;
class CrowdInputs;
class NavMeshInputs;
class ReachInputs;

// A crowd soldier: follows its captain, paths back when it falls behind, shoots among its
// captain's targets, kills and dies on contact with enemy soldiers, recruits neutral soldiers,
// and can run into a tower or its captain to be absorbed.
class SoldierController : public CharacterController {
public:
    SoldierController() = default;
    SoldierController(const SoldierController& other) = default;
    ~SoldierController() override = default;

    engine::Ref<engine::Collider> crowdCollider;
    engine::Ref<CaptainController> captain;
    int refreshTickRate = 3;

    void OnCreate() override;
    void OnEnabled() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnPhysicsStep() override;
    void OnDisabled() override;
    void OnDestroyed() override;
    void OnContactEnter(const engine::Collision& collision) override;

    void OnAttacked(float damage, CharacterController* attacker, engine::Vector3 hitPoint) override;
    void HitFeedback(float damage, CharacterController* attacker, engine::Vector3 hitPoint) override;
    void Death() override;

    virtual void OnDestinationReached();
    virtual void OnCaptainDeath(CaptainController* deadCaptain);
    virtual void SetCaptain(CaptainController* newCaptain);
    virtual void ReachBuilding(Building* building, std::function<void()> callback);
    virtual void ReachCaptain(std::function<void()> callback);
    virtual void SearchTarget(const std::vector<game::Attackable*>& candidates);
    virtual void SetTarget(game::Attackable* captainTarget);
    virtual void ResetState();

    CrowdInputs* crowdInputs() const;
    // The crowd source's pack flag; false without one.
    bool IsInPack() const;

private:
    bool StandsStill() const;
    // Both colliders off, "Absorb", out of the registry.
    void BeginAbsorb();

    engine::Ref<CrowdInputs> _crowdInputs;
    engine::Ref<ReachInputs> _reachInputs;
    engine::Ref<NavMeshInputs> _navMeshInputs;
    int _refreshTick = 0;
    std::function<void()> _absorbCallback;
    uint64_t _captainDeathToken = 0;
};

}  // namespace game
