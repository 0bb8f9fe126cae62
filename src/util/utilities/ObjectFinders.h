#pragma once

#include "engine/core/Asset.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"

#include <algorithm>
#include <type_traits>
#include <vector>

// Finders of the static utilities: scene components among the loaded scenes, and the objects
// held in memory that belong to no scene (assets, templates and their components). Every call
// searches afresh; the results are for immediate use (hold them through engine::Ref).
namespace game::TavikUtilities {

template <class T>
std::vector<T*> FindLoadedObjectsOfType(bool includeInactive = true) {
    if constexpr (std::is_same_v<T, engine::GameObject>) {
        return engine::AllSceneObjects(includeInactive);
    } else {
        return engine::FindObjectsOfType<T>(includeInactive);
    }
}

template <class T>
T* FindLoadedObjectOfType(bool includeInactive = true) {
    auto all = FindLoadedObjectsOfType<T>(includeInactive);
    return all.empty() ? nullptr : all.front();
}

// Assets first, then the objects outside the scenes and their components.
template <class T>
std::vector<T*> FindUnloadedObjectsOfType() {
    std::vector<T*> found;
    for (engine::Asset* asset : engine::AssetRegistry::All())
        if (auto* typed = dynamic_cast<T*>(asset)) found.push_back(typed);
    for (engine::GameObject* go : engine::AllDetachedObjects()) {
        if (auto* typed = dynamic_cast<T*>(go)) found.push_back(typed);
        for (auto& component : go->components()) {
            if (component->IsDestroyRequested()) continue;
            if (auto* typed = dynamic_cast<T*>(component.get())) found.push_back(typed);
        }
    }
    return found;
}

template <class T>
T* FindUnloadedObjectOfType() {
    auto all = FindUnloadedObjectsOfType<T>();
    return all.empty() ? nullptr : all.front();
}

}  // namespace game::TavikUtilities
