#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {
struct Vector2;
struct Vector3;
}  // namespace engine

namespace game {

// The JSON forms of variable values, handled as compact JSON text so that the variable headers
// need no JSON type: one text ("element") holds one JSON value, written exactly as the engine's
// JSON writer writes it. The JSON work itself is in TavikValueJson.cpp.
namespace ValueJson {

// As engine::Json::Encode / Decode, for bool, every integer type, float, double, text and the
// float vectors. Decode gives none for text that is not JSON or not of the kind.
template <class T>
std::string Encode(const T& value);
template <class T>
std::optional<T> Decode(std::string_view element);

std::string Null();
bool IsNull(std::string_view element);
bool IsObject(std::string_view element);
// An object of these members, in the JSON type's own member order (sorted by name). Every
// value must be an element written by this namespace.
std::string Object(std::initializer_list<std::pair<std::string_view, std::string>> members);
std::string Array(const std::vector<std::string>& elements);
// The element of one member; none when the text is not an object or lacks the member.
std::optional<std::string> Member(std::string_view object, std::string_view name);
// The elements of an array member; none when the text is not an object or the member is missing
// or not an array.
std::optional<std::vector<std::string>> ArrayMember(std::string_view object, std::string_view name);

}  // namespace ValueJson
}  // namespace game
