#pragma once

#include <nlohmann/json.hpp>

#include <cmath>
#include <concepts>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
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

// JSON helpers over nlohmann-json for the forms the game stores and receives. Reading never
// throws: failures come back as a JsonResult error text. Writing never throws either: text
// that is not valid UTF-8 is written with U+FFFD in place of the bad bytes.
class Json {
public:
    static JsonResult<nlohmann::json> Parse(std::string_view text);
    // Compact text, no white space.
    static std::string Write(const nlohmann::json& value);
    // The same for documents whose members keep the order they were added in (stored forms
    // with a fixed field order).
    static std::string Write(const nlohmann::ordered_json& value);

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

template <class T>
nlohmann::json Json::Encode(const T& value) {
    if constexpr (std::is_same_v<T, float>) {
        return EncodeFloat(value);
    } else if constexpr (JsonVector2<T>) {
        return nlohmann::json{{"x", EncodeFloat(value.x)}, {"y", EncodeFloat(value.y)}};
    } else if constexpr (JsonVector3<T>) {
        return nlohmann::json{{"x", EncodeFloat(value.x)}, {"y", EncodeFloat(value.y)}, {"z", EncodeFloat(value.z)}};
    } else {
        static_assert(std::is_arithmetic_v<T> || std::is_convertible_v<const T&, std::string_view>,
                      "Json::Encode: no JSON form for this type");
        if constexpr (std::is_arithmetic_v<T>)
            return nlohmann::json(value);
        else
            return nlohmann::json(std::string(std::string_view(value)));
    }
}

template <class T>
std::optional<T> Json::Decode(const nlohmann::json& value) {
    if constexpr (std::is_same_v<T, bool>) {
        if (!value.is_boolean()) return std::nullopt;
        return value.get<bool>();
    } else if constexpr (std::is_integral_v<T>) {
        using Limits = std::numeric_limits<T>;
        if (value.is_number_unsigned()) {
            auto number = value.get<std::uint64_t>();
            if (number > static_cast<std::uint64_t>(Limits::max())) return std::nullopt;
            return static_cast<T>(number);
        }
        if (value.is_number_integer()) {
            auto number = value.get<std::int64_t>();
            if (number < static_cast<std::int64_t>(Limits::min()) ||
                (number > 0 && static_cast<std::uint64_t>(number) > static_cast<std::uint64_t>(Limits::max())))
                return std::nullopt;
            return static_cast<T>(number);
        }
        if (value.is_number_float()) {  // 3.0 is an integer written as a float
            // Limits::max() rounds up to 2^digits as a double, which the cast could not take:
            // compare with that power of two, exactly representable, as an exclusive bound.
            constexpr double kEnd = static_cast<double>(Limits::max() / 2 + 1) * 2.0;
            double number = value.get<double>();
            if (!std::isfinite(number) || number != std::trunc(number) || number < static_cast<double>(Limits::min()) ||
                number >= kEnd)
                return std::nullopt;
            return static_cast<T>(number);
        }
        return std::nullopt;
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!value.is_number()) return std::nullopt;
        double number = value.get<double>();
        if (!std::isfinite(number)) return std::nullopt;
        if constexpr (std::is_same_v<T, float>) {
            // Halfway between the largest float and 2^128: from here on a float would be infinite.
            constexpr double kFloatOverflow = 340282356779733661637539395458142568448.0;
            if (std::fabs(number) >= kFloatOverflow) return std::nullopt;
        }
        return static_cast<T>(number);
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!value.is_string()) return std::nullopt;
        return value.get<std::string>();
    } else if constexpr (JsonVector2<T> || JsonVector3<T>) {
        if (!value.is_object()) return std::nullopt;
        auto component = [&](const char* name) -> std::optional<float> {
            auto found = value.find(name);
            if (found == value.end()) return std::nullopt;
            return Decode<float>(*found);
        };
        T vector{};
        auto x = component("x");
        auto y = component("y");
        if (!x || !y) return std::nullopt;
        vector.x = *x;
        vector.y = *y;
        if constexpr (JsonVector3<T>) {
            auto z = component("z");
            if (!z) return std::nullopt;
            vector.z = *z;
        }
        return vector;
    } else {
        static_assert(sizeof(T) == 0, "Json::Decode: no JSON form for this type");
    }
}

template <class T>
std::string Json::WriteValue(const T& value) {
    return Write(nlohmann::json{{"value", Encode(value)}});
}

template <class T>
JsonResult<T> Json::ReadValue(std::string_view text) {
    JsonResult<nlohmann::json> document = Parse(text);
    if (!document) return Failure<T>(std::move(document.error));
    if (!document.value->is_object()) return Failure<T>("not a JSON object");
    auto found = document.value->find("value");
    if (found == document.value->end()) return Failure<T>("no member \"value\"");
    std::optional<T> value = Decode<T>(*found);
    if (!value) return Failure<T>("member \"value\" is not of the expected kind: " + Write(*found));
    return {std::move(value), {}};
}

template <class T>
std::string Json::WriteValues(const std::vector<T>& values) {
    nlohmann::json array = nlohmann::json::array();
    for (const T& value : values) array.push_back(Encode(value));
    return Write(nlohmann::json{{"values", std::move(array)}});
}

template <class T>
JsonResult<std::vector<T>> Json::ReadValues(std::string_view text) {
    using Result = std::vector<T>;
    JsonResult<nlohmann::json> document = Parse(text);
    if (!document) return Failure<Result>(std::move(document.error));
    if (!document.value->is_object()) return Failure<Result>("not a JSON object");
    auto found = document.value->find("values");
    if (found == document.value->end() || !found->is_array()) return Failure<Result>("no array member \"values\"");
    Result values;
    values.reserve(found->size());
    for (size_t i = 0; i < found->size(); ++i) {
        std::optional<T> value = Decode<T>((*found)[i]);
        if (!value)
            return Failure<Result>("element " + std::to_string(i) +
                                   " of \"values\" is not of the expected kind: " + Write((*found)[i]));
        values.push_back(std::move(*value));
    }
    return {std::move(values), {}};
}

}  // namespace engine
