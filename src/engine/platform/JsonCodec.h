/*
 * Turns C++ values into nlohmann-json and back, with the JSON form picked at compile time from the
 * type. The writers wrap what Encode returns in an object, under "value" for one item and "values"
 * for a list. The readers go the other way: parse, insist on an object at the root, find that
 * member and hand it to Decode. Decode answers a mismatch with an empty optional, and the readers
 * turn that into an error text quoting the offending JSON.
 */
#pragma once

// The value templates of engine::Json, over the full nlohmann-json type.
#include "engine/platform/Json.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdint>
#include <limits>
#include <type_traits>

namespace engine {

// The float test must come before the arithmetic one, which would also match and bypass
// EncodeFloat. A double does take the arithmetic branch and is stored directly.
template <class T>
nlohmann::json Json::Encode(const T& value) {
    if constexpr (std::is_same_v<T, float>) {
        return EncodeFloat(value);
    } else if constexpr (JsonVector2<T>) {
        // Each inner pair starts with a string, so nlohmann-json builds an object here and not an
        // array of arrays.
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
    // bool also counts as an integral type; without this earlier branch a JSON 1 would decode as
    // true.
    if constexpr (std::is_same_v<T, bool>) {
        if (!value.is_boolean()) return std::nullopt;
        return value.get<bool>();
    } else if constexpr (std::is_integral_v<T>) {
        using Limits = std::numeric_limits<T>;
        // Tested before the signed case because is_number_integer is also true for unsigned
        // numbers, and one above the int64 range would wrap there. For a uint8_t, 255 passes and
        // 300 is refused.
        if (value.is_number_unsigned()) {
            auto number = value.get<std::uint64_t>();
            if (number > static_cast<std::uint64_t>(Limits::max())) return std::nullopt;
            return static_cast<T>(number);
        }
        if (value.is_number_integer()) {
            auto number = value.get<std::int64_t>();
            // An unsigned T has a minimum of 0, so -1 fails the first test. The number > 0 guard
            // keeps negatives such as -5 out of the unsigned comparison, where they would turn
            // into huge values and be refused for an int.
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
            // For a 32-bit int kEnd is (1073741823 + 1) * 2 = 2147483648.0: 2147483647.0 passes,
            // 2147483648.0 does not. 3.5 fails because it differs from its truncation, 3.
            if (!std::isfinite(number) || number != std::trunc(number) || number < static_cast<double>(Limits::min()) ||
                number >= kEnd)
                return std::nullopt;
            return static_cast<T>(number);
        }
        return std::nullopt;
    } else if constexpr (std::is_floating_point_v<T>) {
        // Integers are accepted too, so a JSON 3 decodes as 3.0.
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
        // A missing component and one of the wrong kind both come back empty, and either one fails
        // the whole vector. Members with other names are ignored.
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
        // The condition depends on T, so it fires only when this branch is instantiated for an
        // unsupported type.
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
    // Starting from an explicit array makes an empty vector come out as []; a default json value
    // would stay null, which ReadValues refuses.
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
    // One bad element fails the whole read, with its zero-based index in the message; no partial
    // list is returned. An empty array gives an empty vector.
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
