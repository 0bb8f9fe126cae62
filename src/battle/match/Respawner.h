#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector2.h"

namespace game {

// Brings dead bots back after a delay on a random tower, with a fresh team colour, within a
// per-match budget, and brings back a captain that holds the respawn skill. Lives in the level
// scene, so the budget is per match.
class Respawner : public engine::Behaviour {
public:
    Respawner() = default;
    Respawner(const Respawner& other) = default;
    ~Respawner() override = default;

    int respawnLeft = 0;
    engine::Vector2 delay{2, 5};

    void OnCreate() override;
    virtual void Respawn(int team);
    virtual void RespawnFromAbility(int team);

    engine::Routine RespawnRoutine(int team);
    engine::Routine RespawnFromAbilityRoutine(int team);
};

}  // namespace game
