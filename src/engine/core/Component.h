#pragma once

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

#include <memory>
#include <string>

namespace engine {

class GameObject;
class Transform;

namespace detail {
// Dependent on T, so GameObject needs to be complete only where a query is instantiated.
template <class T, class G = GameObject>
struct ComponentQuery {
    static T* Of(const G* go) { return go ? go->template GetComponent<T>() : nullptr; }
    static T* InChildren(const G* go, bool includeInactive) {
        return go ? go->template GetComponentInChildren<T>(includeInactive) : nullptr;
    }
    static T* InParent(const G* go, bool includeInactive) {
        return go ? go->template GetComponentInParent<T>(includeInactive) : nullptr;
    }
};
}  // namespace detail

// Base of everything attached to a GameObject. The object owns its components.
class Component : public Object {
public:
    Component() = default;
    // A copied component belongs to no object until it is attached.
    Component(const Component& other) : Object(other), _cloner(other._cloner) {}
    Component& operator=(const Component&) = default;
    ~Component() override = default;

    GameObject* gameObject() const { return _gameObject; }
    Transform* transform() const { return _transform; }
    const std::string& tag() const;
    bool CompareTag(const std::string& tag) const;

    // Need GameObject.h where they are used: this header leaves it out, so that a component's
    // header does not bring in the object, its Transform and the math behind them.
    template <class T>
    T* GetComponent() const {
        return detail::ComponentQuery<T>::Of(_gameObject);
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        return detail::ComponentQuery<T>::InChildren(_gameObject, includeInactive);
    }
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const {
        return detail::ComponentQuery<T>::InParent(_gameObject, includeInactive);
    }

    // Calls every component on this object that registered a parameterless operation of this name.
    void SendMessage(const std::string& operation) const;

    // Deep copy used by Instantiate; null when the type cannot be copied.
    std::unique_ptr<Component> Clone() const { return _cloner ? _cloner(*this) : nullptr; }

private:
    friend class GameObject;
    friend class World;
    using Cloner = std::unique_ptr<Component> (*)(const Component&);
    GameObject* _gameObject = nullptr;
    Transform* _transform = nullptr;  // the object's, kept beside it: asked for all over every frame
    Cloner _cloner = nullptr;
};

}  // namespace engine
