/*
 * Keeps the live object hierarchy and drives the behaviours on it from creation to release. A
 * behaviour gets its attach number first, is created and enabled once its object is active, waits
 * in a pending list until the next merge, and receives frame moments only after its first-frame
 * call. Destruction requests are queued and carried out at the end of the frame. Callbacks may
 * destroy, create or switch off other behaviours at many points, so passes that call them hold Ref
 * handles or lists that tolerate removal, and set state flags before the call.
 */
#include "engine/core/World.h"

#include "engine/core/Asset.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <cassert>
#include <unordered_map>

namespace engine {
namespace {

// A moment list's run of one execution order, and an entry's place in a run, by binary search.
template <class Runs>
auto RunAt(Runs& runs, int order) {
    // Gives the first run whose order is not below the one asked for, so callers must still
    // compare. With runs -10, 0 and 5, asking for 3 yields run 5, which is also where a new run 3
    // has to be inserted.
    return std::lower_bound(runs.begin(), runs.end(), order, [](const auto& run, int o) { return run.order < o; });
}
template <class Entries>
auto EntryAt(Entries& entries, uint64_t sequence) {
    return std::lower_bound(entries.begin(), entries.end(), sequence,
                            [](const auto& entry, uint64_t s) { return entry.sequence < s; });
}

// Children come before their parent: a root R with children A (holding B) and C gives B, A, C, R.
// DestroyObjectNow notifies in this order.
void SubtreePostOrder(GameObject* root, std::vector<GameObject*>& out) {
    for (Transform* child : root->transform()->children()) SubtreePostOrder(child->gameObject(), out);
    out.push_back(root);
}

}  // namespace

// ---------------------------------------------------------------- roots

void RootList::push_back(GameObject* object) {
    if (contains(object)) return;
    // The new slot number is taken after this, since compacting shifts the slots. Four slots with
    // two gaps are left alone (4 > 4 is false); with three gaps they are compacted first.
    if (_gaps * 2 > _slots.size()) Compact();
    _index[object] = _slots.size();
    _slots.push_back(object);
}

bool RootList::erase(const GameObject* object) {
    auto it = _index.find(object);
    if (it == _index.end()) return false;
    // Only the slot is blanked, so the numbers stored in _index for the later roots stay right and
    // removal needs no shifting.
    _slots[it->second] = nullptr;
    _index.erase(it);
    ++_gaps;
    return true;
}

int RootList::IndexOf(const GameObject* object) const {
    // A slot number equals a position only without gaps. In [A, null, C], OrderOf gives 2 for C,
    // while this closes the gap and gives 1.
    Compact();
    auto it = _index.find(object);
    return it == _index.end() ? -1 : static_cast<int>(it->second);
}

size_t RootList::OrderOf(const GameObject* object) const {
    auto it = _index.find(object);
    return it == _index.end() ? _slots.size() : it->second;
}

void RootList::MoveTo(const GameObject* object, int index) {
    int from = IndexOf(object);
    if (from < 0) return;
    GameObject* item = _slots[static_cast<size_t>(from)];
    _slots.erase(_slots.begin() + from);
    // The target counts positions after the object has been taken out: moving A to 2 in [A, B, C,
    // D] gives [B, C, A, D]. The clamp allows the size itself, which means the end.
    int to = std::clamp(index, 0, static_cast<int>(_slots.size()));
    _slots.insert(_slots.begin() + to, item);
    // Slots before the lower of the two positions did not move, so renumbering starts there.
    // IndexOf has already closed the gaps, so no null slot gets into _index.
    for (size_t i = static_cast<size_t>(std::min(from, to)); i < _slots.size(); ++i) _index[_slots[i]] = i;
}

const std::vector<GameObject*>& RootList::items() const {
    Compact();
    return _slots;
}

void RootList::Compact() const {
    if (_gaps == 0) return;
    std::erase(_slots, nullptr);
    for (size_t i = 0; i < _slots.size(); ++i) _index[_slots[i]] = i;
    _gaps = 0;
}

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
        // The first attached object may come before any scene is open, so an unnamed one is opened
        // for it. A detached object skips all this and is in no root list; AllObjects finds such
        // objects by their scene id of 0.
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
    // Parents are listed before their children. The lambda receives itself as an argument because
    // it cannot name itself in its own body.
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
    ++_componentChanges;
    auto* behaviour = dynamic_cast<Behaviour*>(component);
    if (!behaviour) return;
    // Numbered even when creation is held back or the object is inactive, so that ties in
    // execution order are settled by attach order and not by the time of activation.
    behaviour->_sequence = _nextSequence++;
    if (suppressCreation == 0 && owner->activeInHierarchy()) {
        std::vector<Behaviour*> one{behaviour};
        CreateAndEnable(one);
    }
}

// New behaviours wait here instead of joining the moment lists at once, because a moment list must
// not grow while ForEach walks it. The stored index lets UnregisterBehaviour blank the slot
// without a search.
void World::RegisterBehaviour(Behaviour* behaviour) {
    behaviour->_pendingIndex = static_cast<int>(_pendingBehaviours.size());
    _pendingBehaviours.push_back(behaviour);
}

void World::UnregisterBehaviour(Behaviour* behaviour) {
    if (behaviour->_listed) {
        _behaviours.Remove(behaviour);
        // The same mask chose the lists in MergePendingBehaviours, so a behaviour is taken out of
        // exactly those it was put in.
        const uint8_t moments = behaviour->_frameMoments;
        if (moments & Behaviour::kPhysicsStepMoment) _physicsStepBehaviours.Remove(behaviour);
        if (moments & Behaviour::kFrameMoment) _frameBehaviours.Remove(behaviour);
        if (moments & Behaviour::kLateFrameMoment) _lateFrameBehaviours.Remove(behaviour);
        behaviour->_listed = false;
    } else if (int index = behaviour->_pendingIndex;
               index >= 0 && index < static_cast<int>(_pendingBehaviours.size()) &&
               _pendingBehaviours[static_cast<size_t>(index)] == behaviour) {
        // Blanked rather than erased, as erasing would make the stored indices of all later
        // entries wrong. The condition above also compares the pointer, so a stale index cannot
        // blank another behaviour's slot.
        _pendingBehaviours[static_cast<size_t>(index)] = nullptr;
    }
    behaviour->_pendingIndex = -1;
}

void World::MergePendingBehaviours() {
    std::erase(_pendingBehaviours, nullptr);
    for (Behaviour* b : _pendingBehaviours) {
        b->_pendingIndex = -1;
        // The order is fixed here for as long as the behaviour is listed. MomentList::Remove
        // searches by this stored value, so it finds the right run even if ExecutionOrder() would
        // answer differently later.
        b->_order = b->ExecutionOrder();
    }
    // Sorting lets most calls of Add append to a run. Pairs of order and sequence (0, 9), (-5,
    // 12), (0, 4) become (-5, 12), (0, 4), (0, 9).
    std::sort(_pendingBehaviours.begin(), _pendingBehaviours.end(), [](const Behaviour* a, const Behaviour* b) {
        return std::pair(a->_order, a->_sequence) < std::pair(b->_order, b->_sequence);
    });
    for (MomentList* list : {&_behaviours, &_physicsStepBehaviours, &_frameBehaviours, &_lateFrameBehaviours})
        list->Compact();
    for (Behaviour* b : _pendingBehaviours) {
        b->_listed = true;
        _behaviours.Add(b);
        const uint8_t moments = b->_frameMoments;
        if (moments & Behaviour::kPhysicsStepMoment) _physicsStepBehaviours.Add(b);
        if (moments & Behaviour::kFrameMoment) _frameBehaviours.Add(b);
        if (moments & Behaviour::kLateFrameMoment) _lateFrameBehaviours.Add(b);
    }
    _pendingBehaviours.clear();
}

// ---------------------------------------------------------------- moment lists

void MomentList::Add(Behaviour* behaviour) {
    auto run = RunAt(_runs, behaviour->_order);
    if (run == _runs.end() || run->order != behaviour->_order) run = _runs.insert(run, Run{behaviour->_order, {}, 0});
    std::vector<Entry>& entries = run->entries;
    const Entry entry{behaviour->_sequence, behaviour};
    if (entries.empty() || entries.back().sequence < entry.sequence) {
        entries.push_back(entry);
        return;
    }
    // Attached before others that were created first (an object activated late).
    entries.insert(EntryAt(entries, entry.sequence), entry);
}

void MomentList::Remove(const Behaviour* behaviour) {
    auto run = RunAt(_runs, behaviour->_order);
    if (run == _runs.end() || run->order != behaviour->_order) return;
    auto at = EntryAt(run->entries, behaviour->_sequence);
    if (at == run->entries.end() || at->behaviour != behaviour) return;
    // The sequence stays in the hole so the run remains sorted and searchable, and no entry moves
    // under a running ForEach, which skips nulls.
    at->behaviour = nullptr;
    ++run->holes;
}

void MomentList::Compact() {
    for (Run& run : _runs) {
        if (run.holes == 0) continue;
        std::erase_if(run.entries, [](const Entry& e) { return e.behaviour == nullptr; });
        run.holes = 0;
    }
}

void World::CollectBehaviours(GameObject* root, std::vector<Behaviour*>& out, bool activeOnly) const {
    // Looking at the object's own flag is enough: Activate has checked that the root is active in
    // the hierarchy, and an inactive object ends the walk for everything below it.
    if (activeOnly && !root->activeSelf()) return;
    for (auto& c : root->components())
        if (auto* b = dynamic_cast<Behaviour*>(c.get())) out.push_back(b);
    for (Transform* child : root->transform()->children()) CollectBehaviours(child->gameObject(), out, activeOnly);
}

void World::CreateAndEnable(std::vector<Behaviour*>& behaviours) {
    auto key = [](const Behaviour* b) { return std::pair(b->ExecutionOrder(), b->_sequence); };
    std::stable_sort(behaviours.begin(), behaviours.end(),
                     [&](const Behaviour* a, const Behaviour* b) { return key(a) < key(b); });
    // Sorting needs the raw pointers, but from here on callbacks run, and any of them may destroy
    // a behaviour later in the list. Each handle is therefore read again just before use.
    std::vector<Ref<Behaviour>> refs(behaviours.begin(), behaviours.end());
    for (auto& ref : refs) {
        Behaviour* b = ref.Get();
        if (!b || b->IsDestroyRequested() || !b->gameObject()->activeInHierarchy()) continue;
        if (!b->_created) {
            // Set and registered before the callback: a nested activation from within OnCreate
            // then does not create it twice, and a behaviour destroyed there can still be taken
            // off the pending list.
            b->_created = true;
            RegisterBehaviour(b);
            b->OnCreate();
            b = ref.Get();  // OnCreate may destroy it
            if (!b) continue;
        }
        // Everything is tested again because OnCreate may have disabled the behaviour, deactivated
        // its object or already caused it to be enabled.
        if (b->_enabled && !b->_enabledCalled && b->gameObject()->activeInHierarchy()) {
            b->_enabledCalled = true;
            // The pending flag keeps one queue entry per behaviour: disabling and enabling it
            // again before its first frame adds no second one.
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
    // Inactive objects must be included. After SetActive(false) the root's own flag is already
    // off, so an active-only walk would stop there and collect nothing. SwitchOff skips those that
    // were never enabled.
    CollectBehaviours(root, behaviours, false);
    SwitchOff(std::vector<Ref<Behaviour>>(behaviours.begin(), behaviours.end()), true);
}

void World::SwitchOff(Behaviour* b, bool onlyIfInactive) {
    Routines::StopAll(b);
    // With `onlyIfInactive`, a behaviour whose object an earlier callback made active again gets
    // no OnDisabled. Clearing _enabledCalled before the call keeps OnDisabled from being raised
    // twice for one enabling.
    if (!b->_enabledCalled || (onlyIfInactive && b->gameObject()->activeInHierarchy())) return;
    b->_enabledCalled = false;
    b->OnDisabled();
}

void World::SwitchOff(const std::vector<Ref<Behaviour>>& behaviours, bool onlyIfInactive) {
    // Handles are re-read for each: an OnDisabled may destroy the ones after it.
    for (auto& ref : behaviours)
        if (Behaviour* b = ref.Get()) SwitchOff(b, onlyIfInactive);
}

void World::SetActive(GameObject* object, bool active) {
    if (object->_activeSelf == active) return;
    ++_activationChanges;
    bool wasActive = object->activeInHierarchy();
    object->_activeSelf = active;
    object->RefreshActiveInChain();
    bool isActive = object->activeInHierarchy();
    // Callbacks follow the state in the hierarchy, not the object's own flag. Switching on a child
    // of an inactive parent only stores the flag; its behaviours are created when the parent is
    // activated.
    if (!wasActive && isActive) Activate(object);
    if (wasActive && !isActive) Deactivate(object);
}

void World::SetBehaviourEnabled(Behaviour* b, bool enabled) {
    if (b->_enabled == enabled) return;
    ++_activationChanges;
    b->_enabled = enabled;
    // Before creation, or on an inactive object, only the flag is stored; CreateAndEnable reads it
    // later. The branches below do not stop routines when disabling, unlike SwitchOff.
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

// `wasActive` has to come from the caller, since the parent link has already changed by now and
// the earlier state can no longer be worked out.
void World::OnParentChanged(GameObject* object, bool wasActive) {
    ++_activationChanges;
    object->RefreshActiveInChain();
    Transform* parent = object->transform()->parent();
    if (parent) {
        // The old scene must be looked up before SetSceneRecursive overwrites the id. For an
        // object that was not a root the erase finds nothing and does no harm. An object that
        // loses its parent stays in its scene and becomes the last root.
        if (SceneData* scene = FindScene(object->_sceneId)) scene->roots.erase(object);
        SetSceneRecursive(object, parent->gameObject()->_sceneId);
    } else if (SceneData* scene = FindScene(object->_sceneId)) {
        if (!scene->roots.contains(object)) scene->roots.push_back(object);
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
        object->transform()->Reparented();
        object->RefreshActiveInChain();
    } else if (SceneData* scene = FindScene(object->_sceneId)) {
        scene->roots.erase(object);
    }
}

void World::MarkDontDestroyOnLoad(GameObject* object) {
    GameObject* root = object->transform()->root()->gameObject();
    if (root != object) Log::Warning("DontDestroyOnLoad only works for root objects; its root was moved", object);
    // A scene id of 0 marks a detached object, which is in no scene's roots and so has nothing to
    // be moved from.
    if (root->_sceneId == 0) return;
    if (!dontDestroyScene) {
        dontDestroyScene = CreateScene("DontDestroyOnLoad");
        FindScene(dontDestroyScene)->loaded = true;
    }
    if (root->_sceneId == dontDestroyScene) return;
    // Taken from the old scene's roots while the id still names that scene, then re-tagged with
    // its whole subtree, then listed again; it must stand in one root list only.
    if (SceneData* scene = FindScene(root->_sceneId)) scene->roots.erase(root);
    SetSceneRecursive(root, dontDestroyScene);
    FindScene(dontDestroyScene)->roots.push_back(root);
}

// ---------------------------------------------------------------- destruction

void World::RequestDestroy(Object* object, float delay) {
    if (!object || object->IsDestroyRequested()) return;
    if (delay > 0) {
        // The object is not marked yet, so an immediate request can still overtake a delayed one.
        // Entries hold handles, and RunEndOfFrame drops those whose object is gone by then.
        _timedDestroys.push_back({Ref<Object>(object), Time::time() + delay});
        return;
    }
    if (dynamic_cast<Transform*>(object)) {
        Log::Error("Destroying a Transform is not allowed: destroy its object instead", object);
        return;
    }
    // The mark makes further requests for the same object return at once, so this path queues it a
    // single time.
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
        DestroyOther(object);
    }
}

void World::DestroyOther(Object* object) {
    // Assets belong to the registry; meshes, materials and textures to their shared owners.
    if (auto* asset = dynamic_cast<Asset*>(object); asset && AssetRegistry::Remove(asset)) return;
    Log::Warning("'" + object->name + "' is owned by whoever shares it and is not destroyed here", object);
}

void World::DestroyObjectNow(GameObject* object) {
    // Looked up by address only, so an object no longer owned here is ignored without being read.
    if (_objects.find(object) == _objects.end()) return;
    std::vector<GameObject*> subtree;
    SubtreePostOrder(object, subtree);
    std::vector<Ref<Behaviour>> behaviours;
    for (GameObject* go : subtree) {
        go->MarkDestroyRequested();
        for (auto& c : go->components())
            if (auto* b = dynamic_cast<Behaviour*>(c.get())) behaviours.emplace_back(b);
    }
    // The whole subtree is disabled before the first OnDestroyed is raised. Behaviours that were
    // never created get no OnDestroyed.
    SwitchOff(behaviours, false);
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
    // A copy, so that the loop does not depend on the live child list while the children are being
    // freed.
    std::vector<Transform*> children = object->transform()->children();
    for (Transform* child : children) FreeTree(child->gameObject());
    auto it = _objects.find(object);
    if (it == _objects.end()) return;
    // Ownership is moved out and the map entry erased first; the object dies at the end of the
    // function. Whatever its destruction sets off then no longer finds it in _objects, and the map
    // is not in the middle of an erase.
    std::unique_ptr<GameObject> owned = std::move(it->second);
    _objects.erase(it);
}

void World::DestroyComponentNow(Component* component) {
    GameObject* owner = component->gameObject();
    Ref<Component> ref(component);
    if (auto* b = dynamic_cast<Behaviour*>(component)) {
        SwitchOff(b, false);
        // OnDisabled may have destroyed the component, hence the handle is tested before
        // OnDestroyed and again after it.
        if (ref && b->_created) b->OnDestroyed();
    }
    if (!ref || !owner) return;
    auto& list = owner->_components;
    auto it = std::find_if(list.begin(), list.end(), [component](auto& c) { return c.get() == component; });
    if (it != list.end()) {
        // As in FreeTree, the component leaves the list before it dies, here at the end of this
        // block, after both change counters have moved on.
        std::unique_ptr<Component> owned = std::move(*it);
        list.erase(it);
        ++owner->_componentVersion;
        ++_componentChanges;
    }
}

// ---------------------------------------------------------------- frame moments

void World::RunFirstFrames() {
    std::vector<Ref<Behaviour>> queue;
    // Behaviours enabled during the calls below join the now empty member queue and wait for the
    // next run.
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
        // Cleared even if the call is then skipped. A behaviour found disabled here can thus be
        // queued again when it is next enabled, and still gets its first frame.
        b->_firstFramePending = false;
        if (b->_firstFrameDone || !b->isActiveAndEnabled()) continue;
        b->_firstFrameDone = true;
        b->OnFirstFrame();
    }
}

template <class Fn>
void World::ForEachRunning(MomentList& list, Fn&& fn) {
    // Behaviours created by earlier callbacks join the lists here, before the walk; those created
    // by `fn` stay pending until the next merge. The test below still holds back any that have not
    // had their first frame.
    MergePendingBehaviours();
    list.ForEach([&fn](Behaviour* b) {
        if (b->_firstFrameDone && b->_enabledCalled && !b->IsDestroyRequested()) fn(b);
    });
}

void World::RunPhysicsStepMoments() {
    ForEachRunning(_physicsStepBehaviours, [](Behaviour* b) { b->OnPhysicsStep(); });
}

void World::RunFrameMoments() {
    ForEachRunning(_frameBehaviours, [](Behaviour* b) { b->OnFrame(); });
}

void World::RunLateFrameMoments() {
    ForEachRunning(_lateFrameBehaviours, [](Behaviour* b) { b->OnLateFrame(); });
}

void World::RunAppPause(bool paused) {
    MergePendingBehaviours();
    _behaviours.ForEach([paused](Behaviour* b) {
        // Unlike the frame moments, this also reaches enabled behaviours that have not had their
        // first frame.
        if (b->_enabledCalled) b->OnAppPause(paused);
    });
}

void World::RunEndOfFrame() {
    // One pass that keeps the waiting ones in order: many expiring together stay linear.
    size_t kept = 0;
    for (size_t i = 0; i < _timedDestroys.size(); ++i) {
        Object* object = _timedDestroys[i].object.Get();
        if (!object) continue;
        // The small tolerance lets a deadline missed by a rounding error count as reached. What
        // expires is put on the queue that is drained below, so it goes in this same call.
        if (Time::time() >= _timedDestroys[i].time - 1e-5) {
            RequestDestroy(object, 0);  // never adds a timed entry
        } else {
            // With A waiting, B expired and C waiting, A stays in slot 0, C moves to slot 1, and
            // the resize to 2 drops the rest.
            if (kept != i) _timedDestroys[kept] = std::move(_timedDestroys[i]);
            ++kept;
        }
    }
    _timedDestroys.resize(kept);
    // OnDestroyed may destroy more; those go in the same pass.
    for (int pass = 0; pass < 64 && !_destroyQueue.empty(); ++pass) {
        std::vector<Ref<Object>> queue;
        // Swapped out because callbacks may add to _destroyQueue during the walk. The limit of 64
        // passes ends a chain in which each destruction requests another; what is left waits for
        // the next call.
        queue.swap(_destroyQueue);
        for (auto& ref : queue) {
            Object* object = ref.Get();
            if (!object) continue;
            if (auto* go = dynamic_cast<GameObject*>(object))
                DestroyObjectNow(go);
            else if (auto* component = dynamic_cast<Component*>(object))
                DestroyComponentNow(component);
            else
                DestroyOther(object);
        }
    }
    ProcessSceneOperations();
}

void World::Shutdown() {
    MergePendingBehaviours();
    // Handles are gathered first and OnAppQuit raised afterwards, so quit callbacks may destroy
    // behaviours freely. They run while all scenes are still in place.
    std::vector<Ref<Behaviour>> all;
    _behaviours.ForEach([&all](Behaviour* b) { all.emplace_back(b); });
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
        // Starting from the root frees whole hierarchies in child-first order, whichever member
        // the hash map happens to give first.
        DestroyObjectNow(any->transform()->root()->gameObject());
    }
    // Comes after the last object is gone, because SwitchOff still calls Routines::StopAll during
    // destruction.
    Routines::Shutdown();
    for (MomentList* list : {&_behaviours, &_physicsStepBehaviours, &_frameBehaviours, &_lateFrameBehaviours})
        list->Clear();
    _pendingBehaviours.clear();
    _firstFrameQueue.clear();
    _timedDestroys.clear();
    _destroyQueue.clear();
    pendingLoads.clear();
    pendingUnloads.clear();
    _scenes.clear();
    openScenes.clear();
}

}  // namespace engine
