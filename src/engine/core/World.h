#pragma once

#include "engine/core/AsyncOperation.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

// A scene's roots in their order (what root enumeration and sibling indices show). Removing
// one leaves a gap that is closed in one pass when the list is next read or has grown
// half gaps, so destroying many roots costs time in proportion to their number.
class RootList {
public:
    // Appends an object not yet listed.
    void push_back(GameObject* object);
    // Whether the object was listed.
    bool erase(const GameObject* object);
    bool contains(const GameObject* object) const { return _index.count(object) != 0; }
    // Position among the roots, or -1.
    int IndexOf(const GameObject* object) const;
    // A value that orders the listed roots as their positions do, past all of them when
    // `object` is not listed. Unlike IndexOf it never closes the gaps left by removed roots.
    size_t OrderOf(const GameObject* object) const;
    // Moves a listed object to `index`, clamped to the list.
    void MoveTo(const GameObject* object, int index);
    size_t size() const { return _slots.size() - _gaps; }
    bool empty() const { return size() == 0; }
    // The roots without gaps; valid until the list next changes.
    const std::vector<GameObject*>& items() const;
    std::vector<GameObject*>::const_iterator begin() const { return items().begin(); }
    std::vector<GameObject*>::const_iterator end() const { return items().end(); }

private:
    void Compact() const;
    mutable std::vector<GameObject*> _slots;  // null: a removed root
    mutable std::unordered_map<const GameObject*, size_t> _index;
    mutable size_t _gaps = 0;
};

// Behaviours that take part in one moment, in execution order: one run per execution order, each
// in attach order, so a newcomer normally joins at the end of its run. A removed one leaves a
// hole, closed by the next Compact; entries keep their attach number so a run stays searchable.
class MomentList {
public:
    void Add(Behaviour* behaviour);
    void Remove(const Behaviour* behaviour);
    void Compact();
    void Clear() { _runs.clear(); }
    // Over those listed when it starts; Add and Compact must not run meanwhile (Remove may).
    template <class Fn>
    void ForEach(Fn&& fn) const {
        // Hundreds of units' behaviours lie apart in memory: each is asked for a few calls ahead.
        constexpr size_t kAhead = 4;
        for (size_t r = 0; r < _runs.size(); ++r) {
            const std::vector<Entry>& entries = _runs[r].entries;
            for (size_t i = 0; i < entries.size(); ++i) {
                if (i + kAhead < entries.size()) {
                    const char* ahead = reinterpret_cast<const char*>(entries[i + kAhead].behaviour);
                    __builtin_prefetch(ahead);
                    __builtin_prefetch(ahead + 64);
                }
                if (Behaviour* b = entries[i].behaviour) fn(b);
            }
        }
    }

private:
    struct Entry {
        uint64_t sequence;
        Behaviour* behaviour;  // null: removed
    };
    struct Run {
        int order;
        std::vector<Entry> entries;
        size_t holes = 0;
    };
    std::vector<Run> _runs;  // by execution order
};

// The runtime behind scenes, objects and moments: owns every GameObject, keeps the behaviour
// list in execution order, and carries out creation, activation and deferred destruction.
// Only the engine's own code talks to it; everyone else uses GameObject, SceneManager and the
// free functions of Lifetime.h.
class World {
public:
    static World& Get();

    // --- objects
    GameObject* CreateObject(std::string name, bool detached);
    void OnComponentAttached(GameObject* owner, Component* component);
    void OnParentChanged(GameObject* object, bool wasActiveInHierarchy);
    void SetActive(GameObject* object, bool active);
    // Runs creation and enabling for the parts of the hierarchy that are active.
    void Activate(GameObject* root);
    void SetBehaviourEnabled(Behaviour* behaviour, bool enabled);
    void RequestDestroy(Object* object, float delay);
    void DestroyImmediate(Object* object);
    GameObject* Instantiate(const GameObject* original, Transform* parent, bool worldPositionStays);
    void MarkDontDestroyOnLoad(GameObject* object);
    void UnregisterBehaviour(Behaviour* behaviour);
    std::vector<GameObject*> AllObjects(bool includeDetached) const;
    // Changes whenever any object gains or loses a component: caches over components check it
    // before looking at each object's own version.
    uint64_t componentChanges() const { return _componentChanges; }
    // Changes whenever an existing behaviour may have been enabled or disabled, or its object
    // activated or deactivated in the hierarchy (its own or an ancestor's activity, its parent or
    // its scene). Until it changes, isActiveAndEnabled() answers as before for any behaviour
    // still alive and not marked for destruction.
    uint64_t activationChanges() const { return _activationChanges; }
    void ActivationChanged() { ++_activationChanges; }

    // --- scenes
    struct SceneData {
        uint32_t id = 0;
        std::string name;
        std::string path;
        bool loaded = false;
        RootList roots;
    };
    SceneData* FindScene(uint32_t id);
    const SceneData* FindScene(uint32_t id) const;
    uint32_t CreateScene(const std::string& path);
    // Disables then destroys every root, then forgets the scene.
    void UnloadScene(uint32_t id);
    uint32_t activeScene = 0;
    uint32_t dontDestroyScene = 0;
    std::vector<uint32_t> openScenes;  // load order, without the survivors' scene
    // While a scene is being built its objects are created without moments; they run after.
    int suppressCreation = 0;
    void CreateSceneObjects(uint32_t sceneId);

    struct PendingLoad {
        std::string path;
        LoadSceneMode mode;
        std::shared_ptr<AsyncOperation> operation;
        bool started = false;
    };
    struct PendingUnload {
        uint32_t sceneId;
        std::shared_ptr<AsyncOperation> operation;
    };
    std::vector<PendingLoad> pendingLoads;
    std::vector<PendingUnload> pendingUnloads;
    std::unordered_map<std::string, SceneManager::Builder> builders;
    Scene BuildScene(const std::string& path, LoadSceneMode mode);

    // --- frame moments (called by the frame loop)
    void RunFirstFrames();
    template <class Fn>
    void ForEachRunning(MomentList& list, Fn&& fn);
    void RunPhysicsStepMoments();
    void RunFrameMoments();
    void RunLateFrameMoments();
    void RunEndOfFrame();
    void RunAppPause(bool paused);
    // Quit notices, then every object destroyed.
    void Shutdown();

private:
    World() = default;
    void RegisterBehaviour(Behaviour* behaviour);
    void MergePendingBehaviours();
    void Deactivate(GameObject* root);
    // Stops the behaviour's routines and raises OnDisabled if it was enabled (when
    // `onlyIfInactive`, only once its object is no longer active in the hierarchy).
    void SwitchOff(Behaviour* behaviour, bool onlyIfInactive);
    void SwitchOff(const std::vector<Ref<Behaviour>>& behaviours, bool onlyIfInactive);
    void CollectBehaviours(GameObject* root, std::vector<Behaviour*>& out, bool activeOnly) const;
    void CreateAndEnable(std::vector<Behaviour*>& behaviours);
    void DestroyObjectNow(GameObject* object);
    void DestroyOther(Object* object);
    void FreeTree(GameObject* object);
    void DestroyComponentNow(Component* component);
    void DetachFromScene(GameObject* object);
    void SetSceneRecursive(GameObject* object, uint32_t sceneId);
    void ProcessSceneOperations();

    std::unordered_map<GameObject*, std::unique_ptr<GameObject>> _objects;
    // Created behaviours: all of them, and those whose class has each per-frame moment.
    MomentList _behaviours;
    MomentList _physicsStepBehaviours;
    MomentList _frameBehaviours;
    MomentList _lateFrameBehaviours;
    std::vector<Behaviour*> _pendingBehaviours;  // null = removed before the merge
    std::vector<Ref<Behaviour>> _firstFrameQueue;
    uint64_t _componentChanges = 0;
    uint64_t _activationChanges = 1;
    uint64_t _nextSequence = 1;
    uint32_t _nextSceneId = 1;
    std::vector<SceneData> _scenes;
    struct TimedDestroy {
        Ref<Object> object;
        double time;
    };
    std::vector<TimedDestroy> _timedDestroys;
    std::vector<Ref<Object>> _destroyQueue;
    friend class Engine;
    friend class Behaviour;
};

}  // namespace engine
