/*
 * Holds a tower's state and the steps that change it: ownership flags, health, storeys, and two
 * coroutines, one for spawning and one for absorbing a captain. Other classes read health through
 * Health() and change it through set_Health, which clamps it and leads on to OnHealthChanged. The
 * steps from SetTeam to OnHealthChanged are mostly virtual, so a subclass can replace one and keep
 * the rest.
 */
#pragma once

#include "core/TavikBehavior.h"
#include "util/events/PersistentEvent.h"

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2Int.h"
#include "engine/math/Vector3.h"

#include <memory>
#include <vector>

namespace engine {
// Forward declarations are enough because the header uses these types only through pointers, Ref
// and shared_ptr; a member held by value would need the full header.
class Collider;
class Material;
class MeshRenderer;
class Text;
}  // namespace engine

namespace game {

class Attackable;
class CaptainController;
class CharacterController;
class ColorDataGetter;
class RendererColorListener;
class SoldierController;
class TweenSequence;

// A tower: it changes hands, spawns soldiers for its owner's live captain, is fed by its own
// captain's pack, spawns its team's captain on a home island, and turns neutral and takeable at
// zero health.
class Building : public TavikBehavior {
public:
    Building();
    // Copies member by member, so a field added below is copied too unless this constructor is
    // written out by hand.
    Building(const Building& other) = default;
    ~Building() override = default;

    // Neutral and takeable are separate flags: a new tower starts neutral but not takeable, so
    // testing one does not answer for the other.
    bool isNeutral = true;
    bool isTakeable = false;
    bool isHome = false;
    bool canSpawn = true;
    float delay = 0;
    engine::Ref<engine::Collider> collider;
    std::vector<engine::Ref<engine::MeshRenderer>> renderers;
    std::vector<engine::Vector2Int> openAngles;
    engine::Ref<engine::GameObject> story;
    engine::Ref<engine::GameObject> roof;
    engine::Ref<engine::GameObject> flag;
    engine::Ref<engine::GameObject> interactionCircle;
    std::shared_ptr<engine::Material> secondColor;
    std::vector<engine::Ref<engine::Transform>> doors;
    engine::Ref<engine::GameObject> takeOverText;
    engine::Ref<engine::Text> levelText;
    engine::Ref<TweenSequence> hitSequence;
    engine::Ref<TweenSequence> absorbSequence;
    PersistentEvent<> onMaxHealth;
    engine::Event<int> OnTeamChanged;

    // The method shares its name with the type, so inside this class the type has to be written
    // game::Attackable.
    game::Attackable* Attackable();
    float Health() const { return _health; }
    // Clamped to 0..buildingHealth; runs OnHealthChanged while the game runs.
    void set_Health(float value);
    int team();

    void OnCreate() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFirstFrame() override;
    void OnOverlapEnter(engine::Collider* other) override;
    void OnOverlapStay(engine::Collider* other) override;
    void OnOverlapExit(engine::Collider* other) override;

    virtual void SetTeam(int newTeam);
    virtual void SpawnCaptain();
    virtual void StartSpawn();
    virtual void SpawnSoldier();
    virtual void Absorb(CaptainController* captain);
    virtual void OnAttacked(float damage, CharacterController* attacker, engine::Vector3 hitPoint);
    virtual void SoldierDisableSpawning(SoldierController* soldier);
    // Static because the answer depends on the door alone, not on any tower.
    static engine::Vector2Int GetDoorForward(const engine::Transform* door);
    virtual void SetTakeable();
    virtual void SetStories();
    virtual void SpawnStories();
    virtual void SetColor();
    virtual void OnHealthChanged();

    engine::Routine SpawnRoutine();
    // Takes a Ref by value: the coroutine keeps its own copy while suspended and can find the
    // captain gone, where a raw pointer would dangle.
    engine::Routine AbsorbRoutine(engine::Ref<CaptainController> captain);

    // Returns the live list, not a copy, so do not add or remove storeys while iterating over it.
    const std::vector<engine::Ref<engine::GameObject>>& stories() const { return _stories; }
    SoldierController* previousSoldier() const;
    bool IsSpawning() const;

private:
    void EnterOrStay(engine::Collider* other);
    bool IsOpen(engine::Vector2Int direction) const;
    void ScaleCircle(engine::Vector3 scale);

    engine::Ref<game::Attackable> _attackable;
    // A direct write skips both the clamp and the OnHealthChanged call that set_Health adds.
    float _health = 0;
    bool _hasInit = false;
    float _divider = 1;
    engine::Color _teamColor{1, 1, 1, 1};
    std::vector<engine::Ref<engine::GameObject>> _stories;
    engine::Ref<SoldierController> _previousSoldier;
    engine::Ref<CaptainController> _absorbCaptain;
    engine::RoutineHandle _absorbRoutine;
    engine::RoutineHandle _spawnRoutine;
    std::vector<engine::Ref<RendererColorListener>> _rendererListeners;
    std::vector<engine::Ref<ColorDataGetter>> _colorDataGetters;
    engine::Vector3 _initialCircleScale{1, 1, 1};
    float _distanceThreshold = 10;
};

}  // namespace game
