/*
 * Gives access to the global game data asset and, through it, to the scene's managers, a debug
 * watch list and a listing of its asset fields. The shared instance is set when an asset is
 * enabled, or by an Instance call that finds a loaded one. Typed manager lookups in the header
 * pass a query to the untyped one here, which searches once and caches the result by type.
 * Instance and cached managers are held as Refs, so a destroyed object leads to a new search.
 */
#include "core/BaseGameData.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"

#include <memory>

namespace game {

// Returned by reference so that reads and writes share one slot, which is built on first use and
// so is ready even for an asset enabled during static initialisation.
engine::Ref<BaseGameData>& BaseGameData::StoredInstance() {
    static engine::Ref<BaseGameData> instance;
    return instance;
}

BaseGameData* BaseGameData::Instance() {
    engine::Ref<BaseGameData>& stored = StoredInstance();
    if (!stored) {
        auto all = engine::AssetRegistry::FindAll<BaseGameData>();
        stored = engine::Ref<BaseGameData>(all.empty() ? nullptr : all.front());
    }
    return stored.Get();
}

void BaseGameData::SetInstance(BaseGameData* instance) { StoredInstance() = engine::Ref<BaseGameData>(instance); }

// Does not search: null until an asset has been enabled or set, or Instance has found one.
BaseGameData* BaseGameData::FastInstance() { return StoredInstance().Get(); }

bool BaseGameData::IsPlaying() const { return TavikGameState::ValueOf(gameState) == GameState::Playing; }

bool BaseGameData::IsMenu() const { return TavikGameState::ValueOf(gameState) == GameState::Menu; }

bool BaseGameData::TryGetManager(const ManagerQuery& query, engine::Ref<engine::Object>& manager, bool includeInactive) {
    if (!_managers) _managers = std::make_unique<std::map<std::type_index, engine::Ref<engine::Object>>>();
    // The key is the type alone, so a hit ignores includeInactive: a manager cached by a search
    // that included inactive objects also answers calls that did not ask for them.
    auto cached = _managers->find(query.type);
    if (cached != _managers->end()) {
        if (!cached->second) {
            // Dropping the dead entry first limits the recursion to one level, because the second
            // pass finds no entry and goes on to the search.
            _managers->erase(cached);
            return TryGetManager(query, manager, includeInactive);
        }
        manager = cached->second;
        return true;
    }
    std::vector<engine::Object*> found = query.search ? query.search(includeInactive) : std::vector<engine::Object*>{};
    // Logged only by the search that fills the cache; later hits return the same first manager
    // without repeating it.
    if (found.size() > 1)
        engine::Log::Warning("There are " + std::to_string(found.size()) + " " + query.typeName);
    if (found.empty()) {
        // A failed search is not cached, so a manager that appears later is found by the next
        // call, at the price of a search and perhaps a warning each time.
        if (!IsQuitting) engine::Log::Warning("There are no " + query.typeName);
        manager = nullptr;
        return false;
    }
    manager = engine::Ref<engine::Object>(found.front());
    (*_managers)[query.type] = manager;
    return true;
}

void BaseGameData::WatchVariable(const std::string& variableName, const std::string& value,
                                 const engine::Object* owner) {
    if (!engine::Application::isDebugBuild() && !engine::Application::isEditor()) return;
    if (!owner) return;
    // The Ref needs a non-const pointer, hence the cast; the owner is not modified here. A second
    // report under the same name replaces both the owner and the value.
    watchedVariables[variableName] = {engine::Ref<engine::Object>(const_cast<engine::Object*>(owner)), value};
}

void BaseGameData::StopWatchVariable(const std::string& variableName) {
    if (!engine::Application::isDebugBuild() && !engine::Application::isEditor()) return;
    // Erasing a name that was not watched does nothing.
    watchedVariables.erase(variableName);
}

std::vector<GameDataAssetField> BaseGameData::AssetFields() const {
    // A new variable or event field must be added here by hand to reach code that walks this list.
    // Unset fields are still listed, with an empty Ref, so callers have to test each asset. The
    // names are string literals, so their views stay valid after this object is gone. References
    // to other kinds of object, such as mainCamera or levels, are left out.
    return {
        {"gameState", gameState},
        {"levelState", levelState},
        {"targetFrameRate", targetFrameRate},
        {"energySaving", energySaving},
        {"winCount", winCount},
        {"failCount", failCount},
        {"onGameQuit", onGameQuit},
        {"onResetData", onResetData},
        {"onGameStart", onGameStart},
        {"onLevelStart", onLevelStart},
        {"onLevelComplete", onLevelComplete},
        {"onLevelEnd", onLevelEnd},
        {"onLevelFail", onLevelFail},
        {"onLevelLoading", onLevelLoading},
        {"onLevelLoaded", onLevelLoaded},
        {"onMainMenu", onMainMenu},
        {"onMenuChange", onMenuChange},
        {"onResolutionChange", onResolutionChange},
        {"onViewChange", onViewChange},
        {"playerLayerMask", playerLayerMask},
        {"walkableLayerMask", walkableLayerMask},
        {"groundLayerMask", groundLayerMask},
        {"levelNumber", levelNumber},
        {"levelDuration", levelDuration},
        {"levelProgression", levelProgression},
        {"levelsLoopCount", levelsLoopCount},
        {"zoningLevelsCount", zoningLevelsCount},
        {"isLoadingLevel", isLoadingLevel},
        {"canEndLevel", canEndLevel},
        {"levelCurrentScene", levelCurrentScene},
        {"environmentCurrentScene", environmentCurrentScene},
        {"screenshakeEnabled", screenshakeEnabled},
        {"vibrationEnabled", vibrationEnabled},
        {"soundEnabled", soundEnabled},
        {"shopPrice", shopPrice},
        {"shopPriceFactor", shopPriceFactor},
        {"touchDown", touchDown},
        {"touchPositionScreen", touchPositionScreen},
        {"touchInitialPositionScreen", touchInitialPositionScreen},
        {"touchPositionViewport", touchPositionViewport},
        {"touchInitialPositionViewport", touchInitialPositionViewport},
        {"touchPositionNormalized", touchPositionNormalized},
        {"touchInitialPositionNormalized", touchInitialPositionNormalized},
        {"touchDeltaPosition", touchDeltaPosition},
        {"touchDeltaPositionScreen", touchDeltaPositionScreen},
        {"touchJoystickPosition", touchJoystickPosition},
        {"touchJoystickDirection", touchJoystickDirection},
        {"onTouchBegan", onTouchBegan},
        {"onTouchMoved", onTouchMoved},
        {"onTouchEnded", onTouchEnded},
        {"isTutorialPlaying", isTutorialPlaying},
        {"onTutorialStep", onTutorialStep},
        {"isLoadingRemoteVariables", isLoadingRemoteVariables},
        {"hasLoadedRemoteVariables", hasLoadedRemoteVariables},
        {"canBendLevel", canBendLevel},
    };
}

// The asset enabled last becomes the global instance, replacing one that is still alive.
void BaseGameData::OnEnabled() { SetInstance(this); }

}  // namespace game
