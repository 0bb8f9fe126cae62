#pragma once

#include "debug/DebugMembers.h"

#include "engine/core/Lifetime.h"

#include <string>
#include <typeindex>
#include <vector>

namespace game {

// One of the game's classes as the debug tools scan it: its members in declaration order (fields
// before properties) and the live objects of the class.
struct DebugType {
    // Namespace-qualified when the class has a namespace in the game's own naming.
    std::string fullName;
    std::type_index type = typeid(void);
    std::vector<DebugMember> fields;
    std::vector<DebugMember> properties;
    // The registered base classes, nearest first.
    std::vector<std::type_index> bases;
    // Loaded objects of the class on active scene objects, derived classes included.
    std::vector<engine::Object*> (*liveObjects)() = nullptr;
};

// The registry the tweak and watch editors scan instead of reflection. A class lists its marked
// members in a static `DebugFields()` returning DebugMember entries (DebugField, DebugProperty);
// the game's classes are registered by one explicit list, so every scan, and with it the names of
// the variables made and the debug page's order, is the same in every run.
class DebugTypes {
public:
    // The game's classes in their fixed order (registered on first use).
    static const std::vector<DebugType>& All();
    static const DebugType* Find(std::type_index type);

    template <class T, class... Bases>
    static void Add(std::string fullName) {
        DebugType type;
        type.fullName = std::move(fullName);
        type.type = typeid(T);
        for (DebugMember& member : T::DebugFields())
            (member.isProperty ? type.properties : type.fields).push_back(std::move(member));
        (type.bases.push_back(typeid(Bases)), ...);
        type.liveObjects = [] {
            std::vector<engine::Object*> objects;
            for (T* found : engine::FindObjectsOfType<T>()) objects.push_back(found);
            return objects;
        };
        Types().push_back(std::move(type));
    }

    // Tests register classes of their own in place of the game's.
    static void ResetForTests(bool registerGameTypes = false);

private:
    static std::vector<DebugType>& Types();
    static void RegisterGameTypes();
};

}  // namespace game
