/*
 * Measures scene objects from their collider and renderer boxes. GetBounds settles for the first
 * box it finds, while the GetChildrenBounds overloads merge boxes over an object's hierarchy and
 * then over a list of objects.
 */
#include "util/utilities/ObjectBounds.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/render/Renderer.h"

#include <optional>

namespace game::TavikUtilities {
namespace {

// Returns an optional so that callers can tell "no solid collider" from a real box of zero size.
std::optional<engine::Bounds> OwnColliderBounds(const engine::GameObject& sceneObject) {
    const engine::Collider* collider = sceneObject.GetComponent<engine::Collider>();
    if (collider && !collider->isTrigger) return collider->bounds();
    return std::nullopt;
}

}  // namespace

engine::Bounds GetBounds(const engine::GameObject* sceneObject) {
    if (!sceneObject) return {};
    if (auto bounds = OwnColliderBounds(*sceneObject)) return *bounds;
    if (const auto* renderer = sceneObject->GetComponentInChildren<engine::Renderer>()) return renderer->bounds();
    return {};
}

engine::Bounds GetChildrenBounds(const engine::GameObject* sceneObject) {
    if (!sceneObject) return {};
    std::optional<engine::Bounds> result = OwnColliderBounds(*sceneObject);
    for (const engine::Renderer* renderer : sceneObject->GetComponentsInChildren<engine::Renderer>()) {
        // Particle renderers are left out so that emitted particles do not change the object's
        // measured size.
        if (dynamic_cast<const engine::ParticleSystemRenderer*>(renderer)) continue;
        // The first box is assigned, not merged into a default one, which would pull the origin
        // into the union: a lone renderer spanning 10 to 12 on x would come out as 0 to 12.
        if (result)
            result->Encapsulate(renderer->bounds());
        else
            result = renderer->bounds();
    }
    return result.value_or(engine::Bounds{});
}

engine::Bounds GetChildrenBounds(const std::vector<engine::GameObject*>& sceneObjects) {
    if (sceneObjects.empty()) return {};
    engine::Bounds result = GetChildrenBounds(sceneObjects.front());
    // Starts at 1 because the first object's box already seeds the result.
    for (size_t i = 1; i < sceneObjects.size(); ++i) result.Encapsulate(GetChildrenBounds(sceneObjects[i]));
    return result;
}

engine::Bounds GetChildrenBounds(const std::vector<engine::Ref<engine::GameObject>>& sceneObjects) {
    std::vector<engine::GameObject*> objects;
    objects.reserve(sceneObjects.size());
    // Handles that give null are kept as entries, so both list overloads treat missing objects
    // alike.
    for (const auto& sceneObject : sceneObjects) objects.push_back(sceneObject.Get());
    return GetChildrenBounds(objects);
}

}  // namespace game::TavikUtilities
