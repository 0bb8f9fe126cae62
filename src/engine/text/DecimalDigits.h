#pragma once

#include <cstdint>
#include <string>

namespace engine::detail {

// A decimal number as formatting works on it: value = 0.d1 d2 d3 ... x 10^scale.
// Zero has no digits and scale 0. Digits never start or end with '0'.
struct DecimalDigits {
    std::string digits;
    int scale = 0;
    bool negative = false;
    // Floating-point values keep their sign when rounded to zero ("-0.00"); integers do not.
    bool floatingPoint = false;

    bool IsZero() const { return digits.empty(); }
    // The digit at index i, or '\0' past the end.
    char DigitAt(size_t i) const { return i < digits.size() ? digits[i] : '\0'; }
};

// The exact decimal expansion of a finite double (every binary fraction has one).
DecimalDigits ExactDigits(double value);
// The shortest digits that read back to the same value.
DecimalDigits ShortestDigits(double value);
DecimalDigits ShortestDigits(float value);
DecimalDigits IntegerDigits(bool negative, uint64_t magnitude);

// Keeps the first `position` digits and rounds on the digit after them: a digit of 5 or more
// rounds up, which on exact digits is rounding half away from zero. A position of 0 can round
// up to a single "1" one place higher; a negative position gives zero.
void RoundDigits(DecimalDigits& number, int position);
// Rounds to `count` significant digits; an exact tie goes to the even digit.
void RoundSignificantHalfEven(DecimalDigits& number, int count);

}  // namespace engine::detail
