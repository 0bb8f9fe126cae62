#pragma once

#include "engine/core/Object.h"

#include <map>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <vector>

// Finders of the static utilities: scene components among the loaded scenes, and the objects
// held in memory that belong to no scene (assets, templates and their components). Every call
// searches afresh; the results are for immediate use (hold them through engine::Ref).
namespace game::TavikUtilities {

// A kind of object named at run time, as the typed finders name it with T.
class ObjectKind {
public:
    template <class T>
        requires std::is_base_of_v<engine::Object, T>
    static ObjectKind Of() {
        return ObjectKind(typeid(T), [](const engine::Object* object) { return dynamic_cast<const T*>(object) != nullptr; });
    }

    bool Holds(const engine::Object* object) const { return object && _holds(object); }
    std::type_index type() const { return _type; }
    bool operator==(const ObjectKind& other) const { return _type == other._type; }

private:
    using Test = bool (*)(const engine::Object*);
    ObjectKind(std::type_index type, Test holds) : _type(type), _holds(holds) {}

    std::type_index _type;
    Test _holds;
};

namespace detail {
// Scene objects of the loaded scenes and their live components that the kind holds, object first.
std::vector<engine::Object*> FindLoaded(const ObjectKind& kind, bool includeInactive);
// Assets first, then the objects outside the scenes and their live components.
std::vector<engine::Object*> FindUnloaded(const ObjectKind& kind);

template <class T>
std::vector<T*> Typed(const std::vector<engine::Object*>& found) {
    std::vector<T*> typed;
    typed.reserve(found.size());
    for (engine::Object* object : found) typed.push_back(static_cast<T*>(object));
    return typed;
}
}  // namespace detail

inline std::vector<engine::Object*> FindLoadedObjectsOfType(const ObjectKind& kind, bool includeInactive = true) {
    return detail::FindLoaded(kind, includeInactive);
}
inline engine::Object* FindLoadedObjectOfType(const ObjectKind& kind, bool includeInactive = true) {
    auto all = FindLoadedObjectsOfType(kind, includeInactive);
    return all.empty() ? nullptr : all.front();
}
inline std::vector<engine::Object*> FindUnloadedObjectsOfType(const ObjectKind& kind) {
    return detail::FindUnloaded(kind);
}
inline engine::Object* FindUnloadedObjectOfType(const ObjectKind& kind) {
    auto all = FindUnloadedObjectsOfType(kind);
    return all.empty() ? nullptr : all.front();
}

template <class T>
std::vector<T*> FindLoadedObjectsOfType(bool includeInactive = true) {
    return detail::Typed<T>(detail::FindLoaded(ObjectKind::Of<T>(), includeInactive));
}

template <class T>
T* FindLoadedObjectOfType(bool includeInactive = true) {
    auto all = FindLoadedObjectsOfType<T>(includeInactive);
    return all.empty() ? nullptr : all.front();
}

template <class T>
std::vector<T*> FindUnloadedObjectsOfType() {
    return detail::Typed<T>(detail::FindUnloaded(ObjectKind::Of<T>()));
}

template <class T>
T* FindUnloadedObjectOfType() {
    auto all = FindUnloadedObjectsOfType<T>();
    return all.empty() ? nullptr : all.front();
}

// A class template as a value, for IsInstanceOfGenericType. Its specialisations make themselves
// known to it (C++ keeps no list of them): `GenericType::Of<G>().Register<G<Args...>>()`.
class GenericType {
public:
    template <template <class...> class G>
    static GenericType& Of() {
        static GenericType definition;
        return definition;
    }

    template <class Specialisation>
        requires std::is_base_of_v<engine::Object, Specialisation>
    void Register() {
        _specialisations.try_emplace(typeid(Specialisation), ObjectKind::Of<Specialisation>());
    }

    // Whether the instance's kind or one of its bases is a known specialisation.
    bool Holds(const engine::Object* instance) const {
        for (const auto& [type, kind] : _specialisations)
            if (kind.Holds(instance)) return true;
        return false;
    }

private:
    std::map<std::type_index, ObjectKind> _specialisations;
};

// True when the instance is made from a specialisation of the class template genericType.
inline bool IsInstanceOfGenericType(const GenericType& genericType, const engine::Object* instance) {
    return genericType.Holds(instance);
}

}  // namespace game::TavikUtilities
