/*
 * Runs the start of the game as one coroutine, started by OnFirstFrame, so its steps keep their
 * order across frames. LoadingRoutine stores the progress in _loadingProgress and then calls
 * UpdateBar, which turns that number into a bar width. The free predicates are polled by the
 * waits, while WillLoadLevel helps decide beforehand whether the wait for a level load is entered
 * at all. Game data is fetched anew after the waits instead of being kept across them.
 */
#include "ui/Splash.h"

#include "core/GameData.h"
#include "core/LevelList.h"
#include "core/LevelManager.h"
#include "core/RemoteVariablesManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"
#include "engine/core/SceneManager.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace game {
namespace {

bool HasLoadedRemoteVariables() {
    game::GameData* data = game::GameData::Instance();
    return data && TavikBool::ValueOf(data->hasLoadedRemoteVariables);
}

// A manager destroyed before it finished never sets the loaded flag: the wait ends with it.
bool RemoteVariablesPending() {
    return !HasLoadedRemoteVariables() && !engine::FindObjectsOfType<RemoteVariablesManager>(true).empty();
}

bool LevelLoadBegun() { return LevelManager::currentLevelLoading || LevelManager::currentEnvironmentLoading; }

}  // namespace

void Splash::OnFirstFrame() { StartRoutine(LoadingRoutine()); }

// One non-empty source is enough. Missing game data or level lists give false, which keeps
// LoadingRoutine from waiting for a level load that has nothing to start it.
bool Splash::WillLoadLevel() const {
    game::GameData* data = gameData();
    LevelList* levels = data ? data->levels.Get() : nullptr;
    if (!levels) return false;
    return !levels->loopingLevels.empty() || !levels->onboardingLevels.empty() || !levels->environmentScenes.empty() ||
           !levels->forcedEnvironment.ScenePath().empty();
}

void Splash::UpdateBar(float duration) {
    engine::Image* bar = progressBar.Get();
    engine::RectTransform* barRect = bar ? bar->rectTransform() : nullptr;
    if (!barRect) return;
    // The loading loops call this every frame with a 0.1 second tween, so the previous one has to
    // go before another starts on the same size.
    engine::Tweens::Kill(barRect, false);
    engine::Image* background = progressBackground.Get();
    const float full = background && background->rectTransform() ? background->rectTransform()->rect().width : 0;
    // With a background 400 wide, progress 0.1 gives 40 and is raised to the minimum of 50, while
    // 0.5 gives 200.
    const float width = std::max(_minimumWidth, full * _loadingProgress);
    const engine::Vector2 target(width, barRect->sizeDelta().y);
    if (duration <= 0) {
        barRect->set_sizeDelta(target);
        return;
    }
    engine::Tweens::ToProperty(barRect, &engine::RectTransform::sizeDelta, &engine::RectTransform::set_sizeDelta, target,
                               duration)
        .SetUpdate(true);
}

engine::Routine Splash::LoadingRoutine() {
    _canvasGroup = engine::Ref<engine::CanvasGroup>(gameObject()->GetComponent<engine::CanvasGroup>());
    if (engine::Image* bar = progressBar.Get(); bar && bar->rectTransform()) {
        engine::RectTransform* rect = bar->rectTransform();
        // The first tween below grows from this zero width; only the height is kept.
        rect->set_sizeDelta(engine::Vector2(0, rect->sizeDelta().y));
    }
    _loadingProgress = 0.1f;
    UpdateBar(1);

    if (!engine::FindObjectsOfType<RemoteVariablesManager>(true).empty())
        co_await engine::While([] { return RemoteVariablesPending(); });

    game::GameData* data = gameData();
    const std::string mainPath = data && data->levels ? data->levels->mainScene.ScenePath() : std::string();
    const std::shared_ptr<engine::AsyncOperation> mainLoad =
        engine::SceneManager::LoadSceneAsync(mainPath, engine::LoadSceneMode::Additive);
    while (!mainLoad->isDone) {
        // With the factor at 0.5, a half-loaded main scene shows as 0.25.
        _loadingProgress = mainLoad->progress * _mainSceneLoadingFactor;
        UpdateBar(0.1f);
        co_await engine::EndOfFrame();
    }
    engine::SceneManager::SetActiveScene(engine::SceneManager::GetSceneByPath(mainPath));

    data = gameData();
    LevelManager* levelManager = nullptr;
    if (data && data->TryGetManager(levelManager)) {
        if (WillLoadLevel() && TavikBool::ValueOf(data->isLoadingLevel))
            co_await engine::Until([] { return LevelLoadBegun(); });
        // These copies of the shared pointers keep the operations readable even if LevelManager
        // resets its own. An empty list skips the loop, and with it a division by zero.
        std::vector<std::shared_ptr<engine::AsyncOperation>> watched;
        if (LevelManager::currentEnvironmentLoading) watched.push_back(LevelManager::currentEnvironmentLoading);
        if (LevelManager::currentLevelLoading) watched.push_back(LevelManager::currentLevelLoading);
        while (_loadingProgress < 1 && !watched.empty()) {
            float sum = 0;
            for (const auto& load : watched) sum += load->progress;
            _loadingProgress = _mainSceneLoadingFactor + sum / static_cast<float>(watched.size());
            UpdateBar(0.1f);
            co_await engine::EndOfFrame();
        }
    }

    _loadingProgress = 1;
    // Zero duration sets the final width at once, as the scene holding the bar is about to be
    // unloaded.
    UpdateBar(0);
    if (engine::CanvasGroup* group = _canvasGroup.Get()) {
        group->interactable = false;
        group->blocksRaycasts = false;
    }
    if ((data = gameData()) && data->onGameStart) data->onGameStart->Dispatch();
    // This comes last because it takes away the scene this object belongs to.
    engine::SceneManager::UnloadSceneAsync(gameObject()->scene());
}

}  // namespace game
