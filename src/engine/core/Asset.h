#pragma once

#include "engine/core/Object.h"

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace engine {

class GameObject;

// Data that belongs to no scene (variable and event assets, the game data, themes, feedbacks...).
// Owned by the asset registry.
class Asset : public Object {
public:
    using Object::Object;
    ~Asset() override = default;

    // Raised when the asset is registered (loaded), like the engine's asset "enabled" moment.
    virtual void OnAssetEnabled() {}
    // Raised before the registry lets it go.
    virtual void OnAssetDisabled() {}
};

class AssetRegistry {
public:
    // Takes ownership and raises OnAssetEnabled. Returns the asset.
    template <class T>
    static T* Add(std::unique_ptr<T> asset) {
        static_assert(std::is_base_of_v<Asset, T>);
        T* raw = asset.get();
        AddOwned(std::move(asset));
        return raw;
    }
    template <class T, class... Args>
    static T* Create(Args&&... args) {
        return Add(std::make_unique<T>(std::forward<Args>(args)...));
    }

    template <class T>
    static T* Find(const std::string& name) {
        for (Asset* a : All())
            if (a->name == name)
                if (auto* typed = dynamic_cast<T*>(a)) return typed;
        return nullptr;
    }
    template <class T>
    static std::vector<T*> FindAll() {
        std::vector<T*> out;
        for (Asset* a : All())
            if (auto* typed = dynamic_cast<T*>(a)) out.push_back(typed);
        return out;
    }
    static std::vector<Asset*> All();
    // False when the registry does not hold the asset.
    static bool Remove(Asset* asset);

    // Object templates: inactive hierarchies outside any scene, copied by Instantiate.
    static void AddTemplate(const std::string& name, GameObject* root);
    static GameObject* GetTemplate(const std::string& name);

    // Destroys every asset and template (quit, test reset).
    static void Clear();

private:
    static void AddOwned(std::unique_ptr<Asset> asset);
};

}  // namespace engine
