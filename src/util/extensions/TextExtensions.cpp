/*
 * Tests, formats and parses UTF-8 text for display and input. Functions that look at characters
 * decode code points through NextCodePoint and copy the remaining bytes as they are, while the
 * separators used in parsing are plain ASCII and are searched bytewise. Numbers are written and
 * read in the invariant culture, except for ordinals, which follow the current one. The vector
 * parsers share VectorParts for splitting and ParseComponent for the numbers.
 */
#include "util/extensions/TextExtensions.h"

#include "engine/core/Log.h"
#include "engine/text/CultureInfo.h"
#include "engine/text/NumberFormat.h"
#include "engine/text/NumberParse.h"
#include "engine/text/Utf8.h"

#include <cmath>
#include <cstdint>
#include <vector>

namespace game::TavikExtensions {
namespace {

// The code point at `i`, advancing `i`; ill-formed bytes read as U+FFFD.
char32_t NextCodePoint(std::string_view text, size_t& i) {
    const engine::Utf8Step step = engine::DecodeUtf8At(text, i);
    // The loops of the callers end because this moves i past the decoded bytes.
    i += step.length;
    return step.codePoint;
}

// The white space of the Unicode space separators, line and paragraph separators and controls.
bool IsWhiteSpace(char32_t cp) {
    return (cp >= 0x09 && cp <= 0x0D) || cp == 0x20 || cp == 0x85 || cp == 0xA0 || cp == 0x1680 ||
           (cp >= 0x2000 && cp <= 0x200A) || cp == 0x2028 || cp == 0x2029 || cp == 0x202F || cp == 0x205F ||
           cp == 0x3000;
}

// Latin, Latin-1, Greek and Cyrillic capitals.
bool IsUpper(char32_t cp) {
    // 0xD7 is the multiplication sign, which sits among the Latin-1 capitals.
    return (cp >= 'A' && cp <= 'Z') || (cp >= 0xC0 && cp <= 0xDE && cp != 0xD7) || (cp >= 0x391 && cp <= 0x3A9) ||
           (cp >= 0x400 && cp <= 0x42F);
}

char32_t ToUpper(char32_t cp) {
    if (cp >= 'a' && cp <= 'z') return cp - 32;
    // 0xF7 is the division sign and has no capital. 0xFF is left out of the range because its
    // capital lies outside Latin-1.
    if (cp >= 0xE0 && cp <= 0xFE && cp != 0xF7) return cp - 32;
    // 0x3C2 is the final sigma; subtracting 32 would give an unassigned code point, so it passes
    // unchanged.
    if (cp >= 0x3B1 && cp <= 0x3C9 && cp != 0x3C2) return cp - 32;
    if (cp >= 0x430 && cp <= 0x44F) return cp - 32;
    // This Cyrillic block lies 80 above its capitals, not 32: 0x451 gives 0x401.
    if (cp >= 0x450 && cp <= 0x45F) return cp - 80;
    return cp;
}

// Splits at every ',' after removing one pair of surrounding parentheses.
std::vector<std::string_view> VectorParts(std::string_view str) {
    // The parts are views into the caller's text and must not outlive it.
    if (str.size() >= 2 && str.front() == '(' && str.back() == ')') str = str.substr(1, str.size() - 2);
    std::vector<std::string_view> parts;
    size_t start = 0;
    while (true) {
        const size_t comma = str.find(',', start);
        // Empty pieces count as parts: "1,2," gives three and an empty text gives one, so the
        // callers' size checks see them.
        parts.push_back(str.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    return parts;
}

float ParseComponent(std::string_view part) {
    float value = 0;
    // The parts of "(1, 2, 3)" keep their leading spaces, so the number style has to accept them.
    // The success flag is not used, and a failed part does not stop the others.
    engine::TryParseFloat(part, engine::CultureInfo::Invariant(), value, engine::NumberStyles::Float);
    return value;
}

}  // namespace

// The null test must come first, as a string_view cannot be built from a null pointer.
bool IsNullOrEmpty(const char* str) { return str == nullptr || IsNullOrEmpty(std::string_view(str)); }

bool IsNullOrEmpty(std::string_view str) {
    size_t i = 0;
    while (i < str.size())
        if (!IsWhiteSpace(NextCodePoint(str, i))) return false;
    return true;
}

std::string ToKMBFormat(float num) {
    const auto& invariant = engine::CultureInfo::Invariant();
    // Tested from the largest unit down, as a billion also passes the later tests. Each comma
    // after the 0 divides by 1000, so 1500 takes the K format and shows 1.5K. Exactly 1000000000
    // is not above the limit and falls to the M format.
    if (num > 1000000000.0f || num < -1000000000.0f) return engine::FormatNumber(num, "0,,,.###B", invariant);
    if (num > 999999.0f || num < -999999.0f) return engine::FormatNumber(num, "0,,.##M", invariant);
    if (num > 999.0f || num < -999.0f) return engine::FormatNumber(num, "0,.#K", invariant);
    return engine::FormatNumber(num, {}, invariant);
}

// Float holds integers exactly up to 2^24, so larger counts may be rounded before they are
// shortened.
std::string ToKMBFormat(int num) { return ToKMBFormat(static_cast<float>(num)); }

bool ContainsSubstring(std::string_view str, std::string_view stringToCompare, int similarCharacterCount) {
    // A count of 0 or less makes an empty window, which is found in any text, so the result is
    // true; so does an empty stringToCompare.
    const size_t window = similarCharacterCount > 0 ? static_cast<size_t>(similarCharacterCount) : 0;
    for (size_t k = 0;; ++k) {
        if (str.find(stringToCompare.substr(k, window)) != std::string_view::npos) return true;
        // Stops once the window reaches the end: with "abcdef" and 4, the pieces are "abcd",
        // "bcde" and "cdef". This also keeps k within the text, where substr would throw beyond
        // it.
        if (stringToCompare.size() - k <= window) return false;
    }
}

std::string ToUpperFirstCharacter(std::string_view str) {
    if (str.empty()) return std::string(str);
    size_t i = 0;
    const char32_t first = NextCodePoint(str, i);
    std::string out;
    engine::AppendUtf8(out, ToUpper(first));
    // i now stands after the first code point, which may be several bytes long, so the rest is
    // copied without splitting a character.
    out += str.substr(i);
    return out;
}

std::string ToOrdinalsFormat(float num) {
    const std::string text = engine::FormatNumber(num, {}, engine::CultureInfo::Current());
    if (num <= 0) return text;
    const float hundreds = std::fmod(num, 100.0f);
    // The teens go before the last-digit tests: 112 leaves 12 and takes "th", while 22 leaves 22
    // here and takes "nd" below.
    if (hundreds == 11.0f || hundreds == 12.0f || hundreds == 13.0f) return text + "th";
    const float tens = std::fmod(num, 10.0f);
    // Exact comparison, so a fraction such as 2.5 matches none of the three and takes "th".
    if (tens == 1.0f) return text + "st";
    if (tens == 2.0f) return text + "nd";
    if (tens == 3.0f) return text + "rd";
    return text + "th";
}

std::string ToOrdinalsFormat(int num) { return ToOrdinalsFormat(static_cast<float>(num)); }

std::string SpaceBeforeCapitalLetters(std::string_view str) {
    std::string out;
    size_t i = 0;
    while (i < str.size()) {
        const size_t begin = i;
        const char32_t cp = NextCodePoint(str, i);
        if (IsUpper(cp)) out += ' ';
        // Copies the original bytes instead of encoding cp again, so ill-formed input comes
        // through unchanged.
        out += str.substr(begin, i - begin);
    }
    // A capital at the start gets a space too: "UIView" is " U I View" here. Trimming also removes
    // leading spaces that str had itself.
    const size_t first = out.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : out.substr(first);
}

std::string ReplaceDotByComma(std::string_view str) {
    std::string out(str);
    // Meant for a single number: "1,5" gives "1.5". Vector text must not pass through here before
    // ToVector3 or ToVector2, which split at the commas.
    for (char& c : out)
        if (c == ',') c = '.';
    return out;
}

engine::Vector3 ToVector3(std::string_view str) {
    const auto parts = VectorParts(str);
    // Checked before indexing, as the split returns however many parts the text holds; "1,2" has
    // two and gives zero.
    if (parts.size() != 3) {
        engine::Log::Warning("Wrong Vector3 format!");
        return engine::Vector3::zero();
    }
    return {ParseComponent(parts[0]), ParseComponent(parts[1]), ParseComponent(parts[2])};
}

engine::Vector2 ToVector2(std::string_view str) {
    const auto parts = VectorParts(str);
    if (parts.size() != 2) {
        engine::Log::Warning("Wrong Vector2 format!");
        return engine::Vector2::zero();
    }
    return {ParseComponent(parts[0]), ParseComponent(parts[1])};
}

}  // namespace game::TavikExtensions
