/*
 * Assets are owned here in the order they were registered, while templates are only referred to by
 * name and read as null once destroyed elsewhere. Find and FindAll walk the copy that All returns.
 * Both ways out, Remove and Clear, take an asset off the list before telling it, so it can no
 * longer be found during its own OnAssetDisabled.
 */
#include "engine/core/Asset.h"

#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"

#include <algorithm>
#include <map>

namespace engine {
namespace {
struct Registry {
    std::vector<std::unique_ptr<Asset>> assets;
    std::map<std::string, Ref<GameObject>> templates;
};
Registry& R() {
    static Registry registry;
    return registry;
}
}  // namespace

void AssetRegistry::AddOwned(std::unique_ptr<Asset> asset) {
    Asset* raw = asset.get();
    R().assets.push_back(std::move(asset));
    // Told after it is stored, so the callback can already find the asset; the raw pointer stays
    // good even if the list grows.
    raw->OnAssetEnabled();
}

std::vector<Asset*> AssetRegistry::All() {
    std::vector<Asset*> out;
    out.reserve(R().assets.size());
    for (auto& a : R().assets) out.push_back(a.get());
    return out;
}

bool AssetRegistry::Remove(Asset* asset) {
    auto& list = R().assets;
    auto it = std::find_if(list.begin(), list.end(), [asset](auto& a) { return a.get() == asset; });
    if (it == list.end()) return false;
    // Keeps the asset alive through the callback; it is freed on return, and the caller's pointer
    // with it.
    std::unique_ptr<Asset> owned = std::move(*it);
    list.erase(it);
    owned->OnAssetDisabled();
    return true;
}

void AssetRegistry::AddTemplate(const std::string& name, GameObject* root) {
    if (!root) return;
    if (root->sceneId() != 0) Log::Warning("Template '" + name + "' is a scene object, not a detached hierarchy", root);
    // A repeated name replaces the earlier entry.
    R().templates[name] = Ref<GameObject>(root);
}

GameObject* AssetRegistry::GetTemplate(const std::string& name) {
    auto it = R().templates.find(name);
    return it == R().templates.end() ? nullptr : it->second.Get();
}

void AssetRegistry::Clear() {
    // Templates go first, while the assets they may use still exist.
    for (auto& [name, ref] : R().templates)
        if (GameObject* go = ref.Get()) DestroyImmediate(go);
    R().templates.clear();
    // Last registered first: later assets may refer to earlier ones.
    while (!R().assets.empty()) {
        std::unique_ptr<Asset> owned = std::move(R().assets.back());
        R().assets.pop_back();
        owned->OnAssetDisabled();
    }
}

}  // namespace engine
