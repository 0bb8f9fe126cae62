/*
 * Breaks numbers into decimal digits plus a scale and rounds them in that form. The producing
 * functions let std::to_chars write the magnitude, the readers convert floating-point text from
 * its fixed or scientific form, and the sign is kept apart. Rounding ends either by trimming zeros
 * or by cutting after a non-zero digit, so digits do not end in '0' and an empty string means
 * zero.
 */
#include "engine/text/DecimalDigits.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>

namespace engine::detail {
namespace {

// Scale counts from the front of the digits, so dropping zeros at the back leaves it alone: "1200"
// with scale 4 becomes "12" with scale 4.
void TrimTrailingZeros(DecimalDigits& number) {
    size_t end = number.digits.find_last_not_of('0');
    number.digits.resize(end == std::string::npos ? 0 : end + 1);
    if (number.digits.empty()) {
        number.scale = 0;
        if (!number.floatingPoint) number.negative = false;
    }
}

// Keeps `keep` digits, rounding the last kept one up when `roundUp`.
void KeepDigits(DecimalDigits& number, size_t keep, bool roundUp) {
    if (roundUp) {
        // Nines at the end would carry into zeros, so they are cut off: "1996" kept to 3 digits
        // becomes "2" with the same scale. If no other digit is left to raise, a single "1" one
        // place higher remains: "996" kept to 2 becomes "1" with the scale raised by one.
        size_t i = keep;
        while (i > 0 && number.digits[i - 1] == '9') --i;
        if (i > 0) {
            ++number.digits[i - 1];
            number.digits.resize(i);
        } else {
            number.digits = "1";
            ++number.scale;
        }
        return;
    }
    number.digits.resize(std::min(keep, number.digits.size()));
    TrimTrailingZeros(number);
}

// Reads "123.4500", "0.00012" or "7" (no sign) into digits and scale.
void ReadFixed(std::string_view text, DecimalDigits& number) {
    size_t point = text.find('.');
    std::string_view whole = text.substr(0, point);
    std::string_view fraction = point == std::string_view::npos ? std::string_view{} : text.substr(point + 1);
    std::string all;
    all.reserve(text.size());
    all.append(whole);
    all.append(fraction);
    size_t first = all.find_first_not_of('0');
    if (first == std::string::npos) {
        number.digits.clear();
        number.scale = 0;
        return;
    }
    // "123.4500" gives scale 3 and digits "12345"; "0.00012" has one whole digit and four leading
    // zeros, so scale -3 and digits "12".
    number.scale = static_cast<int>(whole.size()) - static_cast<int>(first);
    number.digits = all.substr(first);
    TrimTrailingZeros(number);
}

// Reads the scientific form "1.2345e+02" of std::to_chars.
void ReadScientific(std::string_view text, DecimalDigits& number) {
    size_t e = text.find('e');
    std::string_view mantissa = text.substr(0, e);
    int exponent = 0;
    std::string_view exponentText = text.substr(e + 1);
    // std::from_chars accepts a minus sign but not a plus sign.
    if (!exponentText.empty() && exponentText.front() == '+') exponentText.remove_prefix(1);
    std::from_chars(exponentText.data(), exponentText.data() + exponentText.size(), exponent);
    number.digits.clear();
    for (char c : mantissa)
        if (c != '.') number.digits.push_back(c);
    // The mantissa has one digit before its point, but the stored form has none, hence the extra
    // one: "1.2345e+02" is 0.12345 x 10^3.
    number.scale = exponent + 1;
    TrimTrailingZeros(number);
}

}  // namespace

DecimalDigits ExactDigits(double value) {
    DecimalDigits number;
    number.floatingPoint = true;
    number.negative = std::signbit(value);
    double magnitude = std::fabs(value);
    if (magnitude == 0.0) return number;

    // value = mantissa * 2^exponent; only that many fraction digits are needed to be exact.
    int binaryExponent = 0;
    double fraction = std::frexp(magnitude, &binaryExponent);
    auto mantissa = static_cast<uint64_t>(std::ldexp(fraction, 53));
    // Trailing zero bits of the 53-bit mantissa move into the exponent. For 0.375 frexp gives 0.75
    // and -1, the mantissa is 3 * 2^51, and -1 - 53 + 51 = -3 asks for three fraction digits.
    int exponent = binaryExponent - 53 + std::countr_zero(mantissa);
    int fractionDigits = exponent < 0 ? -exponent : 0;

    // Holds the longest cases: 309 whole digits for the largest double, or "0." and 1074 fraction
    // digits for the smallest.
    std::array<char, 1500> buffer;
    auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude, std::chars_format::fixed,
                                fractionDigits);
    ReadFixed(std::string_view(buffer.data(), result.ptr), number);
    return number;
}

DecimalDigits ShortestDigits(double value) {
    DecimalDigits number;
    number.floatingPoint = true;
    number.negative = std::signbit(value);
    double magnitude = std::fabs(value);
    if (magnitude == 0.0) return number;
    std::array<char, 64> buffer;
    auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude, std::chars_format::scientific);
    ReadScientific(std::string_view(buffer.data(), result.ptr), number);
    return number;
}

// Stays in float throughout, since the shortest digits of 0.1f widened to double would be
// 0.10000000149011612 instead of 0.1.
DecimalDigits ShortestDigits(float value) {
    DecimalDigits number;
    number.floatingPoint = true;
    number.negative = std::signbit(value);
    float magnitude = std::fabs(value);
    if (magnitude == 0.0f) return number;
    std::array<char, 64> buffer;
    auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude, std::chars_format::scientific);
    ReadScientific(std::string_view(buffer.data(), result.ptr), number);
    return number;
}

DecimalDigits IntegerDigits(bool negative, uint64_t magnitude) {
    DecimalDigits number;
    number.negative = negative && magnitude != 0;
    if (magnitude == 0) return number;
    std::array<char, 24> buffer;
    auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude);
    number.digits.assign(buffer.data(), result.ptr);
    number.scale = static_cast<int>(number.digits.size());
    TrimTrailingZeros(number);
    return number;
}

void RoundDigits(DecimalDigits& number, int position) {
    if (number.IsZero()) return;
    if (position < 0) {
        KeepDigits(number, 0, false);
        return;
    }
    auto keep = static_cast<size_t>(position);
    // A position at or past the end drops nothing. With 0.7 (digits "7", scale 0) position 0
    // rounds up to "1" with scale 1, which is 1.
    bool roundUp = keep < number.digits.size() && number.digits[keep] >= '5';
    KeepDigits(number, keep, roundUp);
}

void RoundSignificantHalfEven(DecimalDigits& number, int count) {
    if (count <= 0 || number.digits.size() <= static_cast<size_t>(count)) return;
    auto keep = static_cast<size_t>(count);
    char next = number.digits[keep];
    // Digits carry no trailing zeros, so a '5' in last place is an exact tie. To two digits, 125
    // gives 12, 135 gives 14 and 1251 gives 13.
    bool exactTie = next == '5' && number.digits.size() == keep + 1;
    bool roundUp = exactTie ? ((number.digits[keep - 1] - '0') % 2 == 1) : next >= '5';
    KeepDigits(number, keep, roundUp);
}

}  // namespace engine::detail
