#pragma once

#include "battle/units/CharacterController.h"

namespace game {

// The controller of the player's captain; BaseCharacterController::isPlayer is true exactly for
// this class and its subclasses.
class PlayerController : public CharacterController {
public:
    PlayerController() = default;
    PlayerController(const PlayerController& other) = default;
    ~PlayerController() override = default;
};

}  // namespace game
