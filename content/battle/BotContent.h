#pragma once

namespace engine {
class GameObject;
}

namespace content {

// Gives a captain template the bot driver and its behaviours, on a child "AI". A driver for the
// player's own captain (unattended play) carries no behaviour that goes for the player's side.
void AddBotDriver(engine::GameObject* captainTemplate, bool drivesPlayer = false);
// Unattended play: the player's captain template is steered by the bot driver; its touch input
// sources are switched off, so the two never write the same input record.
void DriveThePlayerByBot(engine::GameObject* playerTemplate);

}  // namespace content
