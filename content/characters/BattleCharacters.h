#pragma once

#include <vector>

namespace engine {
class GameObject;
}

namespace game {
class GameData;
}

namespace content {

// The `mergeLevel` of each body variant of a captain that starts at `startLevel` with `choices`
// skill choices, the first being the body it starts with. Every rise into the next body offers a
// skill, so there is one rise per choice, spread from two merges above the start to the highest
// level the tuning lets a captain reach (a body is worn from its level less the captain health on).
std::vector<int> CaptainVariantLevels(const game::GameData& data, int startLevel, int choices);

// Authors the battle's unit templates as a designer would on top of their bodies: the health
// each template starts with (the tuning's soldier and captain health; scenes that keep authored
// health, the onboarding levels, play with these), and on captains the body variants by merge
// level, each with its own model and muzzle under its own animator.
void AuthorBattleCharacters(const game::GameData& data);

// The variants for one captain template; its model and muzzle become the first variant's.
void AddCaptainVariants(engine::GameObject* captainTemplate, const game::GameData& data);

}  // namespace content
