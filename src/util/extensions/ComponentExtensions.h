#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

#include <array>
#include <cstdint>
#include <type_traits>
#include <typeindex>
#include <typeinfo>

// Component searches of the extension library.
namespace game::TavikExtensions {

// Without `includeInactive` inactive objects are skipped; with it every object is searched.
template <class T>
T* GetComponentInChildren(const engine::Component* component, bool includeInactive) {
    return component && component->gameObject() ? component->gameObject()->GetComponentInChildren<T>(includeInactive)
                                                : nullptr;
}
template <class T>
T* GetComponentInParent(const engine::Component* component, bool includeInactive) {
    return component && component->gameObject() ? component->gameObject()->GetComponentInParent<T>(includeInactive)
                                                : nullptr;
}

namespace detail {
// Whether components of one run-time kind are T, learnt once per kind: a failed dynamic_cast
// walks the kind's whole class chain, and contact handlers search every part of every unit that
// touches them at every step. Two kinds sharing a slot only cost a cast again.
template <class T>
bool IsKindOf(const engine::Component& component) {
    struct Slot {
        const std::type_info* kind = nullptr;
        bool is = false;
    };
    static std::array<Slot, 64> slots;
    const std::type_info& kind = typeid(component);
    Slot& slot = slots[(reinterpret_cast<std::uintptr_t>(&kind) >> 4) & (slots.size() - 1)];
    if (slot.kind != &kind) slot = {&kind, dynamic_cast<const T*>(&component) != nullptr};
    return slot.is;
}

// Objects seen to hold no T, each with its component version then: hundreds of soldiers stand in
// the towers' triggers step after step, and an object whose components did not change since
// needs no new look at them. A handle names one object only, and adding a component moves the
// version on; a slot shared by two objects only costs a search again.
template <class T>
struct AbsentKind {
    struct Slot {
        engine::ObjectHandle object;
        uint64_t version = 0;
    };
    static inline std::array<Slot, 1024> slots;
    static Slot& For(engine::ObjectHandle object) {
        return slots[(object.index * 2654435761u) >> 22];
    }
};
}  // namespace detail

// The same answers as GameObject::GetComponent, GetComponentInParent and GetComponentInChildren,
// for hot paths.
template <class T>
T* FindComponent(const engine::GameObject* object) {
    if (!object) return nullptr;
    const engine::ObjectHandle handle = object->GetHandle();
    auto& absent = detail::AbsentKind<T>::For(handle);
    if (absent.object == handle && absent.version == object->componentVersion()) return nullptr;
    bool any = false;
    for (const auto& c : object->components()) {
        if (!detail::IsKindOf<T>(*c)) continue;
        if (!c->IsDestroyRequested()) return dynamic_cast<T*>(c.get());
        any = true;
    }
    if (!any) absent = {handle, object->componentVersion()};
    return nullptr;
}
template <class T>
T* FindComponentInParent(const engine::GameObject* object, bool includeInactive) {
    for (const engine::Transform* t = object ? object->transform() : nullptr; t; t = t->parent()) {
        const engine::GameObject* go = t->gameObject();
        if (!includeInactive && !go->activeInHierarchy()) continue;
        if (T* found = FindComponent<T>(go)) return found;
    }
    return nullptr;
}
template <class T>
T* FindComponentInChildren(const engine::GameObject* object, bool includeInactive) {
    if (!object || (!includeInactive && !object->activeInHierarchy())) return nullptr;
    if (T* found = FindComponent<T>(object)) return found;
    for (const engine::Transform* child : object->transform()->children())
        if (T* found = FindComponentInChildren<T>(child->gameObject(), includeInactive)) return found;
    return nullptr;
}

// Marks an object changed for the authoring tools; nothing in the player.
inline void SetDirty(const engine::Object* /*obj*/) {}

// Settings copies. C++ has no reflection, so a component kind whose settings may be copied says so
// once with RegisterCopyable<T>(); T's copy assignment then copies them. Engine components are
// never registered: their members mirror state held by the physics and render worlds.
namespace detail {
using SettingsCopy = void (*)(engine::Component& target, const engine::Component& source);
void RegisterSettingsCopy(std::type_index type, SettingsCopy copy);
SettingsCopy FindSettingsCopy(std::type_index type);
}  // namespace detail

template <class T>
void RegisterCopyable() {
    static_assert(std::is_base_of_v<engine::Component, T> && std::is_copy_assignable_v<T>);
    detail::RegisterSettingsCopy(typeid(T), [](engine::Component& target, const engine::Component& source) {
        static_cast<T&>(target) = static_cast<const T&>(source);
    });
}

// Copies the settings of `other` into `comp`. None when the run-time kinds differ, when either is
// missing, or when the kind was not registered (logged).
engine::Component* CopyComponentSettings(engine::Component* comp, const engine::Component* other);

template <class T>
T* CopyComponent(T* comp, const T* other) {
    return dynamic_cast<T*>(CopyComponentSettings(comp, other));
}

// Adds a component of kind T to the object and copies the settings of `toAdd` into it.
template <class T>
T* AddComponent(engine::GameObject* sceneObject, const T* toAdd) {
    if (!sceneObject) return nullptr;
    T* added = sceneObject->AddComponent<T>();
    CopyComponent(added, toAdd);
    return added;
}

template <class T>
T* CopyComponent(engine::GameObject* sceneObject, const T* toAdd) {
    return AddComponent(sceneObject, toAdd);
}

}  // namespace game::TavikExtensions
