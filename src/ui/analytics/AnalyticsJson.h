#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace game {

// The one writer of the analytics wire and stored format. Byte-exact by design: the collector
// and already stored buffers compare texts, so no white space, keys in the order they are
// written, upper-case \u escapes for every character outside 32..126 (UTF-16 code units, so
// a character beyond U+FFFF becomes a surrogate pair), doubles in 15 significant digits.
class AnalyticsJson {
public:
    // A quoted JSON string. Bytes that are not valid UTF-8 are written as \uFFFD.
    static void AppendText(std::string& out, std::string_view text);
    // Up to 15 significant digits, ".0" after a whole value; JSON has no infinity or NaN, so
    // those are written null.
    static void AppendDouble(std::string& out, double value);
    static std::string FormatDouble(double value);
};

// Writes one object: "{", then "key":value pairs joined by ",", then "}" on Close (or when it
// goes out of scope). Records write their own fields first, then call their base's.
class JsonObjectWriter {
public:
    explicit JsonObjectWriter(std::string& out);
    ~JsonObjectWriter();
    JsonObjectWriter(const JsonObjectWriter&) = delete;
    JsonObjectWriter& operator=(const JsonObjectWriter&) = delete;

    void Text(std::string_view key, std::string_view value);
    void Text(std::string_view key, const std::optional<std::string>& value);  // none: null
    void Int(std::string_view key, std::int64_t value);
    void Double(std::string_view key, double value);
    void Bool(std::string_view key, bool value);
    void Null(std::string_view key);
    void TextMap(std::string_view key, const std::vector<std::pair<std::string, std::string>>& map);
    void TextList(std::string_view key, const std::vector<std::string>& texts);
    // Begins the value of `key`: the caller writes exactly one JSON value into Out().
    std::string& Key(std::string_view key);
    std::string& Out() { return out_; }
    void Close();

private:
    std::string& out_;
    bool first_ = true;
    bool closed_ = false;
};

}  // namespace game
