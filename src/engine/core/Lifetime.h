#pragma once

#include "engine/core/Component.h"

#include <functional>
#include <type_traits>
#include <vector>

namespace engine {

class GameObject;
class Transform;
struct Quaternion;
struct Vector3;

// Destruction is carried out at the end of the frame: children first, OnDisabled then
// OnDestroyed. Destroying an already destroyed or empty object does nothing.
void Destroy(Object* object, float delay = 0);
void DestroyImmediate(Object* object);
// Moves the object's root to the scene of objects that survive loads.
void DontDestroyOnLoad(GameObject* object);

// Deep copy of a hierarchy with its components; handles inside the copy that pointed into the
// source point at the copy's counterparts. The copy is placed in the active scene.
GameObject* Instantiate(const GameObject* original);
GameObject* Instantiate(const GameObject* original, Transform* parent, bool instantiateInWorldSpace = false);
GameObject* Instantiate(const GameObject* original, const Vector3& position, const Quaternion& rotation);
GameObject* Instantiate(const GameObject* original, const Vector3& position, const Quaternion& rotation,
                        Transform* parent);

// The component overloads copy the component's whole object and return the copy's counterpart.
template <class T>
    requires std::is_base_of_v<Component, T>
T* Instantiate(const T* original, Transform* parent = nullptr, bool instantiateInWorldSpace = false);
template <class T>
    requires std::is_base_of_v<Component, T>
T* Instantiate(const T* original, const Vector3& position, const Quaternion& rotation, Transform* parent = nullptr);

// Every object of the loaded scenes (and the survivors' scene).
std::vector<GameObject*> AllSceneObjects(bool includeInactive);
// Every template and asset-held object outside the scenes.
std::vector<GameObject*> AllDetachedObjects();

namespace detail {
// Every object of the loaded scenes in scene order, as AllSceneObjects lists them.
void VisitSceneObjects(bool includeInactive, const std::function<void(GameObject*)>& visit);
}  // namespace detail

template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    std::vector<T*> found;
    // Generic, so that GameObject needs to be complete only where this is used.
    detail::VisitSceneObjects(includeInactive, [&found](auto* go) {
        for (auto& c : go->components()) {
            if (c->IsDestroyRequested()) continue;
            if (auto* typed = dynamic_cast<T*>(c.get())) found.push_back(typed);
        }
    });
    return found;
}

template <class T>
T* FindObjectOfType(bool includeInactive = false) {
    auto all = FindObjectsOfType<T>(includeInactive);
    return all.empty() ? nullptr : all.front();
}

namespace detail {
// Finds in `copy` the counterpart of `component` found in `original`.
Component* Counterpart(const GameObject* original, const GameObject* copy, const Component* component);
}

template <class T>
    requires std::is_base_of_v<Component, T>
T* Instantiate(const T* original, Transform* parent, bool instantiateInWorldSpace) {
    if (!original || !original->gameObject()) return nullptr;
    GameObject* copy = Instantiate(original->gameObject(), parent, instantiateInWorldSpace);
    return static_cast<T*>(detail::Counterpart(original->gameObject(), copy, original));
}

template <class T>
    requires std::is_base_of_v<Component, T>
T* Instantiate(const T* original, const Vector3& position, const Quaternion& rotation, Transform* parent) {
    if (!original || !original->gameObject()) return nullptr;
    GameObject* copy = Instantiate(original->gameObject(), position, rotation, parent);
    return static_cast<T*>(detail::Counterpart(original->gameObject(), copy, original));
}

}  // namespace engine
