/*
 * Builds JSON text by appending to a string the caller owns. AnalyticsJson turns single strings
 * and doubles into their fixed textual form, and JsonObjectWriter adds the braces, keys and commas
 * around them. Writers can be nested on the same string, each with its own comma and closing
 * state, so an inner one has to be closed before the outer one writes again.
 */
#include "ui/analytics/AnalyticsJson.h"

#include <cmath>
#include <charconv>

namespace game {
namespace {

void AppendUnit(std::string& out, std::uint32_t unit) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    out += "\\u";
    for (int shift = 12; shift >= 0; shift -= 4) out += kHex[(unit >> shift) & 0xF];
}

// The code point starting at text[i] and its length; 0 length for a bad sequence.
std::pair<std::uint32_t, size_t> DecodeUtf8(std::string_view text, size_t i) {
    const auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    size_t length = 0;
    std::uint32_t point = 0;
    // Smallest code point that needs this many bytes; anything below it is an overlong form and is
    // refused at the end.
    std::uint32_t least = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, point = lead & 0x1F, least = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, point = lead & 0x0F, least = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, point = lead & 0x07, least = 0x10000;
    } else {
        return {0, 0};
    }
    // A sequence cut off by the end of the text is refused before its missing bytes are read.
    if (i + length > text.size()) return {0, 0};
    for (size_t k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) return {0, 0};
        // Each continuation byte adds six bits: C3 A9 starts with 3 and gives (3 << 6) | 0x29 =
        // 0xE9.
        point = (point << 6) | (byte(i + k) & 0x3F);
    }
    // Surrogate values are refused too, since UTF-8 may not encode them.
    if (point < least || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) return {0, 0};
    return {point, length};
}

}  // namespace

void AnalyticsJson::AppendText(std::string& out, std::string_view text) {
    out += '"';
    for (size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x80) {
            switch (c) {
                case '"':
                    out += "\\\"";
                    break;
                case '\\':
                    out += "\\\\";
                    break;
                case '\b':
                    out += "\\b";
                    break;
                case '\t':
                    out += "\\t";
                    break;
                case '\n':
                    out += "\\n";
                    break;
                case '\f':
                    out += "\\f";
                    break;
                case '\r':
                    out += "\\r";
                    break;
                default:
                    // Control characters without a short form and DEL (127) are escaped; the rest
                    // of ASCII is copied.
                    if (c < 32 || c > 126)
                        AppendUnit(out, c);
                    else
                        out += static_cast<char>(c);
            }
            ++i;
            continue;
        }
        const auto [point, length] = DecodeUtf8(text, i);
        if (length == 0) {
            AppendUnit(out, 0xFFFD);
            // Skips a single byte, so decoding resumes at the very next one and a valid character
            // after a bad byte is kept.
            ++i;
        } else if (point >= 0x10000) {
            // U+1F600 leaves v = 0xF600, whose upper ten bits give 0xD83D and lower ten 0xDE00.
            const std::uint32_t v = point - 0x10000;
            AppendUnit(out, 0xD800 + (v >> 10));
            AppendUnit(out, 0xDC00 + (v & 0x3FF));
            i += length;
        } else {
            AppendUnit(out, point);
            i += length;
        }
    }
    out += '"';
}

std::string AnalyticsJson::FormatDouble(double value) {
    if (!std::isfinite(value)) return "null";
    // The general form, independent of the C locale: exponent beyond the precision or below
    // -4, at least two exponent digits, trailing zeros dropped; upper-case E.
    char buffer[40];
    // Fifteen digits hide binary rounding: 0.1 + 0.2 comes out as 0.3. The longest result, with
    // sign, point and exponent, is well under 40 characters.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15);
    std::string text(buffer, result.ptr);
    for (char& c : text) {
        if (c == 'e') c = 'E';
    }
    // 3 becomes 3.0, while 1E+15 already has an exponent and stays as it is.
    if (text.find('.') == std::string::npos && text.find('E') == std::string::npos) text += ".0";
    return text;
}

void AnalyticsJson::AppendDouble(std::string& out, double value) {
    out += FormatDouble(value);
}

JsonObjectWriter::JsonObjectWriter(std::string& out) : out_(out) {
    out_ += '{';
}

JsonObjectWriter::~JsonObjectWriter() {
    Close();
}

void JsonObjectWriter::Close() {
    // Makes a second call harmless, so an explicit Close followed by the destructor writes one
    // brace.
    if (closed_) return;
    closed_ = true;
    out_ += '}';
}

// Also writes the comma that separates this pair from the previous one, so callers add none
// themselves.
std::string& JsonObjectWriter::Key(std::string_view key) {
    if (!first_) out_ += ',';
    first_ = false;
    AnalyticsJson::AppendText(out_, key);
    out_ += ':';
    return out_;
}

void JsonObjectWriter::Text(std::string_view key, std::string_view value) {
    AnalyticsJson::AppendText(Key(key), value);
}

void JsonObjectWriter::Text(std::string_view key, const std::optional<std::string>& value) {
    // The explicit view selects the other overload; a plain std::string converts to both parameter
    // types and would be ambiguous.
    if (value)
        Text(key, std::string_view(*value));
    else
        Null(key);
}

void JsonObjectWriter::Int(std::string_view key, std::int64_t value) {
    Key(key) += std::to_string(value);
}

void JsonObjectWriter::Double(std::string_view key, double value) {
    AnalyticsJson::AppendDouble(Key(key), value);
}

void JsonObjectWriter::Bool(std::string_view key, bool value) {
    Key(key) += value ? "true" : "false";
}

void JsonObjectWriter::Null(std::string_view key) {
    Key(key) += "null";
}

void JsonObjectWriter::TextMap(std::string_view key, const std::vector<std::pair<std::string, std::string>>& map) {
    // Closed by its destructor on return; an empty map gives {}.
    JsonObjectWriter inner(Key(key));
    for (const auto& [name, value] : map) inner.Text(name, std::string_view(value));
}

void JsonObjectWriter::TextList(std::string_view key, const std::vector<std::string>& texts) {
    std::string& out = Key(key);
    out += '[';
    for (size_t i = 0; i < texts.size(); ++i) {
        if (i > 0) out += ',';
        AnalyticsJson::AppendText(out, texts[i]);
    }
    out += ']';
}

}  // namespace game
