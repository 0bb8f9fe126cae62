#pragma once

#include "core/LevelList.h"

#include "engine/core/Ref.h"

#include <string>
#include <vector>

namespace game {
class MapObject;
}

namespace content {

// The level and environment scenes of the game. Every level is a match on one of the built-in
// maps; the environments hold the scenery under the islands.
struct LevelPaths {
    static const std::vector<std::string>& Onboarding();
    static const std::vector<std::string>& Looping();
    static const std::vector<std::string>& Environments();
};

// Builds one level scene into the scene being built: the level builder with the built-in maps and
// map assets, the navigation mesh surface of the map's ground and its bake manager, and the
// match's respawner. A level with content of its own (hints, cameras) adds it beside this call in
// RegisterLevelScenes.
void BuildLevelScene(const std::string& path);
// Builds one environment scene into the scene being built.
void BuildEnvironmentScene(const std::string& path);

// Every level of this engine run plays on the map stored in that file instead of the built-in
// maps; false (and logged) when the file is refused, and the built-in maps stay. An empty path
// brings the built-in maps back.
bool PlayOnMapFile(const std::string& path);

// Registers the level and environment scenes.
void RegisterLevelScenes();
// The level list asset, registered.
game::LevelList* CreateLevelList();

}  // namespace content
