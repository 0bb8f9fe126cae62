#pragma once

#include "core/SceneReference.h"
#include "core/TavikEnumNames.h"

#include "engine/core/LayerMask.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "core/TavikValueJson.h"
#include "engine/text/CultureInfo.h"
#include "engine/text/NumberFormat.h"

#include <cctype>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>

namespace game {

// What the value kinds of variable assets differ in: zero value, texts, candidate equality and
// JSON form (remote candidates and the generic stored record).
//   Zero()                       the value of an empty asset reference and of ResetRuntime
//   Text(v)                      text without format (current culture for numbers)
//   Text(v, format)              text with a non-blank format
//   InvariantText(v)             text without format, numbers in the invariant culture
//   Same(a, b)                   candidate equality
//   ToJson(v) / FromJson(j)      JSON form as compact JSON text; FromJson gives nothing for the
//                                wrong kind
//   ValueType(v, fallback)       the value's type (for references: of the referenced object)
template <class T>
struct TavikValueTraits;

// Absent, empty and white-space-only formats count as no format.
inline bool IsBlankFormat(std::string_view format) {
    for (char c : format)
        if (!std::isspace(static_cast<unsigned char>(c))) return false;
    return true;
}

template <>
struct TavikValueTraits<bool> {
    static bool Zero() { return false; }
    static std::string Text(bool v) { return v ? "True" : "False"; }
    static std::string Text(bool v, std::string_view) { return Text(v); }
    static std::string InvariantText(bool v) { return Text(v); }
    static bool Same(bool a, bool b) { return a == b; }
    static std::string ToJson(bool v) { return ValueJson::Encode(v); }
    static std::optional<bool> FromJson(std::string_view j) { return ValueJson::Decode<bool>(j); }
    static std::type_index ValueType(bool, std::type_index) { return typeid(bool); }
};

template <>
struct TavikValueTraits<int32_t> {
    static int32_t Zero() { return 0; }
    static std::string Text(int32_t v) { return engine::FormatNumber(v, {}, engine::CultureInfo::Current()); }
    static std::string Text(int32_t v, std::string_view format) {
        return engine::FormatNumber(v, format, engine::CultureInfo::Current());
    }
    static std::string InvariantText(int32_t v) { return engine::FormatNumber(v); }
    static bool Same(int32_t a, int32_t b) { return a == b; }
    static std::string ToJson(int32_t v) { return ValueJson::Encode(v); }
    static std::optional<int32_t> FromJson(std::string_view j) { return ValueJson::Decode<int32_t>(j); }
    static std::type_index ValueType(int32_t, std::type_index) { return typeid(int32_t); }
};

template <>
struct TavikValueTraits<float> {
    static float Zero() { return 0.0f; }
    static std::string Text(float v) { return engine::FormatNumber(v, {}, engine::CultureInfo::Current()); }
    static std::string Text(float v, std::string_view format) {
        return engine::FormatNumber(v, format, engine::CultureInfo::Current());
    }
    static std::string InvariantText(float v) { return engine::FormatNumber(v); }
    static bool Same(float a, float b) { return a == b; }
    static std::string ToJson(float v) { return ValueJson::Encode(v); }
    static std::optional<float> FromJson(std::string_view j) { return ValueJson::Decode<float>(j); }
    static std::type_index ValueType(float, std::type_index) { return typeid(float); }
};

template <TavikEnum E>
struct TavikValueTraits<E> {
    using Underlying = std::underlying_type_t<E>;
    static E Zero() { return static_cast<E>(0); }
    static std::string Text(E v) {
        if (auto name = EnumName(v)) return std::string(*name);
        return engine::FormatNumber(static_cast<Underlying>(v), {}, engine::CultureInfo::Current());
    }
    static std::string Text(E v, std::string_view) { return Text(v); }
    static std::string InvariantText(E v) {
        if (auto name = EnumName(v)) return std::string(*name);
        return engine::FormatNumber(static_cast<Underlying>(v));
    }
    static bool Same(E a, E b) { return a == b; }
    // Candidates name the enumerator; the number of one is accepted as well. A number that names
    // none is refused: it could be saved but never read back.
    static std::string ToJson(E v) {
        if (auto name = EnumName(v)) return ValueJson::Encode(std::string(*name));
        return ValueJson::Encode(static_cast<Underlying>(v));
    }
    static std::optional<E> FromJson(std::string_view j) {
        if (auto name = ValueJson::Decode<std::string>(j)) return ParseEnumName<E>(*name);
        if (auto number = ValueJson::Decode<Underlying>(j)) {
            const E value = static_cast<E>(*number);
            if (EnumName(value)) return value;
        }
        return std::nullopt;
    }
    static std::type_index ValueType(E, std::type_index) { return typeid(E); }
};

template <>
struct TavikValueTraits<engine::LayerMask> {
    static engine::LayerMask Zero() { return {}; }
    // The same label for every mask.
    static std::string Text(engine::LayerMask) { return "LayerMask"; }
    static std::string Text(engine::LayerMask v, std::string_view) { return Text(v); }
    static std::string InvariantText(engine::LayerMask v) { return Text(v); }
    static bool Same(engine::LayerMask a, engine::LayerMask b) { return a.value == b.value; }
    static std::string ToJson(engine::LayerMask v) { return ValueJson::Encode(v.value); }
    static std::optional<engine::LayerMask> FromJson(std::string_view j) {
        if (auto bits = ValueJson::Decode<int32_t>(j)) return engine::LayerMask(*bits);
        return std::nullopt;
    }
    static std::type_index ValueType(engine::LayerMask, std::type_index) { return typeid(engine::LayerMask); }
};

// Text is a reference kind; the empty text stands for none.
template <>
struct TavikValueTraits<std::string> {
    static std::string Zero() { return {}; }
    static std::string Text(const std::string& v) { return v; }
    static std::string Text(const std::string& v, std::string_view) { return v; }
    static std::string InvariantText(const std::string& v) { return v; }
    static bool Same(const std::string& a, const std::string& b) { return a == b; }
    static std::string ToJson(const std::string& v) { return ValueJson::Encode(v); }
    static std::optional<std::string> FromJson(std::string_view j) { return ValueJson::Decode<std::string>(j); }
    static std::type_index ValueType(const std::string&, std::type_index) { return typeid(std::string); }
};

// A scene reference with an empty path stands for none.
template <>
struct TavikValueTraits<SceneReference> {
    static SceneReference Zero() { return {}; }
    static std::string Text(const SceneReference&) { return "SceneReference"; }
    static std::string Text(const SceneReference& v, std::string_view) { return Text(v); }
    static std::string InvariantText(const SceneReference& v) { return Text(v); }
    static bool Same(const SceneReference& a, const SceneReference& b) { return a == b; }
    static std::string ToJson(const SceneReference& v) {
        return ValueJson::Object({{"scenePath", ValueJson::Encode(v.ScenePath())},
                                  {"sceneName", ValueJson::Encode(v.SceneName())}});
    }
    static std::optional<SceneReference> FromJson(std::string_view j) {
        if (!ValueJson::IsObject(j)) return std::nullopt;
        // A missing member reads as empty.
        auto member = [j](std::string_view name) -> std::optional<std::string> {
            auto element = ValueJson::Member(j, name);
            return element ? ValueJson::Decode<std::string>(*element) : std::string();
        };
        auto path = member("scenePath");
        auto sceneName = member("sceneName");
        if (!path || !sceneName) return std::nullopt;
        return SceneReference(*path, *sceneName);
    }
    static std::type_index ValueType(const SceneReference& v, std::type_index fallback) {
        return v.ScenePath().empty() ? fallback : std::type_index(typeid(SceneReference));
    }
};

namespace detail {
// The JSON form of an object handle: {"index": .., "generation": ..}.
inline std::string HandleJson(engine::ObjectHandle handle) {
    return ValueJson::Object({{"index", ValueJson::Encode(handle.index)}, {"generation", ValueJson::Encode(handle.generation)}});
}
// The handle of such a form, an empty one for null, none for anything else.
inline std::optional<std::optional<engine::ObjectHandle>> ReadHandleJson(std::string_view j) {
    if (ValueJson::IsNull(j)) return std::optional<engine::ObjectHandle>();
    auto indexJson = ValueJson::Member(j, "index");
    auto generationJson = ValueJson::Member(j, "generation");
    if (!indexJson || !generationJson) return std::nullopt;
    auto index = ValueJson::Decode<uint32_t>(*indexJson);
    auto generation = ValueJson::Decode<uint32_t>(*generationJson);
    if (!index || !generation) return std::nullopt;
    return std::optional<engine::ObjectHandle>(engine::ObjectHandle{*index, *generation});
}
}  // namespace detail

// References to engine objects: meaningful only within the run, so the JSON form is the object's
// handle; a stale handle reads back as none.
template <class U>
    requires std::is_base_of_v<engine::Object, U>
struct TavikValueTraits<engine::Ref<U>> {
    using R = engine::Ref<U>;
    static R Zero() { return {}; }
    static std::string Text(const R& v) { return v ? v->name : std::string(); }
    static std::string Text(const R& v, std::string_view) { return Text(v); }
    static std::string InvariantText(const R& v) { return Text(v); }
    static bool Same(const R& a, const R& b) { return a == b; }
    static std::string ToJson(const R& v) { return v ? detail::HandleJson(v.handle()) : ValueJson::Null(); }
    static std::optional<R> FromJson(std::string_view j) {
        auto handle = detail::ReadHandleJson(j);
        if (!handle) return std::nullopt;
        if (!*handle) return R();
        return R(dynamic_cast<U*>(engine::Object::Resolve(**handle)));
    }
    static std::type_index ValueType(const R& v, std::type_index fallback) {
        return v ? std::type_index(typeid(*v.Get())) : fallback;
    }
};

// Shared engine objects (sprites, textures): the JSON form is the object's handle, as for
// references. The handle alone cannot give back shared ownership, so the objects written this
// run are remembered weakly; any other handle, or one whose object is gone, reads back as none.
template <class U>
    requires std::is_base_of_v<engine::Object, U>
struct TavikValueTraits<std::shared_ptr<U>> {
    using P = std::shared_ptr<U>;
    static P Zero() { return {}; }
    static std::string Text(const P& v) { return v ? v->name : std::string(); }
    static std::string Text(const P& v, std::string_view) { return Text(v); }
    static std::string InvariantText(const P& v) { return Text(v); }
    static bool Same(const P& a, const P& b) { return a == b; }
    static std::string ToJson(const P& v) {
        if (!v) return ValueJson::Null();
        const engine::ObjectHandle handle = v->GetHandle();
        auto& written = Written();
        std::erase_if(written, [](const auto& entry) { return entry.second.expired(); });
        written[Key(handle)] = v;
        return detail::HandleJson(handle);
    }
    static std::optional<P> FromJson(std::string_view j) {
        auto handle = detail::ReadHandleJson(j);
        if (!handle) return std::nullopt;
        if (!*handle) return P();
        auto& written = Written();
        auto it = written.find(Key(**handle));
        return it == written.end() ? P() : it->second.lock();
    }
    static std::type_index ValueType(const P& v, std::type_index fallback) {
        return v ? std::type_index(typeid(*v)) : fallback;
    }

private:
    static uint64_t Key(engine::ObjectHandle handle) {
        return (static_cast<uint64_t>(handle.generation) << 32) | handle.index;
    }
    static std::unordered_map<uint64_t, std::weak_ptr<U>>& Written() {
        static std::unordered_map<uint64_t, std::weak_ptr<U>> written;
        return written;
    }
};

namespace detail {
inline std::string VectorText(std::initializer_list<float> components, std::string_view format) {
    std::string text = "(";
    bool first = true;
    for (float c : components) {
        if (!first) text += ", ";
        first = false;
        text += engine::FormatNumber(c, format, engine::CultureInfo::Invariant());
    }
    return text + ")";
}
}  // namespace detail

template <>
struct TavikValueTraits<engine::Vector2> {
    using V = engine::Vector2;
    static V Zero() { return {}; }
    static std::string Text(V v) { return detail::VectorText({v.x, v.y}, "F2"); }
    static std::string Text(V v, std::string_view format) { return detail::VectorText({v.x, v.y}, format); }
    static std::string InvariantText(V v) { return Text(v); }
    static bool Same(V a, V b) { return a.x == b.x && a.y == b.y; }
    static std::string ToJson(V v) { return ValueJson::Encode(v); }
    static std::optional<V> FromJson(std::string_view j) { return ValueJson::Decode<V>(j); }
    static std::type_index ValueType(V, std::type_index) { return typeid(V); }
};

template <>
struct TavikValueTraits<engine::Vector3> {
    using V = engine::Vector3;
    static V Zero() { return {}; }
    static std::string Text(V v) { return detail::VectorText({v.x, v.y, v.z}, "F2"); }
    static std::string Text(V v, std::string_view format) { return detail::VectorText({v.x, v.y, v.z}, format); }
    static std::string InvariantText(V v) { return Text(v); }
    static bool Same(V a, V b) { return a.x == b.x && a.y == b.y && a.z == b.z; }
    static std::string ToJson(V v) { return ValueJson::Encode(v); }
    static std::optional<V> FromJson(std::string_view j) { return ValueJson::Decode<V>(j); }
    static std::type_index ValueType(V, std::type_index) { return typeid(V); }
};

}  // namespace game
