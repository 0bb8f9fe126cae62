#pragma once

#include "content/Content.h"
#include "content/Levels.h"

#include "battle/map/MapAssetFile.h"
#include "battle/map/MapObject.h"

#include "core/LevelManager.h"
#include "core/RemoteDataSettings.h"
#include "core/RemoteVariablesManager.h"
#include "ui/views/UIView.h"
#include "util/StartupHooks.h"
#include "util/TavikCoroutiner.h"
#include "util/TavikUtilities.h"

#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/TextResources.h"

#include <filesystem>
#include <string>

namespace content::testing {

// Forgets the framework's static state of an earlier engine in the same process, as a new
// process would start.
inline void ResetFrameworkStatics() {
    game::UIView::ResetForTests();
    game::LevelManager::ResetForTests();
    game::TavikCoroutiner::ResetForTests();
    game::TavikUtilities::ResetForTests();
    game::RemoteVariablesManager::ResetForTests();
    game::RemoteDataSettings::ResetForTests();
    engine::SceneManager::ClearRegisteredScenesForTests();
    engine::TextResources::Clear();
}

// A small generated map that still holds the first levels' five teams, stored in that folder:
// a match on it builds in a few dozen frames where a built-in map takes a few hundred. Needs a
// running engine; leaves the generator's state as it found it.
inline std::string StoreSmallMap(const std::filesystem::path& folder) {
    const int state = engine::Random::seed();
    engine::Random::InitState(4);
    game::MapObject map;
    map.mapSize = {17, 17};
    map.islandsSize = {3, 4};
    map.GenerateMap();
    engine::Random::InitState(state);
    const std::string path = (folder / "small.json").string();
    return map.CanHoldTeams(5) && game::MapAssetFile::Store(map, path) ? path : std::string();
}

// Every level of the engine run plays on the small map.
inline bool PlayOnSmallMap(const std::filesystem::path& folder) {
    const std::string path = StoreSmallMap(folder);
    return !path.empty() && PlayOnMapFile(path);
}

}  // namespace content::testing
