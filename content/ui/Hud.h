#pragma once

namespace engine {
class Transform;
}  // namespace engine

namespace content {

// The match overlay under the "Game" view: the live leaderboard, the screen pointers to enemy
// captains and to the player's towers under attack, the kill toasts, the skill-choice panel and
// the minimap.
void BuildHud(engine::Transform* gameView);

}  // namespace content
