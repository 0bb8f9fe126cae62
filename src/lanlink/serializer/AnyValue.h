#pragma once

#include <any>
#include <optional>
#include <type_traits>
#include <utility>

#include "lanlink/serializer/Exceptions.h"

namespace glimmet {

namespace detail {
template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};
}  // namespace detail

// The typed face of untyped values. std::optional<T> is a nullable T (nullopt is none); an
// enumeration travels as its underlying integer.
template <class T>
std::any Box(const T& value) {
    if constexpr (detail::IsOptional<T>::value) {
        return value ? Box(*value) : std::any{};
    } else if constexpr (std::is_enum_v<T>) {
        return std::any(static_cast<std::underlying_type_t<T>>(value));
    } else {
        return std::any(value);
    }
}

template <class T>
std::any Box(T&& value)
    requires(!std::is_lvalue_reference_v<T> && !detail::IsOptional<std::remove_cvref_t<T>>::value &&
             !std::is_enum_v<std::remove_cvref_t<T>>)
{
    return std::any(std::forward<T>(value));
}

// The value a converter hands over, as a T. None gives nullopt for an optional, throws
// NullReferenceException for arithmetic kinds and enumerations, and gives T{} otherwise (an absent
// string reads as an empty one unless the type asks for std::optional). Another kind throws
// InvalidCastException.
template <class T>
T Unbox(std::any&& value) {
    if constexpr (detail::IsOptional<T>::value) {
        if (!value.has_value()) return std::nullopt;
        return T(Unbox<typename T::value_type>(std::move(value)));
    } else if constexpr (std::is_enum_v<T>) {
        return static_cast<T>(Unbox<std::underlying_type_t<T>>(std::move(value)));
    } else {
        if (!value.has_value()) {
            if constexpr (std::is_arithmetic_v<T>) {
                throw NullReferenceException();
            } else {
                return T{};
            }
        }
        T* held = std::any_cast<T>(&value);
        if (held == nullptr) throw InvalidCastException();
        return std::move(*held);
    }
}

template <class T>
T Unbox(const std::any& value) {
    return Unbox<T>(std::any(value));
}

// The held T of a converter's argument without a copy: none throws NullReferenceException, another
// kind InvalidCastException.
template <class T>
const T& AnyRef(const std::any& value) {
    if (!value.has_value()) throw NullReferenceException();
    const T* held = std::any_cast<T>(&value);
    if (held == nullptr) throw InvalidCastException();
    return *held;
}

// As AnyRef, but none gives nullptr.
template <class T>
const T* AnyPtr(const std::any& value) {
    if (!value.has_value()) return nullptr;
    const T* held = std::any_cast<T>(&value);
    if (held == nullptr) throw InvalidCastException();
    return held;
}

}  // namespace glimmet
