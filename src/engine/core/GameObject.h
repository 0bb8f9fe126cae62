#pragma once

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

#include <cassert>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace engine {

class Behaviour;
class Scene;
struct SceneHandle;

// A scene object: owns its components (the Transform first) and, through the World, its children.
class GameObject : public Object {
public:
    explicit GameObject(std::string name = "GameObject");
    ~GameObject() override;
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    // Creates an object in the active scene.
    static GameObject* Create(std::string name = "GameObject");
    // Creates an object that belongs to no scene (a template held by the asset registry).
    static GameObject* CreateDetached(std::string name = "GameObject");

    Transform* transform() const { return _transform; }

    int layer() const { return _layer; }
    void set_layer(int layer);
    // Bumped by every change of any object's layer, so systems that mirror layers (physics) read
    // them again only after one.
    static uint64_t layerChanges() { return s_layerChanges; }
    const std::string& tag() const { return _tag; }
    void set_tag(std::string tag) { _tag = std::move(tag); }
    bool CompareTag(const std::string& tag) const { return _tag == tag; }

    bool activeSelf() const { return _activeSelf; }
    // Kept up to date as objects are activated and moved, so asking costs nothing.
    bool activeInHierarchy() const {
        assert(_activeInChain == ActiveInChainWalked());
        return _sceneId != 0 && _activeInChain;
    }
    void SetActive(bool active);

    // The scene this object belongs to; invalid for templates.
    Scene scene() const;

    template <class T, class... Args>
    T* AddComponent(Args&&... args);
    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInParent(bool includeInactive = false) const;
    template <class T>
    bool TryGetComponent(T*& out) const {
        out = GetComponent<T>();
        return out != nullptr;
    }

    const std::vector<std::unique_ptr<Component>>& components() const { return _components; }
    void SendMessage(const std::string& operation) const;

    uint32_t sceneId() const { return _sceneId; }
    // Changes whenever a component is added or removed, so caches of the list know they are stale.
    uint64_t componentVersion() const { return _componentVersion; }

private:
    friend class World;
    friend class Transform;
    friend class SceneManager;
    Component* AttachComponent(std::unique_ptr<Component> component);
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const;
    // After this object's own activity or its parent changed: its chain flag and its
    // descendants' follow.
    void RefreshActiveInChain();
    bool ActiveInChainWalked() const;

    std::vector<std::unique_ptr<Component>> _components;
    Transform* _transform = nullptr;
    int _layer = 0;
    static inline uint64_t s_layerChanges = 0;
    std::string _tag = "Untagged";
    bool _activeSelf = true;
    bool _activeInChain = true;  // this object and every ancestor active themselves
    uint32_t _sceneId = 0;  // 0: no scene
    uint64_t _componentVersion = 0;
};

// Implementation of the component templates.

template <class T, class... Args>
T* GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "components derive from engine::Component");
    static_assert(!std::is_same_v<T, Transform>, "every object has exactly one Transform");
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    if constexpr (std::is_copy_constructible_v<T>) {
        static_cast<Component&>(*component)._cloner = [](const Component& source) -> std::unique_ptr<Component> {
            return std::make_unique<T>(static_cast<const T&>(source));
        };
    }
    if constexpr (std::is_base_of_v<Behaviour, T>) {
        component->_physicsNotices = T::template PhysicsNoticesOf<T>();
        component->_frameMoments = T::template FrameMomentsOf<T>();
    }
    return static_cast<T*>(AttachComponent(std::move(component)));
}

template <class T>
T* GameObject::GetComponent() const {
    for (auto& c : _components)
        if (auto* typed = dynamic_cast<T*>(c.get()); typed && !c->IsDestroyRequested()) return typed;
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> out;
    for (auto& c : _components)
        if (auto* typed = dynamic_cast<T*>(c.get()); typed && !c->IsDestroyRequested()) out.push_back(typed);
    return out;
}

template <class T>
void GameObject::CollectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const {
    if (!includeInactive && !activeInHierarchy()) return;
    for (auto& c : _components) {
        if (auto* typed = dynamic_cast<T*>(c.get()); typed && !c->IsDestroyRequested()) {
            out.push_back(typed);
            if (firstOnly) return;
        }
    }
    for (Transform* child : _transform->children()) {
        child->gameObject()->CollectInChildren(out, includeInactive, firstOnly);
        if (firstOnly && !out.empty()) return;
    }
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    std::vector<T*> out;
    CollectInChildren(out, includeInactive, true);
    return out.empty() ? nullptr : out.front();
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    CollectInChildren(out, includeInactive, false);
    return out;
}

template <class T>
T* GameObject::GetComponentInParent(bool includeInactive) const {
    for (const Transform* t = _transform; t; t = t->parent()) {
        GameObject* go = t->gameObject();
        if (!includeInactive && !go->activeInHierarchy()) continue;
        if (T* found = go->GetComponent<T>()) return found;
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInParent(bool includeInactive) const {
    std::vector<T*> out;
    for (const Transform* t = _transform; t; t = t->parent()) {
        GameObject* go = t->gameObject();
        if (!includeInactive && !go->activeInHierarchy()) continue;
        for (T* found : go->GetComponents<T>()) out.push_back(found);
    }
    return out;
}

}  // namespace engine
