#pragma once

#include <string>
#include <vector>

#include "engine/math/Vector3.h"

namespace content {

// A battle without a map: a flat ground, one home tower per team facing the middle, optionally
// neutral towers, the object pool with the soldier and bullet pools, and the match's respawner.
struct FlatBattleSettings {
    int teams = 2;
    // Distance of each home tower from the middle.
    float radius = 9;
    std::vector<engine::Vector3> neutralTowers;
    float towerHealth = 250;
};

inline const std::string FlatBattleScenePath = "Battle/Flat";

// The flat ground and the object pool with the soldier and bullet pools, into the active scene.
void BuildBattleGround();
// Builds the layout into the active scene (the registered scene builds the default settings).
void BuildFlatBattle(const FlatBattleSettings& settings);
void RegisterFlatBattleScene();

}  // namespace content
