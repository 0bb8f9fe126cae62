// Scene creation, building and unloading.
#include "engine/core/World.h"

#include "engine/core/Log.h"
#include "engine/core/Routine.h"

#include <algorithm>
#include <unordered_map>

namespace engine {

// Id 0 stands for no scene. The pointer leads into _scenes, so look the id up again after anything
// that may add or remove scenes.
World::SceneData* World::FindScene(uint32_t id) {
    if (id == 0) return nullptr;
    for (auto& s : _scenes)
        if (s.id == id) return &s;
    return nullptr;
}

const World::SceneData* World::FindScene(uint32_t id) const {
    return const_cast<World*>(this)->FindScene(id);
}

uint32_t World::CreateScene(const std::string& path) {
    SceneData data;
    data.id = _nextSceneId++;
    data.path = path;
    // The path "a/b" gives the name "b"; a path without a slash is its own name.
    auto slash = path.find_last_of('/');
    data.name = slash == std::string::npos ? path : path.substr(slash + 1);
    _scenes.push_back(std::move(data));
    return _scenes.back().id;
}

void World::UnloadScene(uint32_t id) {
    SceneData* scene = FindScene(id);
    if (!scene) return;
    scene->loaded = false;
    // Callbacks below may destroy objects or change the scene's list, so the loops walk their own
    // copy of it and test each Ref before use.
    std::vector<Ref<GameObject>> roots(scene->roots.begin(), scene->roots.end());
    // Disable everything first so OnDestroyed never sees a half-enabled scene.
    for (auto& root : roots) {
        if (!root) continue;
        std::vector<Behaviour*> behaviours;
        CollectBehaviours(root.Get(), behaviours, false);
        SwitchOff(std::vector<Ref<Behaviour>>(behaviours.begin(), behaviours.end()), false);
    }
    for (auto& root : roots)
        if (root) DestroyObjectNow(root.Get());
    // Objects created into the scene during the callbacks go with it.
    if ((scene = FindScene(id))) {
        std::vector<Ref<GameObject>> late(scene->roots.begin(), scene->roots.end());
        for (auto& root : late)
            if (root) DestroyObjectNow(root.Get());
    }
    std::erase_if(_scenes, [id](const SceneData& s) { return s.id == id; });
    std::erase(openScenes, id);
    // With 3 and 5 open, closing the active 3 makes 5 active; closing the last one leaves 0.
    if (activeScene == id) activeScene = openScenes.empty() ? 0 : openScenes.front();
    SceneManager::sceneUnloaded().Invoke(Scene(id));
}

void World::CreateSceneObjects(uint32_t sceneId) {
    SceneData* scene = FindScene(sceneId);
    if (!scene) return;
    std::vector<Behaviour*> behaviours;
    // Gathers from all roots before the first callback, so that callbacks cannot disturb the walk
    // over the roots.
    for (GameObject* root : scene->roots) CollectBehaviours(root, behaviours, true);
    CreateAndEnable(behaviours);
}

Scene World::BuildScene(const std::string& path, LoadSceneMode mode) {
    auto builder = builders.find(path);
    if (builder == builders.end()) {
        Log::Error("Scene '" + path + "' couldn't be loaded because it is not registered");
        return Scene();
    }
    if (mode == LoadSceneMode::Single) {
        // UnloadScene erases from openScenes, so the loop needs a copy.
        std::vector<uint32_t> open = openScenes;
        for (uint32_t id : open) UnloadScene(id);
    }
    uint32_t previousActive = activeScene;
    uint32_t id = CreateScene(path);
    // Active during the build, so that objects instantiated without a parent land in this scene.
    activeScene = id;
    ++suppressCreation;
    SceneManager::Builder build = builder->second;  // the builder may register scenes
    build(Scene(id));
    --suppressCreation;
    FindScene(id)->loaded = true;
    openScenes.push_back(id);
    // An additive load hands the active role back, if the earlier scene still exists, before the
    // new objects are created and enabled.
    if (mode == LoadSceneMode::Additive && FindScene(previousActive)) activeScene = previousActive;
    CreateSceneObjects(id);
    if (activeScene != previousActive) SceneManager::activeSceneChanged().Invoke(Scene(previousActive), Scene(activeScene));
    SceneManager::sceneLoaded().Invoke(Scene(id), mode);
    return Scene(id);
}

void World::ProcessSceneOperations() {
    // Unloads requested this frame finish now.
    std::vector<PendingUnload> unloads;
    // Swapped out first, so an unload requested by a callback waits for the next call.
    unloads.swap(pendingUnloads);
    for (auto& unload : unloads) {
        UnloadScene(unload.sceneId);
        unload.operation->Complete();
    }
    // Loads finish in request order; one still waiting for activation holds the ones behind it.
    while (!pendingLoads.empty()) {
        PendingLoad& load = pendingLoads.front();
        // A load takes at least two calls. With A and B queued and both allowed to activate, the
        // first call puts A at 0.9, the second builds A and puts B at 0.9, the third builds B.
        if (!load.started) {
            load.started = true;
            load.operation->progress = 0.9f;
            break;
        }
        if (!load.operation->allowSceneActivation) break;
        // Taken off the queue before the build, whose callbacks may queue further loads and so
        // invalidate the reference.
        PendingLoad current = std::move(load);
        pendingLoads.erase(pendingLoads.begin());
        Scene scene = BuildScene(current.path, current.mode);
        current.operation->Complete(scene.IsValid());
    }
}

}  // namespace engine
