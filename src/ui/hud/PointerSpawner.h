#pragma once

#include "core/TavikBehavior.h"

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

#include <cstdint>
#include <map>
#include <vector>

namespace engine {
class Text;
}  // namespace engine

namespace game {

class Building;
class CaptainController;
class UIPointer;

// Screen pointers of the match overlay: one per enemy captain, showing its strength, and one per
// tower of the player's captain, shown for a while after each hit by a bot's unit with the
// tower's health in percent.
class PointerSpawner : public TavikBehavior {
public:
    struct CaptainPointer {
        engine::Ref<CaptainController> captain;
        engine::Ref<engine::Text> text;
        engine::Ref<UIPointer> pointer;
    };
    struct BuildingPointer {
        engine::Ref<Building> building;
        engine::Ref<UIPointer> pointer;
        engine::RoutineHandle displayRoutine;
        // Token of the handler on the tower's Attackable::OnAttacked; 0 when unbound.
        uint64_t action = 0;
        engine::Ref<engine::Text> text;
    };

    PointerSpawner() = default;
    PointerSpawner(const PointerSpawner& other);
    ~PointerSpawner() override = default;

    engine::Ref<engine::GameObject> buildingPointerTemplate;
    float buildingPointerDuration = 5;
    std::vector<BuildingPointer> buildingPointers;
    bool useCaptainPointers = true;
    // May hold images at "Outline/Background", "Outline/Background/Icon" and "Arrow Pivot/Arrow".
    engine::Ref<engine::GameObject> captainPointerTemplate;

    void OnCreate() override;
    void OnPhysicsStep() override;
    void OnDestroyed() override;

    virtual void OnCaptainSpawn(CaptainController* captain);
    virtual void OnCaptainDeath(CaptainController* captain);
    virtual void SpawnPlayerBuildingsPointers(CaptainController* player);
    virtual void OnBuildingAdded(Building* tower);
    virtual void OnBuildingRemoved(Building* tower);
    // The record of `tower`, by the tower it was made for.
    virtual void OnBuildingAttacked(const engine::Ref<Building>& tower);
    virtual void RemovePointer(const engine::Ref<Building>& tower);

    const CaptainPointer* CaptainPointerOf(const CaptainController* captain) const;
    BuildingPointer* BuildingPointerOf(const engine::Ref<Building>& tower);

private:
    engine::Routine PointerDuration(engine::Ref<Building> tower);
    void Unbind(BuildingPointer& record);

    // Keyed by the captain's instance id; the record's Ref tells whether it still exists.
    std::map<int, CaptainPointer> _captainPointers;
    // The player's captain whose tower events are followed, and the tokens of that following.
    engine::Ref<CaptainController> _player;
    engine::Event<Building*>::Token _addedToken = 0;
    engine::Event<Building*>::Token _removedToken = 0;
    engine::Event<CaptainController*>::Token _spawnToken = 0;
    engine::Event<CaptainController*>::Token _deathToken = 0;
};

}  // namespace game
