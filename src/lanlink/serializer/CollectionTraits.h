#pragma once

#include <cstdint>
#include <deque>
#include <list>
#include <map>
#include <type_traits>
#include <unordered_map>
#include <vector>

namespace glimmet {

// Which C++ containers stand for the wire's arrays, lists and dictionaries. The byte array
// (std::vector<std::uint8_t>) has its own registered converter.
template <class T>
inline constexpr bool IsArrayType = false;
template <class E, class A>
inline constexpr bool IsArrayType<std::vector<E, A>> = true;

template <class T>
inline constexpr bool IsListType = false;
template <class E, class A>
inline constexpr bool IsListType<std::list<E, A>> = true;
template <class E, class A>
inline constexpr bool IsListType<std::deque<E, A>> = true;

template <class T>
inline constexpr bool IsDictionaryType = false;
template <class K, class V, class C, class A>
inline constexpr bool IsDictionaryType<std::map<K, V, C, A>> = true;
template <class K, class V, class H, class E, class A>
inline constexpr bool IsDictionaryType<std::unordered_map<K, V, H, E, A>> = true;

}  // namespace glimmet
