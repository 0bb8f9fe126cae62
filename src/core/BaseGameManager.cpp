/*
 * Drives the game from menu to level and back by writing the game data's variables and raising its
 * events. Home enters the menu state, StartLevel clears the per-level state and begins play, and
 * LevelFail or LevelComplete records one outcome that LevelEnd then announces. Two flags,
 * _levelCompletion and _levelEnded, let each level have a single outcome and a single end; only
 * ResetLevelData clears them. Level progress by scene name is kept in PlayerPrefs, where a
 * finished level is marked as completed by the next StartLevel. Most steps tolerate missing game
 * data by skipping the part that needs it.
 */
#include "core/BaseGameManager.h"

#include "core/GameData.h"
#include "core/TavikRefs.h"
#include "core/LevelList.h"
#include "core/TweakProfile.h"
#include "debug/DebugPopulate.h"
#include "debug/TweakEditor.h"
#include "debug/WatchEditor.h"
#include "ui/UICanvas.h"
#include "ui/views/UIView.h"
#include "util/TavikUtilities.h"
#include "util/utilities/ObjectFinders.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/tween/Tweens.h"

#include <algorithm>

namespace game {
namespace {

using engine::PlayerPrefs;
using TavikRefs::Dispatch;
using TavikRefs::Set;

// Reads a variable through its asset type's static ValueOf, so callers need not spell out that
// type.
template <class A>
auto Value(const engine::Ref<A>& asset) {
    return A::ValueOf(asset);
}

}  // namespace

// StartLevel also uses this name as the PlayerPrefs key of the level's completion state, hence its
// checks for an empty result.
std::string BaseGameManager::CurrentLevelSceneName() const {
    game::GameData* data = gameData();
    return data ? Value(data->levelCurrentScene).SceneName() : std::string();
}

// Sets up the shared state that the first frame relies on: the instance, the per-match record, the
// debug tools and the starting values that later comparisons use.
void BaseGameManager::OnCreate() {
    _instance = engine::Ref<BaseGameManager>(this);
    // Instance() also fills the stored reference that GameData::FastInstance returns without a
    // lookup. The listener covers later changes of the variable; the direct call below applies its
    // present value.
    if (game::GameData* global = game::GameData::Instance(); global && global->targetFrameRate)
        global->targetFrameRate->BindListener(TavikAction(this, &BaseGameManager::SetTargetFramerate));
    SetTargetFramerate();
    engine::Tweens::SetCapacity(500, 500);
    game::GameData* data = gameData();
    if (data) data->gameInstance = std::make_shared<game::GameData::GameInstance>();
    WatchEditor::Init();
    TweakEditor::Init();
    if (data && data->tweakProfile) data->tweakProfile->Init();
    if (data) {
        DebugPopulate* debugPage = nullptr;
        if (data->TryGetManager(debugPage, false)) debugPage->Init();
    }
    // Gives RetryLevel a level to return to even before the first StartLevel.
    _previousLevelNumber = data ? Value(data->levelNumber) : 0;
    // Recording the starting size keeps CheckResolution from announcing a change on the first
    // frame.
    _screenResolution = engine::Vector2(static_cast<float>(engine::Screen::width()),
                                        static_cast<float>(engine::Screen::height()));
    // Drawn only when no seed is stored, so later runs keep the same one until PlayerPrefs are
    // cleared.
    if (!PlayerPrefs::HasKey(ShuffleSeedKey)) PlayerPrefs::SetInt(ShuffleSeedKey, engine::Random::Range(0, 1000000));
}

void BaseGameManager::OnFirstFrame() {
    game::GameData* data = gameData();
    if (data && data->levels) {
        const SceneReference& main = data->levels->mainScene;
        // Acts only when the main scene is loaded but another scene is active.
        if (engine::SceneManager::GetActiveScene().path() != main.ScenePath() &&
            engine::SceneManager::GetSceneByName(main.SceneName()).isLoaded())
            engine::SceneManager::SetActiveScene(engine::SceneManager::GetSceneByPath(main.ScenePath()));
    }
    // While the Splash scene is loaded, onGameStart is not raised from here.
    if (!engine::SceneManager::GetSceneByName("Splash").isLoaded() && data) Dispatch(data->onGameStart);
    if (data && Value(data->gameState) == GameState::Menu) MainMenu(MainMenuType::Startup);
    // With no UI canvas found, the level starts at once instead of waiting in a menu.
    if (engine::FindObjectsOfType<UICanvas>(false).empty()) StartLevel();
    _gameStarted = true;
}

// Enters the menu state, then may go straight on into the level. Home runs even when the menu is
// skipped, so onMainMenu listeners such as ColorsManager's zone check still run.
void BaseGameManager::MainMenu(MainMenuType mainMenuType) {
    Home();
    game::GameData* data = gameData();
    if (!data) return;
    bool skip = false;
    switch (mainMenuType) {
        case MainMenuType::Default: skip = data->skipMainMenuAfterStartup; break;
        case MainMenuType::Startup: skip = data->skipMainMenuOnStartup; break;
        case MainMenuType::Retry: skip = data->skipMainMenuOnRetry; break;
    }
    const SceneReference current = Value(data->levelCurrentScene);
    const auto& levels = data->skipMainMenuLevels;
    // A listed level skips the menu whatever the menu type's own flag says.
    if (std::find(levels.begin(), levels.end(), current) != levels.end()) skip = true;
    if (skip) {
        StartLevel();
        UIView::Show(gameView);
    }
}

// Callers that change the level number do so before this, because both SetLoopCount and the
// onMainMenu listeners read it.
void BaseGameManager::Home() {
    game::GameData* data = gameData();
    if (data) {
        Set(data->gameState, GameState::Menu);
        Set(data->levelState, LevelState::Startup);
        Set(data->levelDuration, 0.0f);
    }
    _levelDuration = 0;
    SetLoopCount();
    if (data) Dispatch(data->onMainMenu);
    UIView::Show(mainView);
}

// RefreshGameData is empty here; an override runs before the level clock and the resolution check
// of the same frame.
void BaseGameManager::OnFrame() {
    if (!TavikUtilities::OnApplicationUpdate().IsEmpty()) TavikUtilities::OnApplicationUpdate().Invoke();
    RefreshGameData();
    LevelDuration();
    CheckResolution();
}

// Collects unscaled frame time while playing and publishes it in portions of at least one second,
// so the variable is not written every frame. Frames of 0.4 s add up to 1.2 on the third, and the
// whole 1.2 is added, not just 1.
void BaseGameManager::LevelDuration() {
    game::GameData* data = gameData();
    if (!data || !data->IsPlaying()) return;
    const float frame = engine::Time::unscaledDeltaTime();
    // Drops long editor frames, such as a pause at a breakpoint, from the level's time.
    if (engine::Application::isEditor() && frame > 0.1f) return;
    _levelDuration += frame;
    if (_levelDuration >= 1) {
        Set(data->levelDuration, Value(data->levelDuration) + _levelDuration);
        _levelDuration = 0;
    }
}

void BaseGameManager::CheckResolution() {
    const engine::Vector2 size(static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height()));
    if (size.x == _screenResolution.x && size.y == _screenResolution.y) return;
    _screenResolution = size;
    if (game::GameData* data = gameData()) Dispatch(data->onResolutionChange);
}

// Order matters: the state is reset first, the previous level is settled before the current one is
// registered, and onLevelStart comes last so its listeners see a level in play.
void BaseGameManager::StartLevel() {
    ResetLevelData();
    if (PlayerPrefs::HasKey(PreviousLevelCompletionKey)) {
        const std::string previous = PlayerPrefs::GetString(PreviousLevelCompletionKey, {});
        // A missing entry also reads as 0, so a finished level is marked 2 and announced once;
        // when it is already 2, nothing happens.
        if (PlayerPrefs::GetInt(previous, 0) == 0) {
            PlayerPrefs::SetInt(previous, 2);
            OnLevelCompletion.Invoke(previous, 2);
        }
    }
    const std::string sceneName = CurrentLevelSceneName();
    // Only a scene without an entry gets 0, so replaying a completed level keeps its 2.
    if (!sceneName.empty() && !PlayerPrefs::HasKey(sceneName)) {
        PlayerPrefs::SetInt(sceneName, 0);
        OnLevelCompletion.Invoke(sceneName, 0);
    }
    game::GameData* data = gameData();
    if (!data) return;
    // LevelComplete and SkipLevel raise the level number, so RetryLevel needs the number this
    // level started with.
    _previousLevelNumber = Value(data->levelNumber);
    Dispatch(data->onLevelStart);
}

// Reopens the level for a new outcome. RetryLevel calls it before MainMenu, whose Home then
// replaces the playing state set here with the menu state.
void BaseGameManager::ResetLevelData() {
    game::GameData* data = gameData();
    if (data) {
        Set(data->levelDuration, 0.0f);
        Set(data->levelProgression, 0.0f);
        // Cleared so that LevelComplete can fall back to the player when nothing has named a
        // winner in this level.
        data->winner.Reset();
    }
    _levelDuration = 0;
    _levelCompletion = false;
    _levelEnded = false;
    if (data) {
        Set(data->levelState, LevelState::Ongoing);
        Set(data->gameState, GameState::Playing);
    }
    SetLoopCount();
}

// The completion mark is set before LevelEnd runs, so that a listener of the end events that
// calls LevelFail or LevelComplete only reaches LevelEnd and cannot record a second outcome.
void BaseGameManager::LevelFail(bool endLevel) {
    if (_levelCompletion) {
        LevelEnd();
        return;
    }
    _levelCompletion = true;
    game::GameData* data = gameData();
    if (data && data->gameInstance) {
        data->gameInstance->isLevelWon = false;
        data->gameInstance->consecutiveFailCount += 1;
    }
    if (data) {
        Set(data->levelState, LevelState::Ending);
        Set(data->failCount, Value(data->failCount) + 1);
    }
    // With endLevel false the outcome is recorded but not announced; a later LevelFail,
    // LevelComplete or LevelEnd call finishes the level.
    if (endLevel) LevelEnd();
}

void BaseGameManager::LevelComplete(bool endLevel) {
    if (_levelCompletion) {
        LevelEnd();
        return;
    }
    _levelCompletion = true;
    game::GameData* data = gameData();
    if (data && data->gameInstance) {
        data->gameInstance->isLevelWon = true;
        data->gameInstance->consecutiveFailCount = 0;
    }
    if (data) {
        Set(data->levelState, LevelState::Ending);
        Set(data->winCount, Value(data->winCount) + 1);
        // Through the handles: the character type is not needed to test for none.
        if (!engine::Object::Resolve(data->winner.handle()) && engine::Object::Resolve(data->player.handle()))
            data->winner = data->player;
    }
    // With endLevel true the end events run before the level number rises: on level 4 their
    // listeners still read 4, and it becomes 5 afterwards.
    if (endLevel) LevelEnd();
    if (!data) return;
    const std::string sceneName = CurrentLevelSceneName();
    if (!sceneName.empty()) PlayerPrefs::SetString(PreviousLevelCompletionKey, sceneName);
    Set(data->levelNumber, Value(data->levelNumber) + 1);
}

void BaseGameManager::LevelEnd() {
    if (_levelEnded) return;
    // Set before any event is raised, so a listener that ends the level again returns at the check
    // above.
    _levelEnded = true;
    game::GameData* data = gameData();
    if (!data) return;
    Set(data->levelState, LevelState::Finished);
    Set(data->gameState, GameState::Menu);
    // Without a per-match record the level counts as failed.
    if (data->gameInstance && data->gameInstance->isLevelWon) {
        UIView::Show(victoryView);
        Dispatch(data->onLevelComplete);
    } else {
        UIView::Show(failView);
        Dispatch(data->onLevelFail);
    }
    Dispatch(data->onLevelEnd);
}

// The number is restored first because ResetLevelData and Home both derive the loop count from it.
// A win on level 4 has moved it to 5; retrying puts it back to 4.
void BaseGameManager::RetryLevel() {
    if (game::GameData* data = gameData()) Set(data->levelNumber, _previousLevelNumber);
    ResetLevelData();
    MainMenu(MainMenuType::Retry);
}

// Stores the scene as LevelComplete does, so the next StartLevel marks a skipped level as
// completed too, but winCount stays unchanged.
void BaseGameManager::SkipLevel() {
    game::GameData* data = gameData();
    if (data && data->gameInstance) data->gameInstance->consecutiveFailCount = 0;
    const std::string sceneName = CurrentLevelSceneName();
    if (!sceneName.empty()) PlayerPrefs::SetString(PreviousLevelCompletionKey, sceneName);
    if (data) Set(data->levelNumber, Value(data->levelNumber) + 1);
    MainMenu(MainMenuType::Default);
}

void BaseGameManager::SetLoopCount() {
    game::GameData* data = gameData();
    if (!data || !data->levels || data->levels->loopingLevels.empty()) return;
    LevelList& levels = *data->levels;
    // Integer division counts finished passes through the list: with 5 looping levels, numbers 1
    // to 5 give 0 and 6 gives 1. The empty check above prevents a division by zero.
    levels.loopCount = (Value(data->levelNumber) - 1) / static_cast<int>(levels.loopingLevels.size());
    Set(data->levelsLoopCount, levels.loopCount);
}

void BaseGameManager::SetTargetFramerate() {
    game::GameData* data = gameData();
    // Zero, which is also the result without game data, leaves the present frame rate alone and
    // logs a warning.
    const int target = data ? Value(data->targetFrameRate) : 0;
    if (target != 0) {
        engine::Application::set_targetFrameRate(target);
    } else {
        engine::Log::Warning("gameData.targetFrameRate.value is not valid!", this);
    }
}

void BaseGameManager::ResetData() {
    PlayerPrefs::DeleteAll();
    std::vector<engine::Ref<TavikAsset>> assets;
    // Events are left out, so the Dispatch in the loop below does not fire them.
    for (TavikAsset* asset : TavikUtilities::FindUnloadedObjectsOfType<TavikAsset>())
        if (!dynamic_cast<TavikEvent*>(asset)) assets.emplace_back(asset);
    for (const engine::Ref<TavikAsset>& ref : assets) {
        // The reference is resolved again before each step, since the step before may have led to
        // the asset's destruction.
        if (TavikAsset* asset = ref.Get()) asset->ResetRuntimeToDefault();
        if (TavikAsset* asset = ref.Get()) asset->Load();
        if (TavikAsset* asset = ref.Get()) asset->Dispatch();
    }
    if (game::GameData* data = gameData()) Dispatch(data->onResetData);
    MainMenu(MainMenuType::Default);
}

void BaseGameManager::OnDestroyed() {
    // A new record instead of null keeps gameInstance usable after the manager is gone, while the
    // old match's lists are let go.
    if (game::GameData* data = gameData()) data->gameInstance = std::make_shared<game::GameData::GameInstance>();
}

}  // namespace game
