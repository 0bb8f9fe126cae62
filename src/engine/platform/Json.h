#pragma once

#include <nlohmann/json_fwd.hpp>

#include <concepts>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The outcome of reading outside text: a value, or the reason there is none.
template <class T>
struct JsonResult {
    std::optional<T> value;
    std::string error;  // empty on success

    explicit operator bool() const { return value.has_value(); }
};

// Float vectors (engine::Vector2, engine::Vector3 or any struct with float x, y[, z]),
// written as {"x": .., "y": ..[, "z": ..]}.
template <class V>
concept JsonVector2 = std::default_initializable<V> && std::same_as<decltype(V::x), float> &&
    std::same_as<decltype(V::y), float> && !requires(V v) {
    v.z;
};
template <class V>
concept JsonVector3 = std::default_initializable<V> && std::same_as<decltype(V::x), float> &&
    std::same_as<decltype(V::y), float> && std::same_as<decltype(V::z), float> && !requires(V v) {
    v.w;
};

// JSON helpers over nlohmann-json for the forms the game stores and receives. This header needs
// only nlohmann's forward declarations; the value templates (Encode, Decode, WriteValue,
// ReadValue, WriteValues, ReadValues) and the full JSON type are in JsonCodec.h. Reading never
// throws: failures come back as a JsonResult error text. Writing never throws either: text
// that is not valid UTF-8 is written with U+FFFD in place of the bad bytes.
class Json {
public:
    // Deepest nesting of arrays and objects that Parse accepts. The parser itself does not
    // recurse, but writing, copying and comparing a value do: deeper outside text is refused
    // before it becomes a value that could overflow the stack.
    static constexpr int kMaxDepth = 512;

    static JsonResult<nlohmann::json> Parse(std::string_view text);
    // Compact text, no white space.
    static std::string Write(const nlohmann::json& value);
    // The same for documents whose members keep the order they were added in (stored forms
    // with a fixed field order).
    static std::string Write(const nlohmann::ordered_json& value);
    // At most about maxBytes of the compact text, for quoting a value in a log line: a longer
    // value is cut and ends with "...".
    static std::string Excerpt(const nlohmann::json& value, size_t maxBytes = 80);

    // A flat object whose members are all strings; anything else is an error.
    static JsonResult<std::map<std::string, std::string>> ParseStringMap(std::string_view text);
    static std::string WriteStringMap(const std::map<std::string, std::string>& map);

    // Values: bool, integers, float, double, text, float vectors. Decoding is strict: no
    // conversion between kinds, integers must fit, and a float must be finite and in range.
    // JSON has no infinity or NaN: such floats are written null (and so do not read back).
    template <class T>
    static nlohmann::json Encode(const T& value);
    template <class T>
    static std::optional<T> Decode(const nlohmann::json& value);

    // {"value": v}
    template <class T>
    static std::string WriteValue(const T& value);
    template <class T>
    static JsonResult<T> ReadValue(std::string_view text);

    // {"values": [a, b, ...]}; one element of the wrong kind fails the whole read.
    template <class T>
    static std::string WriteValues(const std::vector<T>& values);
    template <class T>
    static JsonResult<std::vector<T>> ReadValues(std::string_view text);

private:
    // The shortest decimal that reads back as the same float, so 0.1f is written 0.1.
    static nlohmann::json EncodeFloat(float value);
    template <class T>
    static JsonResult<T> Failure(std::string error) {
        return {std::nullopt, std::move(error)};
    }
};

}  // namespace engine
