/*
 * Writes colours as hex digits and reads them back from hex or from a table of names. Both
 * directions pass through Color32, so the text carries byte precision. The parser collects
 * everything in local arrays and assigns the output just before returning true.
 */
#include "engine/math/ColorUtility.h"

#include <cstring>

namespace engine {

namespace {

constexpr char kHexDigits[] = "0123456789ABCDEF";

// High digit first, so 0xA5 becomes "A5". The terminator is rewritten after each pair without
// being counted; four calls fill the nine-character buffer exactly, and there is no room for a
// fifth.
void AppendByte(HtmlColorString& out, std::uint8_t value) {
    out.chars[out.length++] = kHexDigits[value >> 4];
    out.chars[out.length++] = kHexDigits[value & 0x0F];
    out.chars[out.length] = '\0';
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

struct NamedColor {
    const char* name;
    std::uint8_t r, g, b;
};

// The colour names ParseHtmlString accepts, with their bytes.
constexpr NamedColor kNamedColors[] = {
    {"red", 0xff, 0x00, 0x00},      {"cyan", 0x00, 0xff, 0xff},      {"blue", 0x00, 0x00, 0xff},
    {"darkblue", 0x00, 0x00, 0xa0}, {"lightblue", 0xad, 0xd8, 0xe6}, {"purple", 0x80, 0x00, 0x80},
    {"yellow", 0xff, 0xff, 0x00},   {"lime", 0x00, 0xff, 0x00},      {"fuchsia", 0xff, 0x00, 0xff},
    {"white", 0xff, 0xff, 0xff},    {"silver", 0xc0, 0xc0, 0xc0},    {"grey", 0x80, 0x80, 0x80},
    {"gray", 0x80, 0x80, 0x80},     {"black", 0x00, 0x00, 0x00},     {"orange", 0xff, 0xa5, 0x00},
    {"brown", 0xa5, 0x2a, 0x2a},    {"maroon", 0x80, 0x00, 0x00},    {"green", 0x00, 0x80, 0x00},
    {"olive", 0x80, 0x80, 0x00},    {"navy", 0x00, 0x00, 0x80},      {"teal", 0x00, 0x80, 0x80},
    {"aqua", 0x00, 0xff, 0xff},     {"magenta", 0xff, 0x00, 0xff},
};

// Only text is folded to lower case, so the table's names must be stored in lower case. Checking
// the length first keeps the loop inside text, which need not be NUL-terminated.
bool NameEquals(const char* name, const char* text, std::size_t length) {
    if (std::strlen(name) != length) return false;
    for (std::size_t i = 0; i < length; ++i) {
        if (Lower(text[i]) != name[i]) return false;
    }
    return true;
}

}  // namespace

HtmlColorString ColorUtility::ToHtmlStringRGB(Color color) {
    const auto c = static_cast<Color32>(color);
    HtmlColorString out;
    AppendByte(out, c.r);
    AppendByte(out, c.g);
    AppendByte(out, c.b);
    return out;
}

HtmlColorString ColorUtility::ToHtmlStringRGBA(Color color) {
    const auto c = static_cast<Color32>(color);
    HtmlColorString out;
    AppendByte(out, c.r);
    AppendByte(out, c.g);
    AppendByte(out, c.b);
    AppendByte(out, c.a);
    return out;
}

bool ColorUtility::TryParseHtmlString(const char* htmlString, Color& color) {
    // strlen needs a valid pointer, so null is turned away first.
    if (htmlString == nullptr) return false;
    return TryParseHtmlString(htmlString, std::strlen(htmlString), color);
}

bool ColorUtility::TryParseHtmlString(const char* htmlString, std::size_t length, Color& color) {
    if (htmlString == nullptr || length == 0) return false;
    // Text without '#' can only be a name. The output of ToHtmlStringRGB has no '#', so it must be
    // given one before it can be parsed here.
    if (htmlString[0] != '#') {
        for (const NamedColor& named : kNamedColors) {
            if (NameEquals(named.name, htmlString, length)) {
                color = Color(Color32(named.r, named.g, named.b, 255));
                return true;
            }
        }
        return false;
    }
    const char* digits = htmlString + 1;
    const std::size_t count = length - 1;
    int values[8] = {};
    for (std::size_t i = 0; i < count; ++i) {
        // Must come before the store: a ninth digit would write past values.
        if (i >= 8) return false;
        values[i] = HexValue(digits[i]);
        if (values[i] < 0) return false;
    }
    // Alpha stays 255 for the 3 and 6 digit forms, which never write channels[3].
    std::uint8_t channels[4] = {0, 0, 0, 255};
    if (count == 3 || count == 4) {
        // Multiplying by 17 doubles the digit: A is 10, and 170 is 0xAA.
        for (std::size_t i = 0; i < count; ++i) channels[i] = static_cast<std::uint8_t>(values[i] * 17);
    } else if (count == 6 || count == 8) {
        for (std::size_t i = 0; i < count / 2; ++i) {
            // "80" gives 8 * 16 + 0 = 128.
            channels[i] = static_cast<std::uint8_t>(values[2 * i] * 16 + values[2 * i + 1]);
        }
    } else {
        // Reached by a lone "#" and by 1, 2, 5 or 7 digits.
        return false;
    }
    color = Color(Color32(channels[0], channels[1], channels[2], channels[3]));
    return true;
}

}  // namespace engine
