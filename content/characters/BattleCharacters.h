#pragma once

#include <vector>

namespace engine {
class GameObject;
}

namespace game {
class GameData;
}

namespace content {

// The merge levels at which a captain's body changes, the first being the body it starts with.
// Every rise into the next one offers a skill, so there is one rise per skill choice the
// captains' skill lists hold.
const std::vector<int>& CaptainVariantLevels();

// Authors the battle's unit templates as a designer would on top of their bodies: the health
// each template starts with (the tuning's soldier and captain health; scenes that keep authored
// health, the onboarding levels, play with these), and on captains the body variants by merge
// level, each with its own model and muzzle under its own animator.
void AuthorBattleCharacters(const game::GameData& data);

// The variants for one captain template; its model and muzzle become the first variant's.
void AddCaptainVariants(engine::GameObject* captainTemplate);

}  // namespace content
