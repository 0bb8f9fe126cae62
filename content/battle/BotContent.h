#pragma once

namespace engine {
class GameObject;
}

namespace content {

// Gives a captain template the bot driver and its behaviours, on a child "AI". A driver for the
// player's own captain (unattended play) carries no behaviour that goes for the player's side.
void AddBotDriver(engine::GameObject* captainTemplate, bool drivesPlayer = false);

}  // namespace content
