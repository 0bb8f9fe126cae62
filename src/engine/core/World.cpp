#include "engine/core/World.h"

#include "engine/core/Lifetime.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <cassert>
#include <unordered_map>

namespace engine {
namespace {

void SubtreePostOrder(GameObject* root, std::vector<GameObject*>& out) {
    for (Transform* child : root->transform()->children()) SubtreePostOrder(child->gameObject(), out);
    out.push_back(root);
}

}  // namespace

World& World::Get() {
    // Never destroyed: objects still alive at exit must not call back into a dead world.
    static World* world = new World();
    return *world;
}

// ---------------------------------------------------------------- objects

GameObject* World::CreateObject(std::string name, bool detached) {
    auto owned = std::make_unique<GameObject>(std::move(name));
    GameObject* object = owned.get();
    _objects.emplace(object, std::move(owned));
    if (!detached) {
        if (!FindScene(activeScene)) {
            activeScene = CreateScene("");
            FindScene(activeScene)->loaded = true;
            openScenes.push_back(activeScene);
        }
        object->_sceneId = activeScene;
        FindScene(activeScene)->roots.push_back(object);
    }
    return object;
}

std::vector<GameObject*> World::AllObjects(bool includeDetached) const {
    std::vector<GameObject*> out;
    auto visit = [&out](auto& self, GameObject* go) -> void {
        out.push_back(go);
        for (Transform* child : go->transform()->children()) self(self, child->gameObject());
    };
    std::vector<uint32_t> scenes = openScenes;
    if (dontDestroyScene) scenes.push_back(dontDestroyScene);
    for (uint32_t id : scenes)
        if (const SceneData* scene = FindScene(id))
            for (GameObject* root : scene->roots) visit(visit, root);
    if (includeDetached)
        for (auto& [ptr, owned] : _objects)
            if (ptr->_sceneId == 0 && !ptr->transform()->parent()) visit(visit, ptr);
    return out;
}

void World::OnComponentAttached(GameObject* owner, Component* component) {
    auto* behaviour = dynamic_cast<Behaviour*>(component);
    if (!behaviour) return;
    behaviour->_sequence = _nextSequence++;
    if (suppressCreation == 0 && owner->activeInHierarchy()) {
        std::vector<Behaviour*> one{behaviour};
        CreateAndEnable(one);
    }
}

void World::RegisterBehaviour(Behaviour* behaviour) {
    behaviour->_listIndex = -1;
    _pendingBehaviours.push_back(behaviour);
}

void World::UnregisterBehaviour(Behaviour* behaviour) {
    if (behaviour->_listIndex >= 0 && behaviour->_listIndex < static_cast<int>(_behaviours.size()) &&
        _behaviours[behaviour->_listIndex] == behaviour) {
        _behaviours[behaviour->_listIndex] = nullptr;
        _behavioursDirty = true;
    } else {
        std::replace(_pendingBehaviours.begin(), _pendingBehaviours.end(), behaviour, static_cast<Behaviour*>(nullptr));
    }
    behaviour->_listIndex = -1;
}

void World::MergePendingBehaviours() {
    std::erase(_pendingBehaviours, nullptr);
    if (_pendingBehaviours.empty() && !_behavioursDirty) return;
    if (_behavioursDirty) std::erase(_behaviours, nullptr);
    auto key = [](const Behaviour* b) { return std::pair(b->ExecutionOrder(), b->_sequence); };
    std::sort(_pendingBehaviours.begin(), _pendingBehaviours.end(),
              [&](const Behaviour* a, const Behaviour* b) { return key(a) < key(b); });
    std::vector<Behaviour*> merged;
    merged.reserve(_behaviours.size() + _pendingBehaviours.size());
    std::merge(_behaviours.begin(), _behaviours.end(), _pendingBehaviours.begin(), _pendingBehaviours.end(),
               std::back_inserter(merged), [&](const Behaviour* a, const Behaviour* b) { return key(a) < key(b); });
    _behaviours.swap(merged);
    _pendingBehaviours.clear();
    for (size_t i = 0; i < _behaviours.size(); ++i) _behaviours[i]->_listIndex = static_cast<int>(i);
    _behavioursDirty = false;
}

void World::CollectBehaviours(GameObject* root, std::vector<Behaviour*>& out, bool activeOnly) const {
    if (activeOnly && !root->activeSelf()) return;
    for (auto& c : root->components())
        if (auto* b = dynamic_cast<Behaviour*>(c.get())) out.push_back(b);
    for (Transform* child : root->transform()->children()) CollectBehaviours(child->gameObject(), out, activeOnly);
}

void World::CreateAndEnable(std::vector<Behaviour*>& behaviours) {
    auto key = [](const Behaviour* b) { return std::pair(b->ExecutionOrder(), b->_sequence); };
    std::stable_sort(behaviours.begin(), behaviours.end(),
                     [&](const Behaviour* a, const Behaviour* b) { return key(a) < key(b); });
    std::vector<Ref<Behaviour>> refs(behaviours.begin(), behaviours.end());
    for (auto& ref : refs) {
        Behaviour* b = ref.Get();
        if (!b || b->IsDestroyRequested() || !b->gameObject()->activeInHierarchy()) continue;
        if (!b->_created) {
            b->_created = true;
            RegisterBehaviour(b);
            b->OnCreate();
            b = ref.Get();  // OnCreate may destroy it
            if (!b) continue;
        }
        if (b->_enabled && !b->_enabledCalled && b->gameObject()->activeInHierarchy()) {
            b->_enabledCalled = true;
            if (!b->_firstFrameDone && !b->_firstFramePending) {
                b->_firstFramePending = true;
                _firstFrameQueue.emplace_back(b);
            }
            b->OnEnabled();
        }
    }
}

void World::Activate(GameObject* root) {
    if (suppressCreation > 0 || !root->activeInHierarchy()) return;
    std::vector<Behaviour*> behaviours;
    CollectBehaviours(root, behaviours, true);
    CreateAndEnable(behaviours);
}

void World::Deactivate(GameObject* root) {
    std::vector<Behaviour*> behaviours;
    CollectBehaviours(root, behaviours, false);
    std::vector<Ref<Behaviour>> refs(behaviours.begin(), behaviours.end());
    for (auto& ref : refs) {
        Behaviour* b = ref.Get();
        if (!b) continue;
        Routines::StopAll(b);
        if (b->_enabledCalled && !b->gameObject()->activeInHierarchy()) {
            b->_enabledCalled = false;
            b->OnDisabled();
        }
    }
}

void World::SetActive(GameObject* object, bool active) {
    if (object->_activeSelf == active) return;
    bool wasActive = object->activeInHierarchy();
    object->_activeSelf = active;
    bool isActive = object->activeInHierarchy();
    if (!wasActive && isActive) Activate(object);
    if (wasActive && !isActive) Deactivate(object);
}

void World::SetBehaviourEnabled(Behaviour* b, bool enabled) {
    if (b->_enabled == enabled) return;
    b->_enabled = enabled;
    if (!b->_created || !b->gameObject() || !b->gameObject()->activeInHierarchy()) return;
    if (enabled && !b->_enabledCalled) {
        b->_enabledCalled = true;
        if (!b->_firstFrameDone && !b->_firstFramePending) {
            b->_firstFramePending = true;
            _firstFrameQueue.emplace_back(b);
        }
        b->OnEnabled();
    } else if (!enabled && b->_enabledCalled) {
        b->_enabledCalled = false;
        b->OnDisabled();
    }
}

void World::OnParentChanged(GameObject* object, bool wasActive) {
    Transform* parent = object->transform()->parent();
    if (parent) {
        if (SceneData* scene = FindScene(object->_sceneId)) std::erase(scene->roots, object);
        SetSceneRecursive(object, parent->gameObject()->_sceneId);
    } else if (SceneData* scene = FindScene(object->_sceneId)) {
        if (std::find(scene->roots.begin(), scene->roots.end(), object) == scene->roots.end())
            scene->roots.push_back(object);
    }
    bool isActive = object->activeInHierarchy();
    if (!wasActive && isActive) Activate(object);
    if (wasActive && !isActive) Deactivate(object);
}

void World::SetSceneRecursive(GameObject* object, uint32_t sceneId) {
    object->_sceneId = sceneId;
    for (Transform* child : object->transform()->children()) SetSceneRecursive(child->gameObject(), sceneId);
}

void World::DetachFromScene(GameObject* object) {
    if (Transform* parent = object->transform()->parent()) {
        std::erase(parent->_children, object->transform());
        object->transform()->_parent = nullptr;
    } else if (SceneData* scene = FindScene(object->_sceneId)) {
        std::erase(scene->roots, object);
    }
}

void World::MarkDontDestroyOnLoad(GameObject* object) {
    GameObject* root = object->transform()->root()->gameObject();
    if (root != object) Log::Warning("DontDestroyOnLoad only works for root objects; its root was moved", object);
    if (root->_sceneId == 0) return;
    if (!dontDestroyScene) {
        dontDestroyScene = CreateScene("DontDestroyOnLoad");
        FindScene(dontDestroyScene)->loaded = true;
    }
    if (root->_sceneId == dontDestroyScene) return;
    if (SceneData* scene = FindScene(root->_sceneId)) std::erase(scene->roots, root);
    SetSceneRecursive(root, dontDestroyScene);
    FindScene(dontDestroyScene)->roots.push_back(root);
}

// ---------------------------------------------------------------- destruction

void World::RequestDestroy(Object* object, float delay) {
    if (!object || object->IsDestroyRequested()) return;
    if (delay > 0) {
        _timedDestroys.push_back({Ref<Object>(object), Time::time() + delay});
        return;
    }
    if (dynamic_cast<Transform*>(object)) {
        Log::Error("Destroying a Transform is not allowed: destroy its object instead", object);
        return;
    }
    object->MarkDestroyRequested();
    _destroyQueue.emplace_back(object);
}

void World::DestroyImmediate(Object* object) {
    if (!object) return;
    if (auto* go = dynamic_cast<GameObject*>(object)) {
        DestroyObjectNow(go);
    } else if (dynamic_cast<Transform*>(object)) {
        Log::Error("Destroying a Transform is not allowed: destroy its object instead", object);
    } else if (auto* component = dynamic_cast<Component*>(object)) {
        DestroyComponentNow(component);
    } else {
        delete object;  // assets are destroyed through their registry
    }
}

void World::DestroyObjectNow(GameObject* object) {
    if (_objects.find(object) == _objects.end()) return;
    std::vector<GameObject*> subtree;
    SubtreePostOrder(object, subtree);
    std::vector<Ref<Behaviour>> behaviours;
    for (GameObject* go : subtree) {
        go->MarkDestroyRequested();
        for (auto& c : go->components())
            if (auto* b = dynamic_cast<Behaviour*>(c.get())) behaviours.emplace_back(b);
    }
    for (auto& ref : behaviours) {
        Behaviour* b = ref.Get();
        if (!b) continue;
        Routines::StopAll(b);
        if (b->_enabledCalled) {
            b->_enabledCalled = false;
            b->OnDisabled();
        }
    }
    for (auto& ref : behaviours) {
        Behaviour* b = ref.Get();
        if (b && b->_created) b->OnDestroyed();
    }
    // Callbacks may have moved things: unlink and free the hierarchy as it stands now.
    Ref<GameObject> rootRef(object);
    if (GameObject* root = rootRef.Get()) {
        DetachFromScene(root);
        FreeTree(root);
    }
}

void World::FreeTree(GameObject* object) {
    std::vector<Transform*> children = object->transform()->children();
    for (Transform* child : children) FreeTree(child->gameObject());
    auto it = _objects.find(object);
    if (it == _objects.end()) return;
    std::unique_ptr<GameObject> owned = std::move(it->second);
    _objects.erase(it);
}

void World::DestroyComponentNow(Component* component) {
    GameObject* owner = component->gameObject();
    Ref<Component> ref(component);
    if (auto* b = dynamic_cast<Behaviour*>(component)) {
        Routines::StopAll(b);
        if (b->_enabledCalled) {
            b->_enabledCalled = false;
            b->OnDisabled();
        }
        if (ref && b->_created) b->OnDestroyed();
    }
    if (!ref || !owner) return;
    auto& list = owner->_components;
    auto it = std::find_if(list.begin(), list.end(), [component](auto& c) { return c.get() == component; });
    if (it != list.end()) {
        std::unique_ptr<Component> owned = std::move(*it);
        list.erase(it);
    }
}

// ---------------------------------------------------------------- instantiate

GameObject* World::Instantiate(const GameObject* original, Transform* parent, bool worldPositionStays) {
    if (!original) return nullptr;
    std::unordered_map<uint32_t, ObjectHandle> map;  // source slot -> copy handle
    auto remember = [&map](const Object* from, const Object* to) { map[from->GetHandle().index] = to->GetHandle(); };

    ++suppressCreation;
    detail::RefTracking::Begin();
    auto copyTree = [&](auto& self, const GameObject* source, Transform* copyParent) -> GameObject* {
        GameObject* copy = CreateObject(source->name, true);
        copy->_layer = source->_layer;
        copy->_tag = source->_tag;
        copy->_activeSelf = source->_activeSelf;
        Transform* t = copy->transform();
        t->_localPosition = source->transform()->_localPosition;
        t->_localRotation = source->transform()->_localRotation;
        t->_localScale = source->transform()->_localScale;
        remember(source, copy);
        remember(source->transform(), t);
        if (copyParent) {
            t->_parent = copyParent;
            copyParent->_children.push_back(t);
        }
        for (auto& c : source->components()) {
            if (c.get() == source->transform()) continue;
            std::unique_ptr<Component> clone = c->Clone();
            if (!clone) {
                Log::Warning("Component '" + c->name + "' cannot be copied and was left out of the copy", source);
                continue;
            }
            Component* attached = copy->AttachComponent(std::move(clone));
            remember(c.get(), attached);
        }
        for (Transform* child : source->transform()->children()) self(self, child->gameObject(), t);
        return copy;
    };
    GameObject* root = copyTree(copyTree, original, nullptr);
    detail::RefTracking::End([&map](ObjectHandle h) {
        auto it = map.find(h.index);
        return it != map.end() && Object::Resolve(h) ? it->second : h;
    });
    root->name = original->name + "(Clone)";

    // Place the copy, still without moments.
    Vector3 worldPosition = original->transform()->position();
    Quaternion worldRotation = original->transform()->rotation();
    uint32_t sceneId = parent ? parent->gameObject()->_sceneId : activeScene;
    if (!parent && !FindScene(sceneId)) {
        activeScene = CreateScene("");
        FindScene(activeScene)->loaded = true;
        openScenes.push_back(activeScene);
        sceneId = activeScene;
    }
    if (parent) {
        root->transform()->_parent = parent;
        parent->_children.push_back(root->transform());
        if (worldPositionStays) root->transform()->SetPositionAndRotation(worldPosition, worldRotation);
    } else {
        root->transform()->_localPosition = worldPosition;
        root->transform()->_localRotation = worldRotation;
        FindScene(sceneId)->roots.push_back(root);
    }
    SetSceneRecursive(root, sceneId);
    --suppressCreation;
    Activate(root);
    return root;
}

// ---------------------------------------------------------------- scenes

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
    auto slash = path.find_last_of('/');
    data.name = slash == std::string::npos ? path : path.substr(slash + 1);
    _scenes.push_back(std::move(data));
    return _scenes.back().id;
}

void World::UnloadScene(uint32_t id) {
    SceneData* scene = FindScene(id);
    if (!scene) return;
    scene->loaded = false;
    std::vector<Ref<GameObject>> roots(scene->roots.begin(), scene->roots.end());
    // Disable everything first so OnDestroyed never sees a half-enabled scene.
    for (auto& root : roots) {
        if (!root) continue;
        std::vector<Behaviour*> behaviours;
        CollectBehaviours(root.Get(), behaviours, false);
        std::vector<Ref<Behaviour>> refs(behaviours.begin(), behaviours.end());
        for (auto& ref : refs) {
            Behaviour* b = ref.Get();
            if (!b) continue;
            Routines::StopAll(b);
            if (b->_enabledCalled) {
                b->_enabledCalled = false;
                b->OnDisabled();
            }
        }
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
    if (activeScene == id) activeScene = openScenes.empty() ? 0 : openScenes.front();
    SceneManager::sceneUnloaded().Invoke(Scene(id));
}

void World::CreateSceneObjects(uint32_t sceneId) {
    SceneData* scene = FindScene(sceneId);
    if (!scene) return;
    std::vector<Behaviour*> behaviours;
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
        std::vector<uint32_t> open = openScenes;
        for (uint32_t id : open) UnloadScene(id);
    }
    uint32_t previousActive = activeScene;
    uint32_t id = CreateScene(path);
    activeScene = id;
    ++suppressCreation;
    SceneManager::Builder build = builder->second;  // the builder may register scenes
    build(Scene(id));
    --suppressCreation;
    FindScene(id)->loaded = true;
    openScenes.push_back(id);
    if (mode == LoadSceneMode::Additive && FindScene(previousActive)) activeScene = previousActive;
    CreateSceneObjects(id);
    if (activeScene != previousActive) SceneManager::activeSceneChanged().Invoke(Scene(previousActive), Scene(activeScene));
    SceneManager::sceneLoaded().Invoke(Scene(id), mode);
    return Scene(id);
}

void World::ProcessSceneOperations() {
    // Unloads requested this frame finish now.
    std::vector<PendingUnload> unloads;
    unloads.swap(pendingUnloads);
    for (auto& unload : unloads) {
        UnloadScene(unload.sceneId);
        unload.operation->Complete();
    }
    // Loads finish in request order; one still waiting for activation holds the ones behind it.
    while (!pendingLoads.empty()) {
        PendingLoad& load = pendingLoads.front();
        if (!load.started) {
            load.started = true;
            load.operation->progress = 0.9f;
            break;
        }
        if (!load.operation->allowSceneActivation) break;
        PendingLoad current = std::move(load);
        pendingLoads.erase(pendingLoads.begin());
        Scene scene = BuildScene(current.path, current.mode);
        current.operation->Complete(scene.IsValid());
    }
}

// ---------------------------------------------------------------- frame moments

void World::RunFirstFrames() {
    std::vector<Ref<Behaviour>> queue;
    queue.swap(_firstFrameQueue);
    std::vector<Behaviour*> live;
    for (auto& ref : queue)
        if (Behaviour* b = ref.Get()) live.push_back(b);
    auto key = [](const Behaviour* b) { return std::pair(b->ExecutionOrder(), b->_sequence); };
    std::stable_sort(live.begin(), live.end(), [&](const Behaviour* a, const Behaviour* b) { return key(a) < key(b); });
    std::vector<Ref<Behaviour>> ordered(live.begin(), live.end());
    for (auto& ref : ordered) {
        Behaviour* b = ref.Get();
        if (!b) continue;
        b->_firstFramePending = false;
        if (b->_firstFrameDone || !b->isActiveAndEnabled()) continue;
        b->_firstFrameDone = true;
        b->OnFirstFrame();
    }
}

template <class Fn>
void World::ForEachRunning(Fn&& fn) {
    MergePendingBehaviours();
    size_t count = _behaviours.size();
    for (size_t i = 0; i < count; ++i) {
        Behaviour* b = _behaviours[i];
        if (b && b->_firstFrameDone && b->_enabledCalled && !b->IsDestroyRequested()) fn(b);
    }
}

void World::RunPhysicsStepMoments() {
    ForEachRunning([](Behaviour* b) { b->OnPhysicsStep(); });
}

void World::RunFrameMoments() {
    ForEachRunning([](Behaviour* b) { b->OnFrame(); });
}

void World::RunLateFrameMoments() {
    ForEachRunning([](Behaviour* b) { b->OnLateFrame(); });
}

void World::RunAppPause(bool paused) {
    MergePendingBehaviours();
    size_t count = _behaviours.size();
    for (size_t i = 0; i < count; ++i)
        if (Behaviour* b = _behaviours[i]; b && b->_enabledCalled) b->OnAppPause(paused);
}

void World::RunEndOfFrame() {
    for (size_t i = 0; i < _timedDestroys.size();) {
        if (!_timedDestroys[i].object) {
            _timedDestroys.erase(_timedDestroys.begin() + static_cast<long>(i));
        } else if (Time::time() >= _timedDestroys[i].time - 1e-5) {
            Object* object = _timedDestroys[i].object.Get();
            _timedDestroys.erase(_timedDestroys.begin() + static_cast<long>(i));
            RequestDestroy(object, 0);
        } else {
            ++i;
        }
    }
    // OnDestroyed may destroy more; those go in the same pass.
    for (int pass = 0; pass < 64 && !_destroyQueue.empty(); ++pass) {
        std::vector<Ref<Object>> queue;
        queue.swap(_destroyQueue);
        for (auto& ref : queue) {
            Object* object = ref.Get();
            if (!object) continue;
            if (auto* go = dynamic_cast<GameObject*>(object))
                DestroyObjectNow(go);
            else if (auto* component = dynamic_cast<Component*>(object))
                DestroyComponentNow(component);
            else
                delete object;
        }
    }
    ProcessSceneOperations();
}

void World::Shutdown() {
    MergePendingBehaviours();
    std::vector<Ref<Behaviour>> all(_behaviours.begin(), _behaviours.end());
    for (auto& ref : all)
        if (Behaviour* b = ref.Get(); b && b->_enabledCalled) b->OnAppQuit();
    std::vector<uint32_t> scenes = openScenes;
    if (dontDestroyScene) scenes.push_back(dontDestroyScene);
    for (uint32_t id : scenes) UnloadScene(id);
    dontDestroyScene = 0;
    activeScene = 0;
    // Templates and anything else left.
    while (!_objects.empty()) {
        GameObject* any = _objects.begin()->first;
        DestroyObjectNow(any->transform()->root()->gameObject());
    }
    Routines::Shutdown();
    _behaviours.clear();
    _pendingBehaviours.clear();
    _firstFrameQueue.clear();
    _timedDestroys.clear();
    _destroyQueue.clear();
    pendingLoads.clear();
    pendingUnloads.clear();
    _scenes.clear();
    openScenes.clear();
}

// ---------------------------------------------------------------- free functions

void Destroy(Object* object, float delay) { World::Get().RequestDestroy(object, delay); }
void DestroyImmediate(Object* object) { World::Get().DestroyImmediate(object); }
void DontDestroyOnLoad(GameObject* object) {
    if (object) World::Get().MarkDontDestroyOnLoad(object);
}

GameObject* Instantiate(const GameObject* original) { return World::Get().Instantiate(original, nullptr, false); }

GameObject* Instantiate(const GameObject* original, Transform* parent, bool instantiateInWorldSpace) {
    return World::Get().Instantiate(original, parent, instantiateInWorldSpace);
}

GameObject* Instantiate(const GameObject* original, const Vector3& position, const Quaternion& rotation) {
    return Instantiate(original, position, rotation, nullptr);
}

GameObject* Instantiate(const GameObject* original, const Vector3& position, const Quaternion& rotation,
                        Transform* parent) {
    // Placed before its moments run, so OnCreate sees the final pose.
    World& world = World::Get();
    ++world.suppressCreation;
    GameObject* copy = world.Instantiate(original, parent, false);
    if (copy) copy->transform()->SetPositionAndRotation(position, rotation);
    --world.suppressCreation;
    if (copy) world.Activate(copy);
    return copy;
}

std::vector<GameObject*> AllSceneObjects(bool includeInactive) {
    std::vector<GameObject*> all = World::Get().AllObjects(false);
    if (!includeInactive) std::erase_if(all, [](GameObject* go) { return !go->activeInHierarchy(); });
    return all;
}

std::vector<GameObject*> AllDetachedObjects() {
    std::vector<GameObject*> all = World::Get().AllObjects(true);
    std::erase_if(all, [](GameObject* go) { return go->sceneId() != 0; });
    return all;
}

Component* detail::Counterpart(const GameObject* original, const GameObject* copy, const Component* component) {
    if (!copy) return nullptr;
    // Same path of child indices, same index among components.
    std::vector<int> path;
    const GameObject* owner = component->gameObject();
    for (const Transform* t = owner->transform(); t && t != original->transform(); t = t->parent())
        path.push_back(t->GetSiblingIndex());
    const GameObject* target = copy;
    for (auto it = path.rbegin(); it != path.rend(); ++it) target = target->transform()->GetChild(*it)->gameObject();
    const auto& source = owner->components();
    int index = 0;
    for (auto& c : source) {
        if (c.get() == component) break;
        ++index;
    }
    const auto& dest = target->components();
    return index < static_cast<int>(dest.size()) ? dest[index].get() : nullptr;
}

}  // namespace engine
