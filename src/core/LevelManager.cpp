/*
 * Turns a level number into a scene and swaps scenes with coroutines. A level request tests the
 * isLoadingLevel lock, picks a scene and starts LoadLevelRoutine, which records the scene, unloads
 * the old one, opens the new one beside its environment and ends in OnLevelLoaded. The lock, the
 * level number and the recorded scenes live in the game data, while currentScene and the two load
 * operations are statics the routines share. OnCreate adopts a level already open in the editor or
 * requests one, and OnDestroyed puts the looping order back.
 */
#include "core/LevelManager.h"

#include "core/BaseGameData.h"
#include "core/BaseGameManager.h"
#include "core/LevelList.h"
#include "ui/views/UIView.h"
#include "util/TavikCoroutiner.h"
#include "util/TavikExtensions.h"
#include "util/utilities/ObjectFinders.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/PlayerPrefs.h"

#include <algorithm>
#include <cstdint>

namespace game {
namespace {

constexpr const char* kLoadingView = "Loading";

// Null when there is no game data or no active list, so callers must test the result.
LevelList* Levels() {
    BaseGameData* data = LevelManager::gameData();
    return data ? data->levels.Get() : nullptr;
}

// Yields 0 without game data, a number GetScene rejects because levels count from 1.
int LevelNumber() {
    BaseGameData* data = LevelManager::gameData();
    return data ? TavikInt::ValueOf(data->levelNumber) : 0;
}

void SetLoadingLevel(bool value) {
    BaseGameData* data = LevelManager::gameData();
    if (data && data->isLoadingLevel) data->isLoadingLevel->set_value(value);
}

bool IsLoadingRemoteVariables() {
    BaseGameData* data = LevelManager::gameData();
    return data && TavikBool::ValueOf(data->isLoadingRemoteVariables);
}

void SetSceneVariable(const engine::Ref<TavikSceneReference>& variable, const SceneReference& value) {
    if (variable) variable->set_value(value);
}

bool PathIn(const std::vector<SceneReference>& list, const std::string& path) {
    return std::any_of(list.begin(), list.end(), [&](const SceneReference& r) { return r.ScenePath() == path; });
}

// Hands back a copy of the first match, so the result stays valid when a shuffle later reorders
// the list.
std::optional<SceneReference> FindByPath(const std::vector<SceneReference>& list, const std::string& path) {
    for (const SceneReference& reference : list)
        if (reference.ScenePath() == path) return reference;
    return std::nullopt;
}

// Integer division truncated toward zero, then a position that is never out of range.
size_t WrapIndex(int value, size_t count) {
    // The count must be above zero; both callers rule out an empty list first. Adding n corrects a
    // negative remainder: value -1 with 3 entries gives (-1 + 3) % 3 = 2.
    const int n = static_cast<int>(count);
    return static_cast<size_t>(((value % n) + n) % n);
}

}  // namespace

BaseGameData* LevelManager::gameData() { return BaseGameData::Instance(); }

bool LevelManager::IsLoadingLevel() {
    BaseGameData* data = gameData();
    return data && TavikBool::ValueOf(data->isLoadingLevel);
}

// ---------------------------------------------------------------- classification and lists

bool LevelManager::IsLoopingScene(const std::string& path) { return path.find("Levels/Looping") != std::string::npos; }
bool LevelManager::IsOnboardingScene(const std::string& path) {
    return path.find("Levels/Onboarding") != std::string::npos;
}
bool LevelManager::IsEnvironmentScene(const std::string& path) {
    return path.find("Levels/Environment") != std::string::npos;
}
// Environments do not count as levels, which is why UnloadAllLevels leaves them open.
bool LevelManager::IsLevelScene(const std::string& path) { return IsLoopingScene(path) || IsOnboardingScene(path); }

// Onboarding entries come first, then the looping ones in their current play order. GetLevelNumber
// relies on this layout to turn a position into a number.
std::vector<SceneReference> LevelManager::GetLevels() {
    std::vector<SceneReference> levels;
    if (LevelList* list = Levels()) {
        levels = list->onboardingLevels;
        levels.insert(levels.end(), list->loopingLevels.begin(), list->loopingLevels.end());
    }
    return levels;
}

// Excluded levels and environments are appended after the playable levels, so a position in that
// tail is not a level number.
std::vector<SceneReference> LevelManager::GetAllLevels() {
    std::vector<SceneReference> all = GetLevels();
    if (LevelList* list = Levels()) {
        all.insert(all.end(), list->excludedLevels.begin(), list->excludedLevels.end());
        all.insert(all.end(), list->environmentScenes.begin(), list->environmentScenes.end());
    }
    return all;
}

std::vector<SceneReference> LevelManager::GetEnvironments() {
    LevelList* list = Levels();
    return list ? list->environmentScenes : std::vector<SceneReference>{};
}

std::optional<SceneReference> LevelManager::GetSceneReference(engine::Scene scene) {
    LevelList* list = Levels();
    if (list && scene.path() == list->mainScene.ScenePath()) return list->mainScene;
    return FindByPath(GetLevels(), scene.path());
}

// Numbers start at 1, and -1 means the scene is not listed. A looping level gets the number of its
// first pass: with 3 onboarding levels the second looping entry gives 5, although higher numbers
// reach it again.
int LevelManager::GetLevelNumber(engine::Scene scene) {
    const std::vector<SceneReference> levels = GetLevels();
    for (size_t i = 0; i < levels.size(); ++i)
        if (levels[i].ScenePath() == scene.path()) return static_cast<int>(i) + 1;
    return -1;
}

bool LevelManager::IsSceneLoaded(const SceneReference& sceneReference) {
    return engine::SceneManager::GetSceneByPath(sceneReference.ScenePath()).isLoaded();
}

// The active list's main scene is ruled out first, so it is not reported even if another list
// names it as a level.
bool LevelManager::IsLevelFromOtherList(engine::Scene scene) {
    LevelList* active = Levels();
    if (active && scene.path() == active->mainScene.ScenePath()) return false;
    for (LevelList* list : TavikUtilities::FindUnloadedObjectsOfType<LevelList>()) {
        if (list == active) continue;
        if (PathIn(list->onboardingLevels, scene.path()) || PathIn(list->loopingLevels, scene.path())) return true;
    }
    return false;
}

std::optional<SceneReference> LevelManager::GetScene(int levelNumber) {
    LevelList* list = Levels();
    if (!list) return std::nullopt;
    // With 3 onboarding and 4 looping levels, level 3 gives n = 2, the last onboarding entry.
    // Level 12 gives n = 11, then 11 - 3 = 8, and 8 % 4 = 0 picks the first looping entry.
    const int n = levelNumber - 1;
    if (n < 0) {
        engine::Log::Error("LevelManager - Level number is negative or zero: " + std::to_string(levelNumber));
        // This lookup has side effects on failure: OnLevelLoaded hides the loading view and
        // notifies listeners, so nobody keeps waiting for a level that has no scene.
        OnLevelLoaded();
        return std::nullopt;
    }
    const SceneReference* entry = nullptr;
    const int onboarding = static_cast<int>(list->onboardingLevels.size());
    if (n < onboarding) {
        entry = &list->onboardingLevels[static_cast<size_t>(n)];
    } else if (list->loopingLevels.empty()) {
        engine::Log::Warning("LevelManager - Levels list is empty");
        OnLevelLoaded();
        return std::nullopt;
    } else {
        entry = &list->loopingLevels[WrapIndex(n - onboarding, list->loopingLevels.size())];
    }
    if (entry->ScenePath().empty()) {
        engine::Log::Error("LevelManager - SceneReference is empty with levelNumber: " + std::to_string(levelNumber));
        OnLevelLoaded();
        return std::nullopt;
    }
    return *entry;
}

void LevelManager::ShuffleLevels() {
    LevelList* list = Levels();
    if (!list || !list->shuffle) return;
    if (engine::Application::isEditor() && !list->shuffleInEditor) return;
    BaseGameData* data = gameData();
    BaseGameManager* manager = nullptr;
    // The manager sets the loop count before the lines below read loopCount and levelsLoopCount,
    // so this call has to stay ahead of them.
    if (data && data->TryGetManager(manager, false)) manager->SetLoopCount();
    if (!list->shuffleFirstLoop && list->loopCount == 0) return;
    const int loops = data ? TavikInt::ValueOf(data->levelsLoopCount) : 0;
    const uint32_t stored = static_cast<uint32_t>(engine::PlayerPrefs::GetInt(BaseGameManager::ShuffleSeedKey, 0));
    // Unsigned arithmetic lets a large product wrap, where signed overflow would be undefined.
    // Adding 1 keeps the first loop from multiplying by zero: a stored 7 gives 7 at loop 0 and 21
    // at loop 2. Within one loop the seed stays the same, so repeated calls ask for the same
    // order.
    const int seed = static_cast<int>(stored * static_cast<uint32_t>(loops + 1));
    TavikExtensions::Shuffle(list->loopingLevels, list->_initialLoopingLevels, seed);
}

// ---------------------------------------------------------------- requests

void LevelManager::LoadLevel(int levelNumber, Callback callback, float delay) {
    if (IsLoadingLevel()) return;
    // Must come before GetScene, which picks from loopingLevels by position.
    ShuffleLevels();
    std::optional<SceneReference> scene = GetScene(levelNumber);
    // A failed lookup still starts the routine with a default reference, where a forcedLevel on
    // the list can replace it.
    TavikCoroutiner::Start(LoadLevelRoutine(scene.value_or(SceneReference()), std::move(callback), delay));
}

void LevelManager::LoadLevel(const std::optional<SceneReference>& sceneReference, Callback callback, float delay) {
    if (IsLoadingLevel()) return;
    if (!sceneReference) {
        engine::Log::Error("LevelManager - SceneReference is empty");
        OnLevelLoaded();
        return;
    }
    // A listed entry with the same path is preferred to the caller's reference, but an unlisted
    // scene is loaded too. Neither case changes levelNumber, so the environment follows the number
    // already stored.
    if (std::optional<SceneReference> listed = FindByPath(GetLevels(), sceneReference->ScenePath())) {
        TavikCoroutiner::Start(LoadLevelRoutine(*listed, std::move(callback), delay));
        return;
    }
    engine::Log::Info("LevelManager - Level not found but the scene is loaded: " + sceneReference->ScenePath());
    TavikCoroutiner::Start(LoadLevelRoutine(*sceneReference, std::move(callback), delay));
}

void LevelManager::ReloadLevel(Callback callback, float delay) {
    if (IsLoadingLevel()) return;
    BaseGameData* data = gameData();
    // Reloading uses the recorded scene instead of a lookup by number, so it neither shuffles nor
    // depends on the list's current order.
    const SceneReference current = data ? TavikSceneReference::ValueOf(data->levelCurrentScene) : SceneReference();
    if (current.ScenePath().empty()) {
        engine::Log::Error("LevelManager - LevelCurrentScene is empty");
        OnLevelLoaded();
        return;
    }
    TavikCoroutiner::Start(LoadLevelRoutine(current, std::move(callback), delay));
}

void LevelManager::NextLevel(Callback callback) {
    BaseGameData* data = gameData();
    // The new number is stored before loading because LoadNextEnvironment later reads the stored
    // number to choose the zone.
    if (data && data->levelNumber) data->levelNumber->set_value(LevelNumber() + 1);
    LoadLevel(LevelNumber(), std::move(callback));
}

void LevelManager::PreviousLevel(Callback callback) {
    BaseGameData* data = gameData();
    const int previous = LevelNumber() - 1;
    // Clamped to 1, the lowest number GetScene accepts: from level 1, previous is 0 and 1 is
    // stored.
    if (data && data->levelNumber) data->levelNumber->set_value(previous > 0 ? previous : 1);
    LoadLevel(LevelNumber(), std::move(callback));
}

void LevelManager::LoadEnvironment(const std::optional<SceneReference>& sceneReference, Callback callback, float delay) {
    if (!sceneReference) {
        engine::Log::Error("LevelManager - SceneReference is empty");
        // No OnLevelLoaded here: an environment request does not take the level lock, so it has
        // none to release.
        return;
    }
    if (std::optional<SceneReference> listed = FindByPath(GetEnvironments(), sceneReference->ScenePath())) {
        TavikCoroutiner::Start(LoadEnvironmentRoutine(*listed, std::move(callback), delay));
        return;
    }
    engine::Log::Info("LevelManager - Environment not found but the scene is loaded: " + sceneReference->ScenePath());
    TavikCoroutiner::Start(LoadEnvironmentRoutine(*sceneReference, std::move(callback), delay));
}

void LevelManager::UnloadAllLevels(const std::string& exceptionSceneName) {
    for (engine::Scene scene : engine::SceneManager::GetOpenScenes()) {
        // The exception is matched by scene name, not path; an empty name spares no level.
        if (!exceptionSceneName.empty() && scene.name() == exceptionSceneName) continue;
        if (!IsLevelScene(scene)) continue;
        if (scene.isLoaded()) {
            TavikCoroutiner::Start(UnloadSceneRoutine(scene));
        } else {
            engine::SceneManager::UnloadSceneAsync(scene);
        }
    }
}

void LevelManager::OnLevelLoaded() {
    // Released before the dispatch, so a listener that requests another level is not turned away
    // by the lock.
    SetLoadingLevel(false);
    if (BaseGameData* data = gameData(); data && data->onLevelLoaded) data->onLevelLoaded->Dispatch();
    UIView::Hide(kLoadingView);
}

void LevelManager::OnMainMenu() { LoadLevel(LevelNumber()); }

// ---------------------------------------------------------------- routines

engine::Routine LevelManager::LoadLevelRoutine(SceneReference sceneReference, Callback callback, float delay) {
    // The request methods test the lock before starting this routine; testing again covers direct
    // callers and a load that began in between.
    if (IsLoadingLevel()) co_return;
    // Clearing both operations keeps a progress reader from seeing the finished ones of the
    // previous load.
    currentLevelLoading.reset();
    currentEnvironmentLoading.reset();
    // A forced level replaces whatever was requested, including an empty reference, so it has to
    // be applied before the path is checked.
    if (LevelList* list = Levels(); list && !list->forcedLevel.ScenePath().empty()) sceneReference = list->forcedLevel;
    const std::string path = sceneReference.ScenePath();
    if (path.empty()) {
        engine::Log::Error("LevelManager - Scene name is invalid: " + path);
        OnLevelLoaded();
        co_return;
    }
    UIView::Show(kLoadingView);
    if (BaseGameData* data = gameData()) {
        // Recorded before onLevelLoading is dispatched, so listeners can already read which scene
        // is coming.
        SetSceneVariable(data->levelCurrentScene, sceneReference);
        if (data->onLevelLoading) data->onLevelLoading->Dispatch();
    }
    // From here until OnLevelLoaded the lock turns other level requests away, which matters
    // because the routine suspends several times below.
    SetLoadingLevel(true);
    // The zone size is read from the game data only after this wait, in LoadNextEnvironment.
    co_await engine::While([] { return IsLoadingRemoteVariables(); });
    if (delay != 0) co_await engine::RealSeconds(delay);
    // Until it is reassigned below, currentScene still names the old level. Waiting for the unload
    // lets a reload close and reopen the same path without two copies being open.
    if (currentScene) {
        engine::Routine unload = UnloadSceneRoutine(*currentScene);
        co_await unload;
    }
    // Started as its own routine rather than awaited, so the environment can load alongside the
    // level.
    TavikCoroutiner::Start(LoadNextEnvironment());
    currentScene = sceneReference;
    currentLevelLoading = engine::SceneManager::LoadSceneAsync(path, engine::LoadSceneMode::Additive);
    // Local copies keep this load's operations alive and fixed, because LoadEnvironment is not
    // blocked by the lock and may replace the shared static while this routine waits.
    const std::shared_ptr<engine::AsyncOperation> level = currentLevelLoading;
    const std::shared_ptr<engine::AsyncOperation> environment = currentEnvironmentLoading;
    // Without an environment operation only the level is waited for. A failed environment does not
    // fail the level, since only the level's result is tested afterwards.
    co_await engine::Until([&level, &environment] { return level->isDone && (!environment || environment->isDone); });
    if (level->failed) {
        // Nothing of the level is open: the next load has nothing to unload.
        engine::Log::Error("LevelManager - Scene couldn't be loaded: " + path);
        currentScene.reset();
        OnLevelLoaded();
        co_return;
    }
    // The lock is released before the callback runs, so the callback can request the next level. A
    // failed load does not reach the callback.
    OnLevelLoaded();
    if (callback) callback();
}

engine::Routine LevelManager::LoadNextEnvironment() {
    LevelList* list = Levels();
    BaseGameData* data = gameData();
    if (!list || list->environmentScenes.empty() || !list->automaticEnvironmentLoading) co_return;
    // The list's own zone size wins when its override is on; otherwise the game data's value
    // applies.
    const int size = list->overrideZoningLevelsCount ? list->zoningLevelsCount
                                                     : (data ? TavikInt::ValueOf(data->zoningLevelsCount) : 0);
    // A size of 0 puts every level in zone 0, avoiding a division by zero. With size 5, level 11
    // gives (11 - 1) / 5 = 2 and level 16 gives 3, which wraps to the first of 3 environments.
    const int zone = size != 0 ? (LevelNumber() - 1) / size : 0;
    SceneReference entry = list->environmentScenes[WrapIndex(zone, list->environmentScenes.size())];
    // Replaces only the zone's choice; the early return above still applies to an empty list or
    // with automatic loading off.
    if (!list->forcedEnvironment.ScenePath().empty()) entry = list->forcedEnvironment;
    engine::Routine load = LoadEnvironmentRoutine(entry);
    co_await load;
}

// Parameters are taken by value because the coroutine can resume after the caller's arguments are
// gone; references could dangle after the first suspension.
engine::Routine LevelManager::LoadEnvironmentRoutine(SceneReference sceneReference, Callback callback, float delay) {
    // Levels that share an environment keep it open. No operation is created then, so a level load
    // has no environment to wait for.
    if (IsSceneLoaded(sceneReference)) co_return;
    const std::string path = sceneReference.ScenePath();
    if (path.empty()) {
        engine::Log::Error("LevelManager - Scene name is invalid: " + path);
        // Inside a level load the lock and onLevelLoaded belong to that load, which ends later.
        if (!IsLoadingLevel()) OnLevelLoaded();
        co_return;
    }
    BaseGameData* data = gameData();
    const SceneReference previous = data ? TavikSceneReference::ValueOf(data->environmentCurrentScene) : SceneReference();
    // The unload is not awaited, so the old environment may still be closing while the new one
    // loads. The validity test skips a recorded scene that is no longer open.
    if (!previous.ScenePath().empty() && engine::SceneManager::GetSceneByPath(previous.ScenePath()).IsValid())
        engine::SceneManager::UnloadSceneAsync(previous.ScenePath());
    if (delay != 0) co_await engine::RealSeconds(delay);
    // The game data is fetched again because the delay above may have suspended the routine.
    if ((data = gameData())) SetSceneVariable(data->environmentCurrentScene, sceneReference);
    currentEnvironmentLoading = engine::SceneManager::LoadSceneAsync(path, engine::LoadSceneMode::Additive);
    const std::shared_ptr<engine::AsyncOperation> load = currentEnvironmentLoading;
    co_await engine::Until([&load] { return load->isDone; });
    if (load->failed) {
        engine::Log::Error("LevelManager - Scene couldn't be loaded: " + path);
        // Overwrites the record made before the load, so the game data does not go on naming a
        // scene that failed to open.
        if ((data = gameData())) SetSceneVariable(data->environmentCurrentScene, SceneReference(""));
        co_return;
    }
    if (callback) callback();
}

engine::Routine LevelManager::UnloadSceneRoutine(SceneReference sceneReference, Callback callback) {
    if (sceneReference.ScenePath().empty()) co_return;
    engine::Scene scene = engine::SceneManager::GetSceneByPath(sceneReference.ScenePath());
    // A scene that is not open ends the routine at once, so LoadLevelRoutine can await an unload
    // without checking first.
    if (!scene.IsValid()) co_return;
    const std::shared_ptr<engine::AsyncOperation> unload = engine::SceneManager::UnloadSceneAsync(sceneReference.ScenePath());
    co_await engine::Until([&unload] { return unload->isDone; });
    if (callback) callback();
}

engine::Routine LevelManager::UnloadSceneRoutine(engine::Scene scene, Callback callback) {
    if (scene.path().empty() || !scene.IsValid()) co_return;
    const std::shared_ptr<engine::AsyncOperation> unload = engine::SceneManager::UnloadSceneAsync(scene);
    co_await engine::Until([&unload] { return unload->isDone; });
    if (callback) callback();
}

// ---------------------------------------------------------------- component

void LevelManager::GetLoadedLevel() {
    if (!engine::Application::isEditor()) return;
    LevelList* list = Levels();
    for (engine::Scene scene : engine::SceneManager::GetOpenScenes()) {
        if (!scene.isLoaded() || (list && scene.path() == list->mainScene.ScenePath())) continue;
        // May activate another list, so it has to run before GetSceneReference and GetLevelNumber,
        // which search the active one.
        SetSceneLevelsList(scene);
        if (!IsLevelScene(scene)) continue;
        currentScene = GetSceneReference(scene);
        BaseGameData* data = gameData();
        if (data && currentScene) SetSceneVariable(data->levelCurrentScene, *currentScene);
        const int number = GetLevelNumber(scene);
        // A scene in a level folder but missing from the list gives -1, and the stored number is
        // then left alone.
        if (data && data->levelNumber && number != -1) data->levelNumber->set_value(number);
        // Comes after levelNumber is set, because the zone is worked out from it. The search then
        // stops at this first level scene.
        TavikCoroutiner::Start(LoadNextEnvironment());
        return;
    }
}

void LevelManager::SetSceneLevelsList(engine::Scene scene) {
    LevelList* active = Levels();
    if (active && scene.path() == active->mainScene.ScenePath()) return;
    for (LevelList* list : TavikUtilities::FindUnloadedObjectsOfType<LevelList>()) {
        if (list == active) continue;
        if (PathIn(list->loopingLevels, scene.path()) || PathIn(list->onboardingLevels, scene.path())) {
            // The first other list that holds the scene becomes the game data's list, and later
            // lookups go through it.
            list->Activate();
            return;
        }
    }
}

void LevelManager::OnCreate() {
    if (BaseGameData* data = gameData()) {
        SetSceneVariable(data->environmentCurrentScene, SceneReference(""));
        SetSceneVariable(data->levelCurrentScene, SceneReference(""));
    }
    // Adopting an open level has to precede UnloadAllLevels, which spares only the adopted scene's
    // name. With nothing adopted, all open level scenes are unloaded and the stored level number
    // is requested.
    GetLoadedLevel();
    ShuffleLevels();
    UnloadAllLevels(currentScene ? currentScene->SceneName() : std::string());
    if (!currentScene || currentScene->ScenePath().empty()) LoadLevel(LevelNumber());
    if (!currentScene) OnMainMenu();
}

void LevelManager::OnFirstFrame() {
    if (BaseGameData* data = gameData(); data && data->onMainMenu)
        data->onMainMenu->BindListener(TavikAction(this, [] { LevelManager::OnMainMenu(); }));
    // A level already open (authoring tool) is reported; a load still running reports itself.
    if (currentScene && !currentScene->ScenePath().empty() && !IsLoadingLevel()) OnLevelLoaded();
}

void LevelManager::OnDestroyed() {
    LevelList* list = Levels();
    // ShuffleLevels reorders the shared list object in place, so the authored order is put back
    // here. An empty copy is skipped, as assigning it would wipe the looping levels.
    if (list && list->shuffle && !list->_initialLoopingLevels.empty()) list->loopingLevels = list->_initialLoopingLevels;
}

// These statics outlive any component, so one test's scene would leak into the next. The game
// data, including its lock, is not reset here.
void LevelManager::ResetForTests() {
    currentScene.reset();
    currentLevelLoading.reset();
    currentEnvironmentLoading.reset();
}

}  // namespace game
