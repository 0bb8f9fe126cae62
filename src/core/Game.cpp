/*
 * Null-tolerant accessors built on the stored game data and manager, with no search of their own.
 */
#include "core/Game.h"

#include "battle/match/GameManager.h"

namespace game::Game {

GameData* Data() { return GameData::FastInstance(); }

GameManager* Manager() { return dynamic_cast<GameManager*>(BaseGameManager::Instance()); }

GameData::GameInstance* Instance() {
    GameData* data = Data();
    return data ? data->gameInstance.get() : nullptr;
}

}  // namespace game::Game
