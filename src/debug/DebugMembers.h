#pragma once

#include "engine/core/Object.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

#include <any>
#include <functional>
#include <optional>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

namespace game {

// The marks a class puts on the members the debug tools may reach.
struct TweakAttribute {};
struct WatchAttribute {
    // The rounding step of watched float and vector values; 0 pushes them as they are.
    float round = 0;
};
enum class GetStrategy : int32_t { Self = 0, Parent = 1, Children = 2, ParentOnly = 3, ChildrenOnly = 4, Everywhere = 5 };
// An authoring hint on component references; nothing reads it while the game runs.
struct GetAttribute {
    GetStrategy strategy = GetStrategy::Self;
    GetStrategy Strategy() const { return strategy; }
    void set_Strategy(GetStrategy value) { strategy = value; }
};

enum class MemberAccess { Public, Protected, Private };

// One field or property of a class, as the debug tools read and write it.
struct DebugMember {
    std::string name;
    bool isProperty = false;
    bool isStatic = false;
    MemberAccess access = MemberAccess::Public;
    std::type_index valueType = typeid(void);
    std::optional<TweakAttribute> tweak;
    std::optional<WatchAttribute> watch;
    // The value on an object (a static member ignores it).
    std::function<std::any(engine::Object*)> get;
    // Empty for a property without a setter.
    std::function<void(engine::Object*, const std::any&)> set;

    bool CanWrite() const { return static_cast<bool>(set); }
};

namespace detail {

template <class Mark>
void ApplyMark(DebugMember& member, const Mark& mark) {
    if constexpr (std::is_same_v<Mark, TweakAttribute>) member.tweak = mark;
    else if constexpr (std::is_same_v<Mark, WatchAttribute>) member.watch = mark;
    else if constexpr (std::is_same_v<Mark, MemberAccess>) member.access = mark;
    else static_assert(std::is_same_v<Mark, GetAttribute>, "not a member mark");
}

template <class T>
struct MemberOf;
template <class C, class V>
struct MemberOf<V C::*> {
    using Class = C;
    using Value = V;
};

template <class T>
struct GetterOf;
template <class C, class V>
struct GetterOf<V (C::*)() const> {
    using Class = C;
    using Value = std::decay_t<V>;
};

}  // namespace detail

// A field in a class's member list: DebugField<&Bot::debugBehaviors>("debugBehaviors", TweakAttribute{}).
template <auto Field, class... Marks>
DebugMember DebugField(std::string name, const Marks&... marks) {
    using Class = typename detail::MemberOf<decltype(Field)>::Class;
    using Value = typename detail::MemberOf<decltype(Field)>::Value;
    DebugMember member;
    member.name = std::move(name);
    member.valueType = typeid(Value);
    member.get = [](engine::Object* object) -> std::any {
        auto* owner = dynamic_cast<Class*>(object);
        return owner ? std::any(owner->*Field) : std::any();
    };
    member.set = [](engine::Object* object, const std::any& value) {
        auto* owner = dynamic_cast<Class*>(object);
        if (const Value* typed = std::any_cast<Value>(&value); owner && typed) owner->*Field = *typed;
    };
    (detail::ApplyMark(member, marks), ...);
    return member;
}

// A static field: DebugStaticField<&Bot::count>("count", WatchAttribute{}).
template <auto* Field, class... Marks>
DebugMember DebugStaticField(std::string name, const Marks&... marks) {
    using Value = std::remove_pointer_t<decltype(Field)>;
    DebugMember member;
    member.name = std::move(name);
    member.isStatic = true;
    member.valueType = typeid(Value);
    member.get = [](engine::Object*) -> std::any { return std::any(*Field); };
    member.set = [](engine::Object*, const std::any& value) {
        if (const Value* typed = std::any_cast<Value>(&value)) *Field = *typed;
    };
    (detail::ApplyMark(member, marks), ...);
    return member;
}

// A property read through a getter and, when one is given, written through a setter.
template <auto Getter, auto Setter = nullptr, class... Marks>
DebugMember DebugProperty(std::string name, const Marks&... marks) {
    using Class = typename detail::GetterOf<decltype(Getter)>::Class;
    using Value = typename detail::GetterOf<decltype(Getter)>::Value;
    DebugMember member;
    member.name = std::move(name);
    member.isProperty = true;
    member.valueType = typeid(Value);
    member.get = [](engine::Object* object) -> std::any {
        auto* owner = dynamic_cast<Class*>(object);
        return owner ? std::any((owner->*Getter)()) : std::any();
    };
    if constexpr (!std::is_same_v<decltype(Setter), std::nullptr_t>) {
        member.set = [](engine::Object* object, const std::any& value) {
            auto* owner = dynamic_cast<Class*>(object);
            if (const Value* typed = std::any_cast<Value>(&value); owner && typed) (owner->*Setter)(*typed);
        };
    }
    (detail::ApplyMark(member, marks), ...);
    return member;
}

}  // namespace game
