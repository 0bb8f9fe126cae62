#pragma once

#include "core/SceneReference.h"
#include "core/TavikBehavior.h"

#include "engine/core/AsyncOperation.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace game {

class BaseGameData;

// Maps the game data's level number to a level scene of the level list, loads it additively with
// the environment of its zone, unloads what it replaces, and reports through the game data when a
// level starts and finishes loading. Loads are static routines on the global routine host, so
// they outlive screens and scenes; the game data's isLoadingLevel is their lock. Classification
// is by path: "Levels/Looping", "Levels/Onboarding", "Levels/Environment".
class LevelManager : public TavikBehavior {
public:
    using Callback = std::function<void()>;

    // The level scene whose load was last started; none at first.
    static inline std::optional<SceneReference> currentScene;
    // Read by the boot screen for its progress bar; none while a level load has not started them.
    static inline std::shared_ptr<engine::AsyncOperation> currentLevelLoading;
    static inline std::shared_ptr<engine::AsyncOperation> currentEnvironmentLoading;

    LevelManager() = default;
    LevelManager(const LevelManager& other) = default;

    // The global game data (hides the component's own accessor: every operation here is static).
    static BaseGameData* gameData();

    static void LoadLevel(int levelNumber, Callback callback = nullptr, float delay = 0);
    static void LoadLevel(const std::optional<SceneReference>& sceneReference, Callback callback = nullptr,
                          float delay = 0);
    static void ReloadLevel(Callback callback = nullptr, float delay = 0);
    static void NextLevel(Callback callback = nullptr);
    static void PreviousLevel(Callback callback = nullptr);
    // Not blocked by a level load.
    static void LoadEnvironment(const std::optional<SceneReference>& sceneReference, Callback callback = nullptr,
                                float delay = 0);
    static void UnloadAllLevels(const std::string& exceptionSceneName = {});
    static void ShuffleLevels();

    static std::optional<SceneReference> GetScene(int levelNumber);
    static std::vector<SceneReference> GetLevels();
    static std::vector<SceneReference> GetAllLevels();
    static std::vector<SceneReference> GetEnvironments();
    static std::optional<SceneReference> GetSceneReference(engine::Scene scene);
    static int GetLevelNumber(engine::Scene scene);
    static bool IsSceneLoaded(const SceneReference& sceneReference);
    static bool IsLevelScene(const std::string& path);
    static bool IsLoopingScene(const std::string& path);
    static bool IsOnboardingScene(const std::string& path);
    static bool IsEnvironmentScene(const std::string& path);
    static bool IsLevelScene(engine::Scene scene) { return IsLevelScene(scene.path()); }
    static bool IsLevelScene(const SceneReference& reference) { return IsLevelScene(reference.ScenePath()); }
    static bool IsLoopingScene(const SceneReference& reference) { return IsLoopingScene(reference.ScenePath()); }
    static bool IsOnboardingScene(const SceneReference& reference) { return IsOnboardingScene(reference.ScenePath()); }
    static bool IsEnvironmentScene(const SceneReference& reference) { return IsEnvironmentScene(reference.ScenePath()); }
    static bool IsLevelFromOtherList(engine::Scene scene);

    static engine::Routine LoadLevelRoutine(SceneReference sceneReference, Callback callback = nullptr, float delay = 0);
    static engine::Routine LoadEnvironmentRoutine(SceneReference sceneReference, Callback callback = nullptr,
                                                  float delay = 0);
    static engine::Routine LoadNextEnvironment();
    static engine::Routine UnloadSceneRoutine(SceneReference sceneReference, Callback callback = nullptr);
    static engine::Routine UnloadSceneRoutine(engine::Scene scene, Callback callback = nullptr);

    // Releases the lock, dispatches onLevelLoaded and hides the view "Loading".
    static void OnLevelLoaded();
    static void OnMainMenu();
    // Authoring-tool start; nothing in a player.
    static void GetLoadedLevel();
    static void SetSceneLevelsList(engine::Scene scene);

    void OnCreate() override;
    // Binds to the main menu after the game manager's first frame, so the start-up menu does not
    // ask for a second load.
    void OnFirstFrame() override;
    void OnDestroyed() override;

    static void ResetForTests();

private:
    static bool IsLoadingLevel();
};

}  // namespace game
