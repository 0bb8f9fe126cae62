#pragma once

#include "battle/units/CaptainController.h"

namespace game {

// A bot's captain: a random user name; its moves come from the bot driver.
class BotController : public CaptainController {
public:
    BotController() = default;
    BotController(const BotController& other) = default;
    ~BotController() override = default;

    void OnCreate() override;
};

}  // namespace game
