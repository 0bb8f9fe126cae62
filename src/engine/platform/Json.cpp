/*
 * Parses and writes JSON text over nlohmann-json, turning parse exceptions into error results.
 * Parse checks nesting before it builds a value, and ParseStringMap goes through it, so both share
 * that limit. Both Write forms replace invalid UTF-8 instead of throwing, and the excerpt and map
 * writers rely on them.
 */
#include "engine/platform/JsonCodec.h"

#include <algorithm>
#include <charconv>
#include <exception>

namespace engine {

namespace {

// The offset at which text opens more than maxDepth arrays and objects, counted outside strings;
// none when it never does. Malformed text is left to the parser.
std::optional<size_t> TooDeep(std::string_view text, int maxDepth) {
    // With maxDepth 1, "[[" gives offset 1. Stray closing brackets can take the count below zero,
    // but the parser refuses such text.
    int depth = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            // The character after a backslash is skipped, so an escaped quote does not end the
            // string and expose its brackets to the count.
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

// Appends value's compact text to out, stopping once out holds limit bytes; false when it stopped.
bool AppendExcerpt(const nlohmann::json& value, std::string& out, size_t limit) {
    // Each nesting level has already added a bracket, so this test bounds the recursion as well as
    // the output.
    if (out.size() >= limit) return false;
    if (value.is_array() || value.is_object()) {
        const bool object = value.is_object();
        out += object ? '{' : '[';
        bool first = true;
        for (auto item = value.begin(); item != value.end(); ++item) {
            if (!first) out += ',';
            first = false;
            if (object) {
                out += Json::Write(nlohmann::json(item.key().substr(0, limit)));
                out += ':';
            }
            if (!AppendExcerpt(*item, out, limit)) return false;
        }
        out += object ? '}' : ']';
    } else if (value.is_string()) {
        // Cutting before writing avoids escaping a huge string. One longer than limit still comes
        // out longer than limit once quoted, so Excerpt sees that it must be shortened.
        out += Json::Write(nlohmann::json(value.get_ref<const std::string&>().substr(0, limit)));
    } else {
        out += Json::Write(value);
    }
    return true;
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
    // The replace handler matters: dump's default throws on invalid UTF-8.
    return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string Json::Write(const nlohmann::ordered_json& value) {
    return value.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

std::string Json::Excerpt(const nlohmann::json& value, size_t maxBytes) {
    std::string out;
    // The size is tested too, because the last piece may overshoot: 12345 with maxBytes 3 is
    // appended whole, then becomes "123...". The dots come on top of maxBytes.
    if (AppendExcerpt(value, out, maxBytes) && out.size() <= maxBytes) return out;
    // Cut on a character boundary: the excerpt stays valid UTF-8.
    size_t end = std::min(out.size(), maxBytes);
    while (end > 0 && (static_cast<unsigned char>(out[end]) & 0xC0) == 0x80) --end;
    out.resize(end);
    return out + "...";
}

JsonResult<std::map<std::string, std::string>> Json::ParseStringMap(std::string_view text) {
    using Map = std::map<std::string, std::string>;
    JsonResult<nlohmann::json> document = Parse(text);
    if (!document) return Failure<Map>(std::move(document.error));
    if (!document.value->is_object()) return Failure<Map>("not a JSON object");
    Map map;
    for (auto& [key, value] : document.value->items()) {
        // One member that is not a string, null included, fails the whole read; an empty object
        // gives an empty map.
        if (!value.is_string()) return Failure<Map>("member \"" + key + "\" is not a string");
        map.emplace(key, value.get<std::string>());
    }
    return {std::move(map), {}};
}

std::string Json::WriteStringMap(const std::map<std::string, std::string>& map) {
    // Starting from an explicit object makes an empty map come out as {} and not null.
    nlohmann::json object = nlohmann::json::object();
    for (const auto& [key, value] : map) object[key] = value;
    return Write(object);
}

nlohmann::json Json::EncodeFloat(float value) {
    if (!std::isfinite(value)) return nullptr;  // JSON has no form for these
    char text[32];
    auto [end, error] = std::to_chars(text, text + sizeof text, value);
    // Widening 0.1f directly would be written as 0.10000000149011612. Its shortest text "0.1" is
    // read back as a double instead, and used only if it narrows to the same float.
    double shortest = 0;
    if (error == std::errc() && std::from_chars(text, end, shortest).ec == std::errc() &&
        static_cast<float>(shortest) == value)
        return shortest;
    return static_cast<double>(value);
}

}  // namespace engine
