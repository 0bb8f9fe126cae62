// Copies of object hierarchies.
#include "engine/core/World.h"

#include "engine/core/Log.h"
#include "engine/core/Routine.h"

#include <algorithm>
#include <unordered_map>

namespace engine {

// Copies the tree without a parent and with creation suppressed, redirects the references recorded
// meanwhile, then places the root and activates it. A null original gives null.
GameObject* World::Instantiate(const GameObject* original, Transform* parent, bool worldPositionStays) {
    if (!original) return nullptr;
    std::unordered_map<uint32_t, ObjectHandle> map;  // source slot -> copy handle
    auto remember = [&map](const Object* from, const Object* to) { map[from->GetHandle().index] = to->GetHandle(); };

    // A counter, not a flag: a copy made during a scene build stays suppressed until that build is
    // done too.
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
        copy->RefreshActiveInChain();
        for (auto& c : source->components()) {
            // CreateObject already gave the copy its transform, filled in above; cloning this one
            // would attach a second.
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
    // Waits for the whole tree, because a component may refer to an object copied later than
    // itself. Handles outside the tree stay as they are, and so does one that no longer resolves,
    // even if its slot index is in the map.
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
    // Say the original has local x 1 under a parent at x 5, both unrotated and unscaled. Without a
    // parent the copy lands at 6; under a new parent it sits at local 1, or at world 6 with
    // worldPositionStays.
    if (parent) {
        root->transform()->_parent = parent;
        parent->_children.push_back(root->transform());
        if (worldPositionStays) root->transform()->SetPositionAndRotation(worldPosition, worldRotation);
    } else {
        root->transform()->_localPosition = worldPosition;
        root->transform()->_localRotation = worldRotation;
        FindScene(sceneId)->roots.push_back(root);
    }
    root->transform()->Reparented();
    // Active state and scene follow from the parent link, so both are settled before the counter
    // drops and Activate runs.
    root->RefreshActiveInChain();
    SetSceneRecursive(root, sceneId);
    --suppressCreation;
    Activate(root);
    return root;
}

}  // namespace engine
