#pragma once

#include "engine/core/AsyncOperation.h"
#include "engine/core/Event.h"
#include "engine/core/Scene.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {

class GameObject;

enum class LoadSceneMode { Single, Additive };

// Scenes are builders registered by path; loading runs the builder into a new scene.
class SceneManager {
public:
    using Builder = std::function<void(Scene scene)>;

    static void RegisterScene(const std::string& path, Builder builder);
    static bool IsSceneRegistered(const std::string& path);
    static void ClearRegisteredScenesForTests();

    // Unknown paths log an error and give an operation that completes as failed.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& path,
                                                          LoadSceneMode mode = LoadSceneMode::Single);
    // Builds the scene at once (start-up, tests).
    static Scene LoadScene(const std::string& path, LoadSceneMode mode = LoadSceneMode::Single);
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(Scene scene);
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(const std::string& pathOrName);

    static Scene GetActiveScene();
    static bool SetActiveScene(Scene scene);
    static Scene GetSceneByName(const std::string& name);
    static Scene GetSceneByPath(const std::string& path);
    static Scene GetSceneAt(int index);
    // Open scenes, not counting the one that holds objects surviving loads.
    static int sceneCount();
    static std::vector<Scene> GetOpenScenes();
    static void MoveGameObjectToScene(GameObject* object, Scene scene);
    // The scene that holds objects marked to survive loads.
    static Scene DontDestroyOnLoadScene();

    // Raised after a scene finished loading and its objects were created.
    static Event<Scene, LoadSceneMode>& sceneLoaded();
    static Event<Scene>& sceneUnloaded();
    static Event<Scene, Scene>& activeSceneChanged();
};

}  // namespace engine
