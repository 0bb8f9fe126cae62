#include "engine/core/SceneManager.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"

#include <algorithm>

namespace engine {

// ---------------------------------------------------------------- Scene

bool Scene::IsValid() const { return World::Get().FindScene(_id) != nullptr; }

bool Scene::isLoaded() const {
    const auto* scene = World::Get().FindScene(_id);
    return scene && scene->loaded;
}

std::string Scene::name() const {
    const auto* scene = World::Get().FindScene(_id);
    return scene ? scene->name : std::string();
}

std::string Scene::path() const {
    const auto* scene = World::Get().FindScene(_id);
    return scene ? scene->path : std::string();
}

int Scene::rootCount() const {
    const auto* scene = World::Get().FindScene(_id);
    return scene ? static_cast<int>(scene->roots.size()) : 0;
}

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    const auto* scene = World::Get().FindScene(_id);
    return scene ? scene->roots.items() : std::vector<GameObject*>{};
}

// ---------------------------------------------------------------- SceneManager

void SceneManager::RegisterScene(const std::string& path, Builder builder) {
    World::Get().builders[path] = std::move(builder);
}

bool SceneManager::IsSceneRegistered(const std::string& path) { return World::Get().builders.count(path) != 0; }

void SceneManager::ClearRegisteredScenesForTests() { World::Get().builders.clear(); }

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& path, LoadSceneMode mode) {
    auto operation = std::make_shared<AsyncOperation>();
    if (!IsSceneRegistered(path)) {
        Log::Error("Scene '" + path + "' couldn't be loaded because it is not registered");
        operation->Complete(false);
        return operation;
    }
    World::Get().pendingLoads.push_back({path, mode, operation, false});
    return operation;
}

Scene SceneManager::LoadScene(const std::string& path, LoadSceneMode mode) { return World::Get().BuildScene(path, mode); }

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(Scene scene) {
    auto operation = std::make_shared<AsyncOperation>();
    World& world = World::Get();
    bool open = std::find(world.openScenes.begin(), world.openScenes.end(), scene.handle()) != world.openScenes.end();
    if (!open) {
        Log::Warning("Unloading a scene that is not loaded");
        operation->Complete(false);
        return operation;
    }
    world.pendingUnloads.push_back({scene.handle(), operation});
    return operation;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(const std::string& pathOrName) {
    Scene scene = GetSceneByPath(pathOrName);
    if (!scene.IsValid()) scene = GetSceneByName(pathOrName);
    return UnloadSceneAsync(scene);
}

Scene SceneManager::GetActiveScene() { return Scene(World::Get().activeScene); }

bool SceneManager::SetActiveScene(Scene scene) {
    World& world = World::Get();
    auto* data = world.FindScene(scene.handle());
    if (!data || !data->loaded || scene.handle() == world.dontDestroyScene) return false;
    Scene previous(world.activeScene);
    world.activeScene = scene.handle();
    if (!(previous == scene)) activeSceneChanged().Invoke(previous, scene);
    return true;
}

Scene SceneManager::GetSceneByName(const std::string& name) {
    for (uint32_t id : World::Get().openScenes)
        if (World::Get().FindScene(id)->name == name) return Scene(id);
    return Scene();
}

Scene SceneManager::GetSceneByPath(const std::string& path) {
    for (uint32_t id : World::Get().openScenes)
        if (World::Get().FindScene(id)->path == path) return Scene(id);
    return Scene();
}

Scene SceneManager::GetSceneAt(int index) {
    auto& open = World::Get().openScenes;
    if (index < 0 || index >= static_cast<int>(open.size())) return Scene();
    return Scene(open[static_cast<size_t>(index)]);
}

int SceneManager::sceneCount() { return static_cast<int>(World::Get().openScenes.size()); }

std::vector<Scene> SceneManager::GetOpenScenes() {
    std::vector<Scene> scenes;
    for (uint32_t id : World::Get().openScenes) scenes.emplace_back(id);
    return scenes;
}

void SceneManager::MoveGameObjectToScene(GameObject* object, Scene scene) {
    World& world = World::Get();
    auto* target = world.FindScene(scene.handle());
    if (!object || !target) return;
    if (object->transform()->parent()) {
        Log::Warning("Only root objects can be moved to another scene", object);
        return;
    }
    if (auto* current = world.FindScene(object->sceneId())) current->roots.erase(object);
    world.ActivationChanged();
    bool wasActive = object->activeInHierarchy();
    std::vector<GameObject*> stack{object};
    while (!stack.empty()) {
        GameObject* go = stack.back();
        stack.pop_back();
        go->_sceneId = scene.handle();
        for (Transform* child : go->transform()->children()) stack.push_back(child->gameObject());
    }
    target->roots.push_back(object);
    if (!wasActive && object->activeInHierarchy()) world.Activate(object);
}

Scene SceneManager::DontDestroyOnLoadScene() { return Scene(World::Get().dontDestroyScene); }

Event<Scene, LoadSceneMode>& SceneManager::sceneLoaded() {
    static Event<Scene, LoadSceneMode> event;
    return event;
}

Event<Scene>& SceneManager::sceneUnloaded() {
    static Event<Scene> event;
    return event;
}

Event<Scene, Scene>& SceneManager::activeSceneChanged() {
    static Event<Scene, Scene> event;
    return event;
}

}  // namespace engine
