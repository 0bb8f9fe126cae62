#pragma once

#include "core/BaseGameManager.h"

namespace game {

// The game's match flow on top of the framework's state machine.
class GameManager : public BaseGameManager {
public:
    GameManager() = default;
    GameManager(const GameManager& other) = default;
};

}  // namespace game
