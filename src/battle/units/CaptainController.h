#pragma once

#include "battle/units/CharacterController.h"

#include "engine/core/Event.h"

#include <map>
#include <string>
#include <vector>

namespace engine {
class Animator;
class Renderer;
class Text;
}  // namespace engine

namespace game {

class Building;
class ProcAbility;
class SoldierController;

// The unit a player or a bot steers: it owns its crowd (soldiers and the pack that shields it),
// its towers, its merge level and its skills, searches targets for itself and its pack, and on
// death takes its towers, soldiers and respawn with it.
class CaptainController : public CharacterController {
public:
    // A body variant used from a merge level on.
    struct MeshLevel {
        int mergeLevel = 0;
        engine::Ref<engine::Renderer> renderer;
        engine::Ref<engine::Animator> animator;
        // Authoring only: fills `animator` from the renderer's parents.
        void GetAnimator();
    };

    static constexpr float PackRadius = 7.5f;

    CaptainController() = default;
    CaptainController(const CaptainController& other) = default;
    ~CaptainController() override = default;

    static engine::Event<CaptainController*>& OnCaptainSpawn();
    static engine::Event<CaptainController*>& OnCaptainDeath();
    // (victim, killer)
    static engine::Event<CaptainController*, CaptainController*>& OnCaptainKill();
    // An entry may hold a destroyed captain: read it through LiveCaptain.
    static std::map<int, engine::Ref<CaptainController>>& teamCaptains();
    // The team's captain when it has one that is not destroyed.
    static CaptainController* LiveCaptain(int team);
    static void ResetForTests();

    engine::Event<Building*> OnBuildingAdded;
    engine::Event<Building*> OnBuildingRemoved;
    engine::Event<> OnBuildingDamaged;
    engine::Event<> OnMergeLevelChanged;
    std::string username = "Player";
    int mergeLevel = 5;
    float damage = 1;
    float shootDelay = 1;
    engine::Ref<engine::Text> healthText;
    std::vector<engine::Ref<SoldierController>> soldiers;
    std::vector<engine::Ref<SoldierController>> soldiersPack;
    std::vector<engine::Ref<Building>> buildings;
    std::vector<MeshLevel> meshes;
    engine::Ref<ProcAbility> procAbility;

    float strength() const { return static_cast<float>(_health); }
    bool isMaxMergeLevel() const;
    // The skill value, 0 without skills.
    float Skill(const std::string& key) const;

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFrame() override;
    void OnPhysicsStep() override;
    void Death() override;
    void SetTeam(int newTeam) override;
    void OnAttacked(float damage, CharacterController* attacker, engine::Vector3 hitPoint) override;

    virtual void SetHealthText();
    virtual void OnTouchEnded();
    virtual void AddSoldier(SoldierController* soldier);
    virtual void RemoveSoldier(SoldierController* soldier);
    virtual void AddBuilding(Building* building);
    virtual void RemoveBuilding(Building* building);
    virtual void BuildingDamaged();
    virtual void AddMerge(SoldierController* soldier);
    virtual void UpdateMergeStats();
    virtual void StopMerge();
    virtual void WillStartMerging();
    virtual void SearchTarget(bool forced);
    virtual void SetDamage(float value);

protected:
    // Gathers the pack and hands the crowd the captain's speed gain.
    void GatherPack();

    engine::Ref<engine::Transform> _healthBackground;
    int _health = 0;
    int _previousMergeLevel = 0;

private:
    void IgnoreOwnSoldier(SoldierController& soldier, bool ignore);

    std::map<int, uint64_t> _buildingDamageTokens;  // tower instance id -> OnDamage token
    uint64_t _touchEndedToken = 0;
};

}  // namespace game
