/*
 * Keeps a static registry from id to owner, against which each component checks its own id on
 * creation, on enabling and from the tool hooks. An empty id is replaced by a new one, an
 * unclaimed id is registered, and an id registered to another owner is given up for a new one.
 * Destruction removes the component's entry.
 */
#include "util/behaviours/UniqueGUID.h"

#include "util/extensions/ComponentExtensions.h"
#include "util/extensions/TextExtensions.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/platform/Guid.h"

#include <iterator>

namespace game {

std::map<std::string, engine::Ref<UniqueGUID>>& UniqueGUID::AllGUID() {
    static std::map<std::string, engine::Ref<UniqueGUID>> all;
    return all;
}

void UniqueGUID::ResetForTests() {
    AllGUID().clear();
}

// Cuts at the first underscore because the identifier's text holds none, while a scene name may:
// an id ending in "_Level_2" yields "Level_2".
std::string UniqueGUID::ScenePart(const std::string& id) {
    const size_t underscore = id.find('_');
    return underscore == std::string::npos ? std::string() : id.substr(underscore + 1);
}

void UniqueGUID::OnCreate() {
    CheckGUID();
}
void UniqueGUID::OnEnabled() {
    CheckGUID();
}
void UniqueGUID::OnDestroyed() {
    RemoveGUID();
}

void UniqueGUID::CheckGUID() {
    if (TavikExtensions::IsNullOrEmpty(GUID)) {
        NewGUID();
        return;
    }
    const engine::Scene scene = gameObject()->scene();
    if (scene.IsValid() && ScenePart(GUID) != scene.name()) ResetGUID();
    auto& all = AllGUID();
    const auto entry = all.find(GUID);
    if (entry == all.end()) {
        AddGUID();
        return;
    }
    if (entry->second.Get() == this) return;
    ResetGUID();
    NewGUID();
}

// Only returns a free id without claiming it; the caller must store it in GUID and then call
// AddGUID.
std::string UniqueGUID::GetUniqueGUID() {
    auto& all = AllGUID();
    // Entries of destroyed owners go first, so the loop below compares against live ids only.
    std::erase_if(all, [](const auto& entry) { return !entry.second; });
    const engine::Scene scene = gameObject()->scene();
    std::string id;
    do {
        id = engine::Guid::NewGuid().ToString();
        if (scene.IsValid()) {
            id += '_';
            id += scene.name();
        }
    } while (all.contains(id));
    return id;
}

void UniqueGUID::NewGUID() {
    GUID = GetUniqueGUID();
    AddGUID();
    TavikExtensions::SetDirty(this);
}

void UniqueGUID::AddGUID() {
    if (GUID.empty()) return;
    // try_emplace never overwrites, so an id already registered stays with its first owner.
    AllGUID().try_emplace(GUID, this);
}

void UniqueGUID::RemoveGUID() {
    if (GUID.empty()) return;
    auto& all = AllGUID();
    // Only our own entry: a duplicate destroyed before its check must not unregister the owner.
    if (auto entry = all.find(GUID); entry != all.end() && (entry->second.Get() == this || !entry->second))
        all.erase(entry);
}

void UniqueGUID::ResetGUID() {
    GUID.clear();
}

void UniqueGUID::ForceGenerate() {
    // Must precede the new id, because RemoveGUID looks the old entry up by the current GUID.
    RemoveGUID();
    GUID = GetUniqueGUID();
    AddGUID();
    TavikExtensions::SetDirty(this);
}

void UniqueGUID::Clear() {
    GUID.clear();
    TavikExtensions::SetDirty(this);
}

}  // namespace game
