/*
 * Reads text in a culture's notation into float, double, int32_t or int64_t values. ParseNumber
 * does the shared work in one pass from left to right: signs and symbols, digits, an optional
 * exponent, then trailing marks, with the style flags deciding what is accepted and a Reader
 * holding the position. The resulting digits and scale go to std::from_chars in ParseFloating, or
 * are built into an overflow-checked magnitude in ParseWhole. Names for NaN and infinity are tried
 * once the numeric reading has failed. On failure the public functions store 0 and return false.
 */
#include "engine/text/NumberParse.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace engine {
namespace {

constexpr std::string_view kNbsp = "\u00A0";
constexpr std::string_view kNarrowNbsp = "\u202F";
constexpr std::string_view kMinus = "\u2212";
// Caps the exponent while it is being read, so a long run of digits cannot overflow. The cap lies
// far outside the range of a double.
constexpr int64_t kScaleLimit = 1'000'000;

// Covers the space and the ASCII controls from tab to carriage return; a no-break space does not
// count.
bool IsWhite(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Reads text against a culture; `pos` moves past what was read.
class Reader {
public:
    Reader(std::string_view text, const CultureInfo& culture) : _text(text), _culture(culture) {}

    bool AtEnd() const { return _pos >= _text.size(); }
    // Must not be called at the end of the text; callers test AtEnd first.
    char Peek() const { return _text[_pos]; }
    void Skip(size_t count = 1) { _pos += count; }
    size_t Position() const { return _pos; }
    void Rewind(size_t pos) { _pos = pos; }

    // An empty token never matches. Otherwise a culture with an empty group separator would
    // succeed without moving, and the digit loop would not end.
    bool Take(std::string_view token) {
        if (token.empty() || _text.substr(_pos, token.size()) != token) return false;
        _pos += token.size();
        return true;
    }
    // Cultures whose minus is U+2212 or a bidi mark before '-' also read a plain '-'.
    bool TakeNegativeSign() {
        if (Take(_culture.negativeSign)) return true;
        bool hyphenToo = _culture.negativeSign == kMinus ||
                         (_culture.negativeSign.size() > 1 && _culture.negativeSign.back() == '-');
        return hyphenToo && Take("-");
    }
    // Where the culture groups with a no-break space, an ordinary space is accepted as well.
    bool TakeGroupSeparator() {
        if (Take(_culture.groupSeparator)) return true;
        bool spaceToo = _culture.groupSeparator == kNbsp || _culture.groupSeparator == kNarrowNbsp;
        return spaceToo && Take(" ");
    }

private:
    // The text and the culture are borrowed, so both must outlive the reader.
    std::string_view _text;
    const CultureInfo& _culture;
    size_t _pos = 0;
};

// value = 0.digits x 10^scale; digits without leading or trailing zeros.
struct ParsedNumber {
    // "120.5" becomes "1205" with scale 3, and "0.05" becomes "5" with scale -1.
    std::string digits;
    int64_t scale = 0;
    bool negative = false;
};

// `number` must come in freshly constructed, because digits and scale are added to what it holds.
// After a false return it may be partly filled.
bool ParseNumber(std::string_view text, NumberStyles styles, const CultureInfo& culture, ParsedNumber& number) {
    Reader in(text, culture);
    bool sign = false;
    bool parenthesis = false;
    bool currency = false;

    while (!in.AtEnd()) {
        // White space may not follow a sign, so "- 5" is refused.
        if (HasStyle(styles, NumberStyles::AllowLeadingWhite) && IsWhite(in.Peek()) && (!sign || currency)) {
            in.Skip();
        } else if (HasStyle(styles, NumberStyles::AllowLeadingSign) && !sign && in.Take(culture.positiveSign)) {
            sign = true;
        } else if (HasStyle(styles, NumberStyles::AllowLeadingSign) && !sign && in.TakeNegativeSign()) {
            sign = true;
            number.negative = true;
        } else if (HasStyle(styles, NumberStyles::AllowParentheses) && !sign && in.Take("(")) {
            // The parenthesis counts as the sign, so "(-5)" is refused.
            sign = true;
            parenthesis = true;
            number.negative = true;
        } else if (HasStyle(styles, NumberStyles::AllowCurrencySymbol) && !currency &&
                   in.Take(culture.currencySymbol)) {
            currency = true;
        } else {
            break;
        }
    }

    bool anyDigit = false;
    bool decimalPoint = false;
    while (!in.AtEnd()) {
        char c = in.Peek();
        if (IsDigit(c)) {
            anyDigit = true;
            in.Skip();
            // Leading zeros are not stored. Those after the point lower the scale instead, which
            // keeps 0.05 distinct from 0.5.
            if (number.digits.empty() && c == '0') {
                if (decimalPoint) --number.scale;
                continue;
            }
            number.digits += c;
            if (!decimalPoint) ++number.scale;
        } else if (HasStyle(styles, NumberStyles::AllowDecimalPoint) && !decimalPoint &&
                   in.Take(culture.decimalSeparator)) {
            decimalPoint = true;
        } else if (!(HasStyle(styles, NumberStyles::AllowThousands) && anyDigit && !decimalPoint &&
                     in.TakeGroupSeparator())) {
            // A separator is taken wherever it follows a digit, with no check of group sizes:
            // "1,2,3" reads as 123. After the decimal point it ends the digits.
            break;
        }
    }
    if (!anyDigit) return false;

    if (HasStyle(styles, NumberStyles::AllowExponent) && !in.AtEnd() && (in.Peek() == 'e' || in.Peek() == 'E')) {
        size_t start = in.Position();
        in.Skip();
        bool negativeExponent = false;
        if (!in.Take(culture.positiveSign) && in.TakeNegativeSign()) negativeExponent = true;
        if (!in.AtEnd() && IsDigit(in.Peek())) {
            int64_t exponent = 0;
            while (!in.AtEnd() && IsDigit(in.Peek())) {
                exponent = std::min(exponent * 10 + (in.Peek() - '0'), kScaleLimit);
                in.Skip();
            }
            number.scale += negativeExponent ? -exponent : exponent;
        } else {
            // "1e" is not an exponent: the 'e' stays unread and fails the text.
            in.Rewind(start);
        }
    }

    while (!in.AtEnd()) {
        if (HasStyle(styles, NumberStyles::AllowTrailingWhite) && IsWhite(in.Peek())) {
            in.Skip();
        } else if (HasStyle(styles, NumberStyles::AllowTrailingSign) && !sign && in.Take(culture.positiveSign)) {
            sign = true;
        } else if (HasStyle(styles, NumberStyles::AllowTrailingSign) && !sign && in.TakeNegativeSign()) {
            sign = true;
            number.negative = true;
        } else if (parenthesis && in.Take(")")) {
            parenthesis = false;
        } else if (HasStyle(styles, NumberStyles::AllowCurrencySymbol) && !currency &&
                   in.Take(culture.currencySymbol)) {
            currency = true;
        } else {
            break;
        }
    }
    // An unclosed parenthesis or a leftover character fails the whole text; there is no partial
    // result.
    if (parenthesis || !in.AtEnd()) return false;

    // Dropping trailing zeros leaves the scale alone: "1200" becomes "12" with scale 4. ParseWhole
    // needs this to accept "12.00" as a whole number.
    size_t end = number.digits.find_last_not_of('0');
    number.digits.resize(end == std::string::npos ? 0 : end + 1);
    if (number.digits.empty()) number.scale = 0;
    number.scale = std::clamp<int64_t>(number.scale, -2 * kScaleLimit, 2 * kScaleLimit);
    return true;
}

// Folds ASCII letters only; other bytes, such as those of an infinity sign, must match exactly.
bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char x = a[i] >= 'A' && a[i] <= 'Z' ? static_cast<char>(a[i] - 'A' + 'a') : a[i];
        char y = b[i] >= 'A' && b[i] <= 'Z' ? static_cast<char>(b[i] - 'A' + 'a') : b[i];
        if (x != y) return false;
    }
    return true;
}

bool StartsWithIgnoreCase(std::string_view text, std::string_view prefix) {
    // An empty prefix is refused, so a culture without a plus sign does not send every text into
    // the plus branch of ParseSymbol.
    return !prefix.empty() && text.size() >= prefix.size() && EqualsIgnoreCase(text.substr(0, prefix.size()), prefix);
}

std::string_view TrimWhite(std::string_view text) {
    while (!text.empty() && IsWhite(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsWhite(text.back())) text.remove_suffix(1);
    return text;
}

// NaN and infinities by the culture's symbols.
template <class T>
bool ParseSymbol(std::string_view text, const CultureInfo& culture, T& result) {
    // Surrounding white space is dropped here whatever the styles say.
    text = TrimWhite(text);
    constexpr T infinity = std::numeric_limits<T>::infinity();
    if (EqualsIgnoreCase(text, culture.positiveInfinitySymbol)) {
        result = infinity;
    } else if (EqualsIgnoreCase(text, culture.negativeInfinitySymbol)) {
        result = -infinity;
    } else if (EqualsIgnoreCase(text, culture.nanSymbol)) {
        result = std::numeric_limits<T>::quiet_NaN();
    } else if (StartsWithIgnoreCase(text, culture.positiveSign)) {
        text.remove_prefix(culture.positiveSign.size());
        if (EqualsIgnoreCase(text, culture.positiveInfinitySymbol))
            result = infinity;
        else if (EqualsIgnoreCase(text, culture.nanSymbol))
            result = std::numeric_limits<T>::quiet_NaN();
        else
            return false;
    } else if (StartsWithIgnoreCase(text, culture.negativeSign) &&
               EqualsIgnoreCase(text.substr(culture.negativeSign.size()), culture.nanSymbol)) {
        result = std::numeric_limits<T>::quiet_NaN();
    } else {
        return false;
    }
    return true;
}

template <class T>
bool ParseFloating(std::string_view text, const CultureInfo& culture, T& result, NumberStyles styles) {
    ParsedNumber number;
    if (!ParseNumber(text, styles, culture, number)) {
        if (ParseSymbol(text, culture, result)) return true;
        result = 0;
        return false;
    }
    T magnitude = 0;
    if (!number.digits.empty()) {
        // Builds a form such as "0.12e4", which std::from_chars reads without regard to the
        // locale.
        std::string normal = "0." + number.digits + "e" + std::to_string(number.scale);
        auto [ptr, error] = std::from_chars(normal.data(), normal.data() + normal.size(), magnitude);
        // On a range error from_chars leaves `magnitude` unchanged, so the sign of the scale picks
        // the outcome: "1e400" gives infinity and "1e-400" gives zero, and both count as success.
        if (error == std::errc::result_out_of_range)
            magnitude = number.scale > 0 ? std::numeric_limits<T>::infinity() : T{0};
    }
    // Negating after the conversion lets "-0" produce negative zero.
    result = number.negative ? -magnitude : magnitude;
    return true;
}

// Whole numbers only; `limit` is the largest magnitude allowed for the sign.
bool ParseWhole(std::string_view text, const CultureInfo& culture, NumberStyles styles, uint64_t positiveLimit,
                bool& negative, uint64_t& magnitude) {
    ParsedNumber number;
    if (!ParseNumber(text, styles, culture, number)) return false;
    negative = number.negative;
    magnitude = 0;
    if (number.digits.empty()) return true;
    auto digitCount = static_cast<int64_t>(number.digits.size());
    // Fewer integer places than digits means a fraction: "1.5" has two digits but scale 1. The
    // largest uint64_t has 20 digits, so a greater scale cannot fit.
    if (number.scale < digitCount || number.scale > 20) return false;
    for (int64_t i = 0; i < number.scale; ++i) {
        // Positions past the stored digits are zeros: "1e3" is "1" with scale 4 and yields 1000.
        unsigned digit = i < digitCount ? static_cast<unsigned>(number.digits[i] - '0') : 0;
        // Tests before multiplying, as unsigned overflow would wrap silently.
        if (magnitude > (std::numeric_limits<uint64_t>::max() - digit) / 10) return false;
        magnitude = magnitude * 10 + digit;
    }
    // Two's complement reaches one further below zero: for int32_t, 2147483648 is allowed with a
    // minus sign but not without.
    uint64_t limit = negative ? positiveLimit + 1 : positiveLimit;
    return magnitude <= limit;
}

}  // namespace

// The conversion targets float directly, so the value is rounded once rather than first to double.
bool TryParseFloat(std::string_view text, const CultureInfo& culture, float& result, NumberStyles styles) {
    return ParseFloating(text, culture, result, styles);
}

bool TryParseDouble(std::string_view text, const CultureInfo& culture, double& result, NumberStyles styles) {
    return ParseFloating(text, culture, result, styles);
}

bool TryParseInt(std::string_view text, const CultureInfo& culture, int32_t& result, NumberStyles styles) {
    bool negative = false;
    uint64_t magnitude = 0;
    if (!ParseWhole(text, culture, styles, std::numeric_limits<int32_t>::max(), negative, magnitude)) {
        result = 0;
        return false;
    }
    // Negates in 64 bits, because 2147483648 does not fit in int32_t before the sign is applied.
    result = negative ? static_cast<int32_t>(-static_cast<int64_t>(magnitude)) : static_cast<int32_t>(magnitude);
    return true;
}

bool TryParseLong(std::string_view text, const CultureInfo& culture, int64_t& result, NumberStyles styles) {
    bool negative = false;
    uint64_t magnitude = 0;
    if (!ParseWhole(text, culture, styles, std::numeric_limits<int64_t>::max(), negative, magnitude)) {
        result = 0;
        return false;
    }
    // Negates in unsigned arithmetic, since a magnitude of 2^63 has no positive int64_t; the cast
    // then gives the lowest value.
    result = negative ? static_cast<int64_t>(uint64_t{0} - magnitude) : static_cast<int64_t>(magnitude);
    return true;
}

}  // namespace engine
