/*
 * Connects a level list to the game data and keeps its authored copy in step with the looping
 * levels. Activate fetches the game data on first use and registers this list there, while
 * OnAssetEnabled compares the two lists by content.
 */
#include "core/LevelList.h"

#include "core/BaseGameData.h"

#include "engine/core/Log.h"

#include <algorithm>

namespace game {

engine::Event<> LevelList::OnRefresh;

void LevelList::GetGameData() { gameData = engine::Ref<BaseGameData>(BaseGameData::Instance()); }

void LevelList::Activate() {
    if (!gameData) GetGameData();
    if (BaseGameData* data = gameData.Get()) data->levels = engine::Ref<LevelList>(this);
}

namespace {
// Sorting makes the comparison ignore order, so a shuffled list still matches its copy. Duplicates
// count: A, B, B differs from A, B.
std::vector<std::string> SortedPaths(const std::vector<SceneReference>& list) {
    std::vector<std::string> paths;
    for (const SceneReference& reference : list) paths.push_back(reference.ScenePath());
    std::sort(paths.begin(), paths.end());
    return paths;
}
}  // namespace

void LevelList::OnAssetEnabled() {
    if (_initialLoopingLevels.empty()) {
        _initialLoopingLevels = loopingLevels;
        return;
    }
    if (SortedPaths(_initialLoopingLevels) == SortedPaths(loopingLevels)) return;
    engine::Log::Warning("LevelList - " + name + ": the initial looping levels (" +
                             std::to_string(_initialLoopingLevels.size()) +
                             ") do not hold the same scenes as the looping levels (" +
                             std::to_string(loopingLevels.size()) + "); the looping levels are used",
                         this);
    _initialLoopingLevels = loopingLevels;
}

}  // namespace game
