/*
 * Free functions for creating, destroying and finding objects, mostly thin calls into the World.
 * The searches cover the open scenes and then the scene of objects that survive loading, while
 * templates, which have scene id 0, are listed separately. Counterpart finds the matching
 * component in a copied object tree by position rather than by name.
 */
#include "engine/core/Lifetime.h"

#include "engine/core/InstanceList.h"
#include "engine/core/World.h"

#include <algorithm>

namespace engine {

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
    // A count rather than a flag, so a nested call does not lift the hold of an outer one. It must
    // be back down before Activate is called for the copy.
    ++world.suppressCreation;
    GameObject* copy = world.Instantiate(original, parent, false);
    if (copy) copy->transform()->SetPositionAndRotation(position, rotation);
    --world.suppressCreation;
    if (copy) world.Activate(copy);
    return copy;
}

void detail::VisitSceneObjects(bool includeInactive, const std::function<void(GameObject*)>& visit) {
    // One pass in scene order that skips inactive branches whole: no list of every object, and no
    // walk up the parents of each one.
    auto walk = [&](auto& self, GameObject* go) -> void {
        // Testing the object's own flag is enough, since the walk gets here only through ancestors
        // that passed the same test.
        if (!includeInactive && (!go->activeSelf() || go->sceneId() == 0)) return;
        visit(go);
        for (Transform* child : go->transform()->children()) self(self, child->gameObject());
    };
    const World& world = World::Get();
    // The scene ids are copied, and each is looked up again before use, so a scene that can no
    // longer be found is skipped. The roots are walked in place, so a visitor must not add or
    // remove roots; AllSceneObjects gives a list to work from instead.
    std::vector<uint32_t> scenes = world.openScenes;
    // Zero means there is no such scene.
    if (world.dontDestroyScene) scenes.push_back(world.dontDestroyScene);
    for (uint32_t id : scenes)
        if (const World::SceneData* scene = world.FindScene(id))
            for (GameObject* root : scene->roots) walk(walk, root);
}

std::vector<GameObject*> AllSceneObjects(bool includeInactive) {
    std::vector<GameObject*> all;
    detail::VisitSceneObjects(includeInactive, [&all](GameObject* go) { all.push_back(go); });
    return all;
}

bool detail::FoundInScenes(const Component* component) {
    const GameObject* go = component->gameObject();
    if (!go || component->IsDestroyRequested() || !go->activeInHierarchy()) return false;
    const World& world = World::Get();
    const uint32_t scene = go->sceneId();
    // An active object has a nonzero scene id, so this cannot match by accident while
    // dontDestroyScene is still 0.
    return scene == world.dontDestroyScene ||
           std::find(world.openScenes.begin(), world.openScenes.end(), scene) != world.openScenes.end();
}

std::vector<GameObject*> AllDetachedObjects() {
    std::vector<GameObject*> all = World::Get().AllObjects(true);
    std::erase_if(all, [](GameObject* go) { return go->sceneId() != 0; });
    return all;
}

// The component must sit on the original or below it, and the copy must still have the same child
// order, because only indices are compared.
Component* detail::Counterpart(const GameObject* original, const GameObject* copy, const Component* component) {
    if (!copy) return nullptr;
    // Same path of child indices, same index among components.
    std::vector<int> path;
    const GameObject* owner = component->gameObject();
    for (const Transform* t = owner->transform(); t && t != original->transform(); t = t->parent())
        path.push_back(t->GetSiblingIndex());
    const GameObject* target = copy;
    // The path was gathered from the owner upwards, so it is read backwards. For the first child
    // of the original's second child it holds 0, 1, and the descent takes GetChild(1), then
    // GetChild(0).
    for (auto it = path.rbegin(); it != path.rend(); ++it) target = target->transform()->GetChild(*it)->gameObject();
    const auto& source = owner->components();
    int index = 0;
    for (auto& c : source) {
        if (c.get() == component) break;
        ++index;
    }
    const auto& dest = target->components();
    // Null if the copy's object has fewer components than this index needs.
    return index < static_cast<int>(dest.size()) ? dest[index].get() : nullptr;
}

}  // namespace engine
