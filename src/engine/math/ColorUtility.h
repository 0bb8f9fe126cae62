#pragma once

// Hex / HTML colour strings. To keep the math headers free of <string>, the formatting functions
// return a small fixed buffer that converts to any string type constructible from
// (const char*, size): `std::string s = ColorUtility::ToHtmlStringRGB(c);`. (A std::string_view made
// from it views its buffer: keep the HtmlColorString alive, as with any string_view.)

#include <array>
#include <cstdint>

#include "engine/math/Color.h"

namespace engine {

// Up to 8 hex digits, NUL-terminated.
struct HtmlColorString {
    std::array<char, 9> chars{};
    std::uint8_t length = 0;

    constexpr const char* c_str() const { return chars.data(); }
    constexpr const char* data() const { return chars.data(); }
    constexpr std::size_t size() const { return length; }

    template <class String>
        requires requires(const char* p, std::size_t n) { String(p, n); }
    operator String() const {  // NOLINT(google-explicit-constructor): convenience for std::string
        return String(chars.data(), length);
    }
    // Compares with a NUL-terminated string.
    bool operator==(const char* other) const {
        std::size_t i = 0;
        for (; i < length; ++i) {
            if (other[i] != chars[i]) return false;
        }
        return other[i] == '\0';
    }
};

struct ColorUtility {
    // "RRGGBB", upper case; components clamped to 0..1 and rounded to bytes.
    static HtmlColorString ToHtmlStringRGB(Color color);
    // "RRGGBBAA", upper case.
    static HtmlColorString ToHtmlStringRGBA(Color color);

    // Accepts "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" (hex digits in either case; alpha defaults to
    // opaque) and these colour names ("red", "cyan", "blue", "darkblue", "lightblue", "purple",
    // "yellow", "lime", "fuchsia", "white", "silver", "grey", "gray", "black", "orange", "brown",
    // "maroon", "green", "olive", "navy", "teal", "aqua", "magenta"; case-insensitive).
    // On failure returns false and leaves color unchanged.
    static bool TryParseHtmlString(const char* htmlString, std::size_t length, Color& color);
    static bool TryParseHtmlString(const char* htmlString, Color& color);
    // Any string type with data() and size() (std::string, std::string_view).
    template <class String>
        requires requires(const String& s) {
            s.data();
            s.size();
        }
    static bool TryParseHtmlString(const String& htmlString, Color& color) {
        return TryParseHtmlString(htmlString.data(), static_cast<std::size_t>(htmlString.size()), color);
    }
};

}  // namespace engine
