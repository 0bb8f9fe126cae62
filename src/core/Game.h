#pragma once

#include "core/GameData.h"

namespace game {

class GameManager;

// Shortcuts to the game data that cost no lookup.
namespace Game {

// GameData's stored instance; none until something has read GameData::Instance().
GameData* Data();
// The last game manager created when it is the game's GameManager, else none.
GameManager* Manager();
// The per-match record of Data(), or none.
GameData::GameInstance* Instance();

}  // namespace Game
}  // namespace game
