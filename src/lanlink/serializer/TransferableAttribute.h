#pragma once

#include <type_traits>

namespace glimmet {

// Marks a class as encodable: derive from it (a subclass of a marked class is marked too) and list
// the encoded members in a public `static constexpr auto DataFields()` returning a std::tuple of
// DataAttribute entries, in declaration order. The class must be default-constructible and copyable.
struct TransferableAttribute {};

template <class T>
inline constexpr bool IsTransferable = std::is_class_v<T> && std::is_base_of_v<TransferableAttribute, T>;

}  // namespace glimmet
