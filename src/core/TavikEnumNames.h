#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace game {

// Enumerator names of an enumeration held by a variable asset; specialised next to each enum
// with `static constexpr std::array<std::pair<E, std::string_view>, N> entries`.
template <class E>
struct TavikEnumNames;

template <class E>
concept TavikEnum = std::is_enum_v<E> && requires { TavikEnumNames<E>::entries; };

// The enumerator's name, or nothing when no enumerator has that value.
template <TavikEnum E>
std::optional<std::string_view> EnumName(E value) {
    for (const auto& [enumerator, name] : TavikEnumNames<E>::entries)
        if (enumerator == value) return name;
    return std::nullopt;
}

// Exact, case-sensitive enumerator names only.
template <TavikEnum E>
std::optional<E> ParseEnumName(std::string_view text) {
    for (const auto& [enumerator, name] : TavikEnumNames<E>::entries)
        if (name == text) return enumerator;
    return std::nullopt;
}

}  // namespace game
