/*
 * Turns floating-point and integer values into text for a culture, from a standard format (a
 * letter with an optional precision) or a custom pattern. Both routes classify the format with
 * ParseFormat and turn the value into DecimalDigits, a digit string whose scale tells how many
 * digits stand before the decimal point. Standard letters pass those digits, rounded where needed,
 * to one of the Append functions. Custom patterns go to FormatCustom, which picks a section,
 * measures it, rounds, and then walks the pattern again to write. Rounding has to precede writing,
 * because a carry can change the scale the writers read.
 */
#include "engine/text/NumberFormat.h"

#include "engine/core/Log.h"
#include "engine/text/DecimalDigits.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>

namespace engine {
namespace {

using detail::DecimalDigits;

// Largest precision accepted: "F999" is a standard format, "F1000" is invalid and falls back to
// the default text.
constexpr int kMaxPrecision = 999;
// Significant digits kept before a custom pattern is applied. The cut hides binary noise: the
// double nearest 1.005 lies slightly below it, yet reads 1.005 again at 15 digits.
constexpr int kDoubleCustomDigits = 15;
constexpr int kFloatCustomDigits = 7;
// Lower bounds for the switch to scientific notation in default text: with 17 for a double, 1e16
// gives 10000000000000000 and 1e17 gives 1E+17.
constexpr int kDoubleRoundTripDigits = 17;
constexpr int kFloatRoundTripDigits = 9;
constexpr std::string_view kPerMille = "\u2030";

// An unknown letter, as in "Q2", still counts as Standard; the callers reject it, since floats and
// integers accept different letters. Invalid is kept for a precision above the limit.
enum class FormatKind { Standard, Custom, Invalid };

// The default kind is Custom, so ParseFormat can return the untouched result as soon as a
// character rules out a standard format.
struct StandardFormat {
    FormatKind kind = FormatKind::Custom;
    char letter = 'G';
    int precision = -1;  // -1 when none is given
};

bool IsAsciiLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
char UpperAscii(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// A letter followed by nothing but digits is a standard format; anything else is custom.
StandardFormat ParseFormat(std::string_view format) {
    StandardFormat result;
    if (format.empty()) {
        result.kind = FormatKind::Standard;
        return result;
    }
    if (!IsAsciiLetter(format[0])) return result;
    int precision = 0;
    for (size_t i = 1; i < format.size(); ++i) {
        char c = format[i];
        if (c < '0' || c > '9') return result;
        // Clamping to one above the limit keeps a long run of digits from overflowing int while
        // still marking it as too large: "F5000" stops at 1000.
        precision = std::min(precision * 10 + (c - '0'), kMaxPrecision + 1);
    }
    result.kind = precision > kMaxPrecision ? FormatKind::Invalid : FormatKind::Standard;
    result.letter = format[0];
    // "F" gives -1 and "F0" gives 0. Callers depend on the difference, as a negative precision
    // selects the default number of decimals.
    result.precision = format.size() > 1 ? precision : -1;
    return result;
}

// Supplies '0' once the stored digits run out, which restores trailing zeros: digits "12" with
// scale 4 are written as 1200.
char At(const DecimalDigits& number, size_t& cursor) {
    return cursor < number.digits.size() ? number.digits[cursor++] : '0';
}

// Sizes count leftwards from the decimal point and the last one repeats: {3, 2} puts boundaries at
// 3, 5 and 7 digits, as in 12,34,567. A size of zero or less ends the grouping, so {3, 0}
// separates once.
bool IsGroupBoundary(const std::vector<int>& sizes, int digitsToTheRight) {
    if (sizes.empty() || digitsToTheRight <= 0) return false;
    int total = 0;
    for (size_t i = 0;; ++i) {
        int size = sizes[std::min(i, sizes.size() - 1)];
        if (size <= 0) return false;
        total += size;
        if (total >= digitsToTheRight) return total == digitsToTheRight;
    }
}

// `minDigits` is a minimum, not a fixed width: with 3, an exponent of 5 becomes 005 while 1234
// stays whole.
void AppendExponent(std::string& out, int value, char letter, int minDigits, bool positiveSign,
                    const CultureInfo& culture) {
    out += letter;
    if (value < 0) {
        out += culture.negativeSign;
        value = -value;
    } else if (positiveSign) {
        out += culture.positiveSign;
    }
    std::string digits = std::to_string(value);
    if (static_cast<int>(digits.size()) < minDigits) out.append(minDigits - digits.size(), '0');
    out += digits;
}

// Integer digits (grouped when `groupSizes` is given), then `decimals` fraction digits.
void AppendFixed(std::string& out, const DecimalDigits& number, int decimals, const std::vector<int>* groupSizes,
                 const CultureInfo& culture) {
    // The scale is the number of integer digits. It is zero or negative for a value below one,
    // which then gets a single '0' before the point.
    int integerDigits = number.scale;
    size_t cursor = 0;
    if (integerDigits > 0) {
        for (int k = 0; k < integerDigits; ++k) {
            out += At(number, cursor);
            if (groupSizes && IsGroupBoundary(*groupSizes, integerDigits - 1 - k)) out += culture.groupSeparator;
        }
    } else {
        out += '0';
    }
    if (decimals <= 0) return;
    out += culture.decimalSeparator;
    // A negative scale stands for zeros between the point and the first digit. 0.00123 is "123"
    // with scale -2, so four decimals give "00" and then "12". The cap keeps a tiny value from
    // writing more decimals than requested.
    if (integerDigits < 0) {
        int zeros = std::min(-integerDigits, decimals);
        out.append(zeros, '0');
        decimals -= zeros;
    }
    while (decimals-- > 0) out += At(number, cursor);
}

void AppendScientific(std::string& out, const DecimalDigits& number, int significantDigits, char letter,
                      const CultureInfo& culture) {
    size_t cursor = 0;
    out += At(number, cursor);
    if (significantDigits != 1) out += culture.decimalSeparator;
    while (--significantDigits > 0) out += At(number, cursor);
    // One digit stands before the point, so the exponent is one less than the scale. Zero has no
    // leading digit to measure and gets exponent 0.
    AppendExponent(out, number.IsZero() ? 0 : number.scale - 1, letter, 3, true, culture);
}

// Fixed notation unless the exponent is below -4 or at least `maxDigits`.
void AppendGeneral(std::string& out, const DecimalDigits& number, int maxDigits, char letter,
                   const CultureInfo& culture) {
    int position = number.scale;
    bool scientific = false;
    // The scale is one above the exponent: 0.0001 has scale -3 and stays fixed, while 0.00001 has
    // scale -4 and becomes 1E-05.
    if (position > maxDigits || position < -3) {
        position = 1;
        scientific = true;
    }
    size_t cursor = 0;
    if (position > 0) {
        do {
            out += At(number, cursor);
        } while (--position > 0);
    } else {
        out += '0';
    }
    // Writes just the digits that are left, without padding to a precision. For 0.0001 that is the
    // point, three zeros for scale -3, then the 1.
    if (cursor < number.digits.size() || position < 0) {
        out += culture.decimalSeparator;
        for (; position < 0; ++position) out += '0';
        while (cursor < number.digits.size()) out += number.digits[cursor++];
    }
    if (scientific) AppendExponent(out, number.scale - 1, letter, 2, true, culture);
}

// Writes the minus sign itself, ahead of the whole pattern, so callers must not add one. They must
// also have raised the scale by two already.
void AppendPercent(std::string& out, const DecimalDigits& number, int decimals, const CultureInfo& culture) {
    if (number.negative) out += culture.negativeSign;
    for (char c : culture.percentPattern) {
        if (c == '#')
            AppendFixed(out, number, decimals, &culture.groupSizes, culture);
        else if (c == '%')
            out += culture.percentSymbol;
        else
            out += c;
    }
}

// ---- Custom formats --------------------------------------------------------------------------

// Start of section 1 (negative) or 2 (zero); 0 when that section is absent or empty.
size_t FindSection(std::string_view format, int section) {
    if (section == 0) return 0;
    size_t src = 0;
    while (src < format.size()) {
        char c = format[src++];
        // Quoted and escaped characters are stepped over so that a ';' inside them does not split
        // the format.
        if (c == '\'' || c == '"') {
            while (src < format.size() && format[src++] != c) {
            }
        } else if (c == '\\') {
            if (src < format.size()) ++src;
        } else if (c == ';') {
            if (--section != 0) continue;
            // An empty section reports 0, which makes the first section stand in: with "0.0;;nil"
            // a negative number uses "0.0" and gets a minus sign.
            return src < format.size() && format[src] != ';' ? src : 0;
        }
    }
    return 0;
}

bool IsPerMilleAt(std::string_view format, size_t index) { return format.substr(index, kPerMille.size()) == kPerMille; }

// Positions count digit placeholders, not characters. "#,##0.0#" has digitCount 6, decimalPos 4,
// firstZero 3 and lastZero 5 (one past the last '0'). The initial INT_MAX and 0 mean that no '0'
// was seen.
struct SectionLayout {
    int digitCount = 0;
    int decimalPos = -1;
    int firstZero = INT_MAX;
    int lastZero = 0;
    bool scientific = false;
    bool groupSeparators = false;
    int scaleAdjust = 0;
};

SectionLayout ScanSection(std::string_view format, size_t src) {
    SectionLayout layout;
    int thousandPos = -1;
    int thousandCount = 0;
    while (src < format.size()) {
        char c = format[src++];
        if (c == ';') break;
        switch (c) {
            case '#': ++layout.digitCount; break;
            case '0':
                if (layout.firstZero == INT_MAX) layout.firstZero = layout.digitCount;
                ++layout.digitCount;
                layout.lastZero = layout.digitCount;
                break;
            case '.':
                if (layout.decimalPos < 0) layout.decimalPos = layout.digitCount;
                break;
            case ',':
                // Commas in a row right before the point (or the end) scale; any other groups.
                if (layout.digitCount > 0 && layout.decimalPos < 0) {
                    // A comma at the same placeholder count extends the current run. One further
                    // on shows that the earlier comma stood between digits, so that one groups.
                    if (thousandPos >= 0) {
                        if (thousandPos == layout.digitCount) {
                            ++thousandCount;
                            break;
                        }
                        layout.groupSeparators = true;
                    }
                    thousandPos = layout.digitCount;
                    thousandCount = 1;
                }
                break;
            case '%': layout.scaleAdjust += 2; break;
            case '\'':
            case '"':
                while (src < format.size() && format[src++] != c) {
                }
                break;
            case '\\':
                if (src < format.size()) ++src;
                break;
            case 'E':
            case 'e':
                if ((src < format.size() && format[src] == '0') ||
                    (src + 1 < format.size() && (format[src] == '+' || format[src] == '-') && format[src + 1] == '0')) {
                    // The exponent's zeros are skipped so that they do not count as digit
                    // placeholders. FormatCustom has to consume them the same way, or its
                    // positions no longer match this layout.
                    while (++src < format.size() && format[src] == '0') {
                    }
                    layout.scientific = true;
                }
                break;
            default:
                if (IsPerMilleAt(format, src - 1)) {
                    layout.scaleAdjust += 3;
                    // `src` is already past the first byte of the sign; this skips the remaining
                    // ones.
                    src += kPerMille.size() - 1;
                }
                break;
        }
    }
    // Without a '.', the point is taken to follow the last placeholder.
    if (layout.decimalPos < 0) layout.decimalPos = layout.digitCount;
    if (thousandPos >= 0) {
        // In "0,," both commas sit at position 1, which is also the decimal position, so the
        // adjustment is -6 and the value is divided by a million.
        if (thousandPos == layout.decimalPos)
            layout.scaleAdjust -= thousandCount * 3;
        else
            layout.groupSeparators = true;
    }
    return layout;
}

std::string FormatCustom(DecimalDigits number, std::string_view format, const CultureInfo& culture) {
    size_t section = FindSection(format, number.IsZero() ? 2 : number.negative ? 1 : 0);
    SectionLayout layout;
    while (true) {
        layout = ScanSection(format, section);
        if (!number.IsZero()) {
            // Scaling comes before rounding, as it decides which digit is the last one shown. 1500
            // in "0,.#K" goes from scale 4 to 1, keeps 1 + 2 - 1 = 2 digits and gives 1.5K.
            number.scale += layout.scaleAdjust;
            int position = layout.scientific ? layout.digitCount : number.scale + layout.digitCount - layout.decimalPos;
            detail::RoundDigits(number, position);
            if (number.IsZero()) {
                // Rounded to zero: the zero section, when there is one, takes over.
                size_t zeroSection = FindSection(format, 2);
                if (zeroSection != section) {
                    section = zeroSection;
                    // The next pass finds a zero and takes the other branch, so the loop runs at
                    // most twice and the scale is not adjusted again. 0.001 in "0.0;-0.0;nil" ends
                    // up as "nil".
                    continue;
                }
            }
        } else {
            // An integer zero has no sign, while a floating-point zero keeps its own so that
            // negative zero can show it.
            if (!number.floatingPoint) number.negative = false;
            number.scale = 0;
        }
        break;
    }

    // Forced integer zeros (counted from the point) and forced fraction zeros (negative).
    int firstDigit = layout.firstZero < layout.decimalPos ? layout.decimalPos - layout.firstZero : 0;
    int lastDigit = layout.lastZero > layout.decimalPos ? layout.decimalPos - layout.lastZero : 0;
    // `digPos` counts down by placeholder: integer positions left, 0 at the point, negative in the
    // fraction. `adjust` is the surplus of integer digits over placeholders, or the shortage when
    // negative: 12345 in "#,##0" starts with 5 and 1, and 5 in "000" with 3 and -2.
    int digPos = layout.scientific ? layout.decimalPos : std::max(number.scale, layout.decimalPos);
    int adjust = layout.scientific ? 0 : number.scale - layout.decimalPos;
    bool grouping = layout.groupSeparators && !culture.groupSeparator.empty();
    bool scientific = layout.scientific;

    std::string out;
    // A separate negative section supplies its own marks, so the minus is added just for the first
    // section. With scale 0 it waits until the end, when it is known whether anything was written.
    if (number.negative && section == 0 && number.scale != 0) out += culture.negativeSign;

    size_t cursor = 0;
    auto appendDigit = [&](char digit) {
        out += digit;
        // Runs before `digPos` is lowered, so `digPos - 1` integer digits are still to come on the
        // right.
        if (grouping && digPos > 1 && IsGroupBoundary(culture.groupSizes, digPos - 1)) out += culture.groupSeparator;
    };

    bool decimalWritten = false;
    size_t src = section;
    while (src < format.size()) {
        char c = format[src++];
        if (c == ';') break;
        // More integer digits than placeholders: the extra ones go before the first placeholder.
        if (adjust > 0 && (c == '#' || c == '0' || c == '.')) {
            // The point triggers this too, since a pattern may have no integer placeholder: 12.5
            // in ".00" gives "12.50".
            while (adjust > 0) {
                appendDigit(At(number, cursor));
                --digPos;
                --adjust;
            }
        }
        switch (c) {
            case '#':
            case '0': {
                char digit = '\0';
                // The number has no digit for this placeholder, so '0' appears from the first
                // forced zero onwards: 5 in "#00" gives "05".
                if (adjust < 0) {
                    ++adjust;
                    digit = digPos <= firstDigit ? '0' : '\0';
                } else if (cursor < number.digits.size()) {
                    digit = number.digits[cursor++];
                } else {
                    // The digits are used up; zeros continue down to the last forced one, so 2 in
                    // "0.0#" gives "2.0".
                    digit = digPos > lastDigit ? '0' : '\0';
                }
                if (digit != '\0') appendDigit(digit);
                --digPos;
                break;
            }
            case '.':
                if (digPos != 0 || decimalWritten) break;
                // The point is written when a forced zero or a remaining digit will follow it: 2
                // in "0.#" gives plain "2".
                if (lastDigit < 0 || (layout.decimalPos < layout.digitCount && cursor < number.digits.size())) {
                    out += culture.decimalSeparator;
                    decimalWritten = true;
                }
                break;
            case '%': out += culture.percentSymbol; break;
            case ',': break;
            case '\'':
            case '"':
                while (src < format.size() && format[src] != c) out += format[src++];
                if (src < format.size()) ++src;
                break;
            case '\\':
                if (src < format.size()) out += format[src++];
                break;
            case 'E':
            case 'e': {
                if (!scientific) {
                    // The zeros are copied along with the letter, because the main loop would
                    // otherwise treat them as placeholders that ScanSection never counted.
                    out += c;
                    if (src < format.size() && (format[src] == '+' || format[src] == '-')) out += format[src++];
                    while (src < format.size() && format[src] == '0') out += format[src++];
                    break;
                }
                bool positiveSign = false;
                int minDigits = 0;
                if (src < format.size() && format[src] == '0') {
                    ++minDigits;
                } else if (src + 1 < format.size() && format[src] == '+' && format[src + 1] == '0') {
                    positiveSign = true;
                } else if (!(src + 1 < format.size() && format[src] == '-' && format[src + 1] == '0')) {
                    out += c;
                    break;
                }
                while (++src < format.size() && format[src] == '0') ++minDigits;
                minDigits = std::min(minDigits, 10);
                // The exponent depends on how many placeholders stand before the point: 1234 in
                // "0.0E+0" has scale 4 and one such placeholder, giving 1.2E+3.
                int exponent = number.IsZero() ? 0 : number.scale - layout.decimalPos;
                AppendExponent(out, exponent, c, minDigits, positiveSign, culture);
                // One exponent is written per section; a later "E+0" is copied as literal text.
                scientific = false;
                break;
            }
            default: out += c; break;
        }
    }

    // The postponed minus. Nothing is added to an empty result, so negative zero in "#" does not
    // leave a lone sign.
    if (number.negative && section == 0 && number.scale == 0 && !out.empty()) out.insert(0, culture.negativeSign);
    return out;
}

// ---- Dispatch --------------------------------------------------------------------------------

void WarnInvalid(std::string_view format) {
    Log::Warning("Invalid number format \"" + std::string(format) + "\": the default text is used.");
}

std::string SignPrefix(const DecimalDigits& number, const CultureInfo& culture) {
    return number.negative ? culture.negativeSign : std::string();
}

std::string FormatFloating(double value, bool single, std::string_view format, const CultureInfo& culture) {
    // NaN and infinities have no decimal digits, so they return before the format is parsed, and a
    // bad format logs no warning for them.
    if (std::isnan(value)) return culture.nanSymbol;
    if (std::isinf(value)) return value < 0 ? culture.negativeInfinitySymbol : culture.positiveInfinitySymbol;

    StandardFormat spec = ParseFormat(format);
    if (spec.kind == FormatKind::Custom) {
        DecimalDigits number = detail::ExactDigits(value);
        detail::RoundSignificantHalfEven(number, single ? kFloatCustomDigits : kDoubleCustomDigits);
        return FormatCustom(std::move(number), format, culture);
    }
    char letter = UpperAscii(spec.letter);
    if (spec.kind == FormatKind::Invalid || (letter != 'G' && letter != 'R' && letter != 'F' && letter != 'N' &&
                                             letter != 'E' && letter != 'P')) {
        WarnInvalid(format);
        spec = StandardFormat{FormatKind::Standard, 'G', -1};
        letter = 'G';
    }

    std::string out;
    int precision = spec.precision;
    switch (letter) {
        case 'R':
        case 'G': {
            char exponentLetter = spec.letter == 'g' || spec.letter == 'r' ? 'e' : 'E';
            if (letter == 'R' || precision <= 0) {
                // Casting back to float is exact, as the value was widened from one. It makes 0.1f
                // give "0.1" rather than the longer digits of the widened double.
                DecimalDigits number = single ? detail::ShortestDigits(static_cast<float>(value))
                                              : detail::ShortestDigits(value);
                int maxDigits = std::max(static_cast<int>(number.digits.size()),
                                         single ? kFloatRoundTripDigits : kDoubleRoundTripDigits);
                out = SignPrefix(number, culture);
                AppendGeneral(out, number, maxDigits, exponentLetter, culture);
            } else {
                DecimalDigits number = detail::ExactDigits(value);
                // An explicit precision rounds the exact value, not the shortest text: 0.1 with
                // "G17" gives 0.10000000000000001.
                detail::RoundDigits(number, precision);
                out = SignPrefix(number, culture);
                AppendGeneral(out, number, precision, exponentLetter, culture);
            }
            return out;
        }
        case 'F':
        case 'N': {
            if (precision < 0) precision = culture.numberDecimalDigits;
            DecimalDigits number = detail::ExactDigits(value);
            // The position counts from the first digit, so integer digits are included: 123.456
            // with "F1" keeps 3 + 1 digits and gives 123.5.
            detail::RoundDigits(number, number.scale + precision);
            out = SignPrefix(number, culture);
            AppendFixed(out, number, precision, letter == 'N' ? &culture.groupSizes : nullptr, culture);
            return out;
        }
        case 'E': {
            if (precision < 0) precision = 6;
            DecimalDigits number = detail::ExactDigits(value);
            detail::RoundDigits(number, precision + 1);
            out = SignPrefix(number, culture);
            AppendScientific(out, number, precision + 1, spec.letter, culture);
            return out;
        }
        default: {  // 'P'
            if (precision < 0) precision = culture.percentDecimalDigits;
            DecimalDigits number = detail::ExactDigits(value);
            // Multiplies by 100 before rounding, so the precision applies to the percentage:
            // 0.12345 with one decimal gives 12.3. Zero is left out, because a scale of 2 would
            // print it as "00".
            if (!number.IsZero()) number.scale += 2;
            detail::RoundDigits(number, number.scale + precision);
            AppendPercent(out, number, precision, culture);
            return out;
        }
    }
}

}  // namespace

std::string FormatNumber(double value, std::string_view format, const CultureInfo& culture) {
    return FormatFloating(value, false, format, culture);
}

std::string FormatNumber(float value, std::string_view format, const CultureInfo& culture) {
    return FormatFloating(static_cast<double>(value), true, format, culture);
}

// Sign and magnitude arrive separately, so that the lowest int64_t and the highest uint64_t both
// fit.
std::string detail::FormatInteger(bool negative, uint64_t magnitude, std::string_view format,
                                  const CultureInfo& culture) {
    DecimalDigits number = IntegerDigits(negative, magnitude);
    StandardFormat spec = ParseFormat(format);
    if (spec.kind == FormatKind::Custom) return FormatCustom(std::move(number), format, culture);
    char letter = UpperAscii(spec.letter);
    if (spec.kind == FormatKind::Invalid || (letter != 'G' && letter != 'D' && letter != 'F' && letter != 'N' &&
                                             letter != 'E' && letter != 'P')) {
        WarnInvalid(format);
        spec = StandardFormat{FormatKind::Standard, 'G', -1};
        letter = 'G';
    }

    int precision = spec.precision;
    std::string out = SignPrefix(number, culture);
    switch (letter) {
        case 'G':
        case 'D': {
            // A positive precision on 'G' limits the significant digits: 12345 with "G2" gives
            // 1.2E+04. Otherwise the whole number is printed.
            if (letter == 'G' && precision > 0) {
                RoundDigits(number, precision);
                AppendGeneral(out, number, precision, spec.letter == 'g' ? 'e' : 'E', culture);
                return out;
            }
            std::string digits = std::to_string(magnitude);
            // The sign is already in `out`, so the padding falls between it and the digits: -42
            // with "D5" gives -00042.
            if (letter == 'D' && precision > static_cast<int>(digits.size())) out.append(precision - digits.size(), '0');
            out += digits;
            return out;
        }
        case 'F':
        case 'N':
            if (precision < 0) precision = culture.numberDecimalDigits;
            // An integer has no fraction to round; the decimals are filled with zeros.
            AppendFixed(out, number, precision, letter == 'N' ? &culture.groupSizes : nullptr, culture);
            return out;
        case 'E':
            if (precision < 0) precision = 6;
            RoundDigits(number, precision + 1);
            AppendScientific(out, number, precision + 1, spec.letter, culture);
            return out;
        default: {  // 'P'
            // Drops the sign prefix written above, because AppendPercent adds its own.
            out.clear();
            if (precision < 0) precision = culture.percentDecimalDigits;
            if (!number.IsZero()) number.scale += 2;
            AppendPercent(out, number, precision, culture);
            return out;
        }
    }
}

}  // namespace engine
