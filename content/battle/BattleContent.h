#pragma once

#include <string>

namespace game {
class GameData;
}

namespace content {

// Physics layers of the battle. "Crowd" (the soldiers' spacing colliders) meets only itself;
// "Dead" meets only the ground.
inline constexpr int kSoldierLayer = 10;
inline constexpr int kCrowdLayer = 11;
inline constexpr int kDeadLayer = 12;
inline constexpr int kCaptainLayer = 13;
inline constexpr int kBuildingLayer = 14;
inline constexpr int kBulletLayer = 15;

inline const std::string PlayerCaptainTemplateName = "Battle/Player Captain";
inline const std::string BotCaptainTemplateName = "Battle/Bot Captain";
inline const std::string SoldierTemplateName = "Battle/Soldier";
inline const std::string TowerTemplateName = "Battle/Tower";
inline const std::string BulletTemplateName = "Battle/Bullet";

// The layers a level's navigation mesh is baked from: the map's ground, and the towers standing on
// it, so that paths lead round a tower rather than into it.
int NavigationLayerMask();
// Names the layers and sets their collision matrix.
void RegisterBattleLayers();
// The layers, the templates, the colour table and the game data's battle tuning.
void RegisterBattleContent(game::GameData* data);

}  // namespace content
