/*
 * Turns variable values into JSON text and back, and builds or takes apart the small objects and
 * arrays that hold them. Each function parses its input afresh and returns text, so no JSON tree
 * outlives a call and callers can nest results, for instance an encoded value inside Object.
 */
#include "core/TavikValueJson.h"

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/platform/JsonCodec.h"

#include <cstdint>

namespace game::ValueJson {

namespace {

// Elements come from this namespace's own writers, so they always parse; a foreign text that
// does not gives null.
nlohmann::json Element(std::string_view text) {
    engine::JsonResult<nlohmann::json> parsed = engine::Json::Parse(text);
    return parsed ? std::move(*parsed.value) : nlohmann::json();
}

}  // namespace

template <class T>
std::string Encode(const T& value) {
    return engine::Json::Write(engine::Json::Encode(value));
}

template <class T>
std::optional<T> Decode(std::string_view element) {
    engine::JsonResult<nlohmann::json> parsed = engine::Json::Parse(element);
    if (!parsed) return std::nullopt;
    // Fails in two separate ways, both giving none: the text is not JSON, or it is JSON of another
    // kind.
    return engine::Json::Decode<T>(*parsed.value);
}

// The template bodies are visible only in this source, so a type used elsewhere must be listed
// below or the program will not link.
#define GAME_VALUE_JSON_KIND(T)                      \
    template std::string Encode<T>(const T& value); \
    template std::optional<T> Decode<T>(std::string_view element);
GAME_VALUE_JSON_KIND(bool)
GAME_VALUE_JSON_KIND(int8_t)
GAME_VALUE_JSON_KIND(uint8_t)
GAME_VALUE_JSON_KIND(int16_t)
GAME_VALUE_JSON_KIND(uint16_t)
GAME_VALUE_JSON_KIND(int32_t)
GAME_VALUE_JSON_KIND(uint32_t)
GAME_VALUE_JSON_KIND(int64_t)
GAME_VALUE_JSON_KIND(uint64_t)
GAME_VALUE_JSON_KIND(float)
GAME_VALUE_JSON_KIND(double)
GAME_VALUE_JSON_KIND(std::string)
GAME_VALUE_JSON_KIND(engine::Vector2)
GAME_VALUE_JSON_KIND(engine::Vector3)
#undef GAME_VALUE_JSON_KIND

std::string Null() { return engine::Json::Write(nlohmann::json()); }

bool IsNull(std::string_view element) {
    engine::JsonResult<nlohmann::json> parsed = engine::Json::Parse(element);
    // Text that cannot be parsed is not null: the parse has to succeed and yield a JSON null.
    return parsed && parsed.value->is_null();
}

bool IsObject(std::string_view element) {
    engine::JsonResult<nlohmann::json> parsed = engine::Json::Parse(element);
    return parsed && parsed.value->is_object();
}

std::string Object(std::initializer_list<std::pair<std::string_view, std::string>> members) {
    // Starts as an explicit object, so an empty member list writes {} and not null. A name given
    // twice keeps its last value.
    nlohmann::json object = nlohmann::json::object();
    for (const auto& [name, value] : members) object[std::string(name)] = Element(value);
    return engine::Json::Write(object);
}

std::string Array(const std::vector<std::string>& elements) {
    nlohmann::json array = nlohmann::json::array();
    for (const std::string& element : elements) array.push_back(Element(element));
    return engine::Json::Write(array);
}

std::optional<std::string> Member(std::string_view object, std::string_view name) {
    engine::JsonResult<nlohmann::json> parsed = engine::Json::Parse(object);
    if (!parsed || !parsed.value->is_object()) return std::nullopt;
    auto found = parsed.value->find(std::string(name));
    if (found == parsed.value->end()) return std::nullopt;
    // The member is written out again as JSON, so a text keeps its quotes and must still go
    // through Decode. A member holding null gives the text null, not none.
    return engine::Json::Write(*found);
}

std::optional<std::vector<std::string>> ArrayMember(std::string_view object, std::string_view name) {
    engine::JsonResult<nlohmann::json> parsed = engine::Json::Parse(object);
    if (!parsed || !parsed.value->is_object()) return std::nullopt;
    auto found = parsed.value->find(std::string(name));
    // An empty array passes this test and gives an empty list, which callers can tell apart from
    // none.
    if (found == parsed.value->end() || !found->is_array()) return std::nullopt;
    std::vector<std::string> elements;
    elements.reserve(found->size());
    for (const nlohmann::json& element : *found) elements.push_back(engine::Json::Write(element));
    return elements;
}

}  // namespace game::ValueJson
