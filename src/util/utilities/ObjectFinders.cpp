/*
 * Gathers objects of a requested kind by walking either the scene objects or the assets and
 * detached objects, with Collect testing each game object and its components for both searches.
 */
#include "util/utilities/ObjectFinders.h"

#include "engine/core/Asset.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"

namespace game::TavikUtilities::detail {
namespace {

void Collect(engine::GameObject* go, const ObjectKind& kind, std::vector<engine::Object*>& found) {
    if (kind.Holds(go)) found.push_back(go);
    for (auto& component : go->components()) {
        // A component can still be listed after its destruction was requested; skipping it keeps
        // callers from receiving an object about to disappear.
        if (component->IsDestroyRequested()) continue;
        if (kind.Holds(component.get())) found.push_back(component.get());
    }
}

}  // namespace

std::vector<engine::Object*> FindLoaded(const ObjectKind& kind, bool includeInactive) {
    std::vector<engine::Object*> found;
    for (engine::GameObject* go : engine::AllSceneObjects(includeInactive)) Collect(go, kind, found);
    return found;
}

std::vector<engine::Object*> FindUnloaded(const ObjectKind& kind) {
    std::vector<engine::Object*> found;
    // Order matters: the single-object finders take the front entry, so a matching asset wins over
    // a detached object.
    for (engine::Asset* asset : engine::AssetRegistry::All())
        if (kind.Holds(asset)) found.push_back(asset);
    for (engine::GameObject* go : engine::AllDetachedObjects()) Collect(go, kind, found);
    return found;
}

}  // namespace game::TavikUtilities::detail
