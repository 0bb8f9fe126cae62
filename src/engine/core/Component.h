#pragma once

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

#include <memory>
#include <string>

namespace engine {

class GameObject;
class Transform;

// Base of everything attached to a GameObject. The object owns its components.
class Component : public Object {
public:
    Component() = default;
    // A copied component belongs to no object until it is attached.
    Component(const Component& other) : Object(other), _cloner(other._cloner) {}
    Component& operator=(const Component&) = default;
    ~Component() override = default;

    GameObject* gameObject() const { return _gameObject; }
    Transform* transform() const;
    const std::string& tag() const;
    bool CompareTag(const std::string& tag) const;

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;

    // Calls every component on this object that registered a parameterless operation of this name.
    void SendMessage(const std::string& operation) const;

    // Deep copy used by Instantiate; null when the type cannot be copied.
    std::unique_ptr<Component> Clone() const { return _cloner ? _cloner(*this) : nullptr; }

private:
    friend class GameObject;
    friend class World;
    using Cloner = std::unique_ptr<Component> (*)(const Component&);
    GameObject* _gameObject = nullptr;
    Cloner _cloner = nullptr;
};

}  // namespace engine

// The component query templates are defined with GameObject. Transform.h, which GameObject.h
// needs complete, brings GameObject.h in itself once Transform is defined.
#ifndef ENGINE_INCLUDING_TRANSFORM
#include "engine/core/GameObject.h"
#endif
