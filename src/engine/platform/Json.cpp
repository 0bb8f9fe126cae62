#include "engine/platform/JsonCodec.h"

#include <charconv>
#include <exception>

namespace engine {

namespace {

// The offset at which text opens more than maxDepth arrays and objects, counted outside strings;
// none when it never does. Malformed text is left to the parser.
std::optional<size_t> TooDeep(std::string_view text, int maxDepth) {
    int depth = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > maxDepth) return i;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return std::nullopt;
}

}  // namespace

JsonResult<nlohmann::json> Json::Parse(std::string_view text) {
    if (std::optional<size_t> at = TooDeep(text, kMaxDepth))
        return Failure<nlohmann::json>("nested deeper than " + std::to_string(kMaxDepth) + " levels at byte " +
                                       std::to_string(*at));
    try {
        return {nlohmann::json::parse(text.begin(), text.end()), {}};
    } catch (const std::exception& e) {
        return Failure<nlohmann::json>(e.what());
    }
}

std::string Json::Write(const nlohmann::json& value) {
    return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string Json::Write(const nlohmann::ordered_json& value) {
    return value.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

JsonResult<std::map<std::string, std::string>> Json::ParseStringMap(std::string_view text) {
    using Map = std::map<std::string, std::string>;
    JsonResult<nlohmann::json> document = Parse(text);
    if (!document) return Failure<Map>(std::move(document.error));
    if (!document.value->is_object()) return Failure<Map>("not a JSON object");
    Map map;
    for (auto& [key, value] : document.value->items()) {
        if (!value.is_string()) return Failure<Map>("member \"" + key + "\" is not a string");
        map.emplace(key, value.get<std::string>());
    }
    return {std::move(map), {}};
}

std::string Json::WriteStringMap(const std::map<std::string, std::string>& map) {
    nlohmann::json object = nlohmann::json::object();
    for (const auto& [key, value] : map) object[key] = value;
    return Write(object);
}

nlohmann::json Json::EncodeFloat(float value) {
    if (!std::isfinite(value)) return nullptr;  // JSON has no form for these
    char text[32];
    auto [end, error] = std::to_chars(text, text + sizeof text, value);
    double shortest = 0;
    if (error == std::errc() && std::from_chars(text, end, shortest).ec == std::errc() &&
        static_cast<float>(shortest) == value)
        return shortest;
    return static_cast<double>(value);
}

}  // namespace engine
