#pragma once

#include "../BattleTestWorld.h"

#include "MapLevelTestUtil.h"

#include "battle/map/MapObject.h"

namespace battletest {

// A small generated map: 25 x 25 cells, islands of 3 to 5, drawn from seed 3.
inline game::MapObject* GenerateSmallMap() { return GenerateMapOfSize(25, 3); }

// Builds `map` as the level of a match of `teams` captains with the authored map assets; true
// once the level is generated.
inline bool BuildLevel(BattleWorld& world, game::MapObject* map, int teams) {
    world.data->playerCount = teams;
    BuildMapLevel(map);
    return world.engine.StepUntil([&] { return game::TavikBool::ValueOf(world.data->isLevelGenerated); }, 200);
}

}  // namespace battletest
