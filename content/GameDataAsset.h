#pragma once

#include "core/GameData.h"
#include "core/LevelList.h"

namespace content {

// The game data with every variable and event asset it refers to, all registered. Touch values
// and loading flags live in memory; the level number, totals and settings are persisted.
game::GameData* CreateGameData(game::LevelList* levels);

}  // namespace content
