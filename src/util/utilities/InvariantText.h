#pragma once

#include "core/TavikEnumNames.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/text/NumberFormat.h"

#include <concepts>
#include <string>
#include <string_view>
#include <type_traits>

// The invariant-culture text of values, as the variable assets record them. Without a format:
// "True"/"False", decimal ints, the shortest float text with '.', an enumeration's name, an
// object's name and type ("" for none), a layer mask's bits as an int, vectors as
// "(1.00, 2.50, -3.00)". With a format (the empty one included) numbers, enumerations and vector
// components take it; other kinds ignore it.
namespace game::TavikUtilities {

std::string ToStringInvariant(bool obj);
std::string ToStringInvariant(bool obj, std::string_view format);
std::string ToStringInvariant(float obj);
std::string ToStringInvariant(float obj, std::string_view format);
std::string ToStringInvariant(double obj);
std::string ToStringInvariant(double obj, std::string_view format);
std::string ToStringInvariant(engine::LayerMask obj);
std::string ToStringInvariant(engine::LayerMask obj, std::string_view format);
std::string ToStringInvariant(engine::Vector2 obj);
std::string ToStringInvariant(engine::Vector2 obj, std::string_view format);
std::string ToStringInvariant(engine::Vector3 obj);
std::string ToStringInvariant(engine::Vector3 obj, std::string_view format);
std::string ToStringInvariant(const engine::Object* obj);
std::string ToStringInvariant(const engine::Object* obj, std::string_view format);
std::string ToStringInvariant(std::string_view obj);
std::string ToStringInvariant(std::string_view obj, std::string_view format);
inline std::string ToStringInvariant(const char* obj) { return ToStringInvariant(std::string_view(obj ? obj : "")); }

template <std::integral T>
    requires(!std::same_as<T, bool>)
std::string ToStringInvariant(T obj) {
    return engine::FormatNumber(obj);
}
template <std::integral T>
    requires(!std::same_as<T, bool>)
std::string ToStringInvariant(T obj, std::string_view format) {
    return engine::FormatNumber(obj, format);
}

template <class T>
std::string ToStringInvariant(const engine::Ref<T>& obj) {
    return ToStringInvariant(static_cast<const engine::Object*>(obj.Get()));
}
template <class T>
std::string ToStringInvariant(const engine::Ref<T>& obj, std::string_view format) {
    return ToStringInvariant(static_cast<const engine::Object*>(obj.Get()), format);
}

// Enumerations give the name registered in `TavikEnumNames` or found by an ADL `ToString(value)`
// beside the enumeration, else their number; the formats "D" and "d" give the number.
template <class E>
    requires std::is_enum_v<E>
std::string ToStringInvariant(E obj, std::string_view format) {
    using U = std::underlying_type_t<E>;
    const bool numeric = !format.empty() && (format[0] == 'D' || format[0] == 'd');
    if constexpr (TavikEnum<E>) {
        if (!numeric)
            if (auto name = EnumName(obj)) return std::string(*name);
    } else if constexpr (requires { ToString(obj); }) {
        if (!numeric) return std::string(ToString(obj));
    }
    return engine::FormatNumber(static_cast<U>(obj), numeric ? format : std::string_view{});
}
template <class E>
    requires std::is_enum_v<E>
std::string ToStringInvariant(E obj) {
    return ToStringInvariant(obj, std::string_view{});
}

}  // namespace game::TavikUtilities
