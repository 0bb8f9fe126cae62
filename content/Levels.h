#pragma once

#include "core/LevelList.h"

#include <string>
#include <vector>

namespace content {

// The level and environment scenes of the game, each a placeholder: a named root with a ground.
struct LevelPaths {
    static const std::vector<std::string>& Onboarding();
    static const std::vector<std::string>& Looping();
    static const std::vector<std::string>& Environments();
};

// Registers the level and environment scenes.
void RegisterLevelScenes();
// The level list asset, registered.
game::LevelList* CreateLevelList();

}  // namespace content
