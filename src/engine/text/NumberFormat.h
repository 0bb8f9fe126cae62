#pragma once

#include "engine/text/CultureInfo.h"

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

// Number text by a standard or custom format for a culture (`FormatNumber(value, format, culture)`).
//
// Standard formats: a letter and an optional precision: "F2", "N0", "D3", "E2", "G", "G15",
// "P1", "R". An empty format is "G". "D" is for integers only, "R" for float and double only.
// Custom formats: '0' digit, '#' optional digit, '.' decimal point, ',' group separator
// between digits or, right before the decimal point or the end, a division by 1000 each
// ("0,.#K": 1500 gives "1.5K"), '%' (times 100), "E+0" exponent, ';' sections
// (positive;negative;zero), quoted ('...' or "...") and backslash-escaped literals; every other
// character (K, M, B) is copied.
//
// Rounding: standard formats round the exact decimal value of the number half away from zero
// (2.5 "F0" gives "3", 0.125 "F2" gives "0.13", 1.005 "F2" gives "1.00" since the double lies
// below 1.005). Custom formats first take 15 significant digits of a double (7 of a float),
// then round half away from zero at the last place shown ((1.005).ToString("0.00")
// is "1.01").
// Negative zero keeps its sign in float texts: (-0.0001) "F2" gives "-0.00", -0.0 gives "-0".
// NaN and infinities give the culture's symbols whatever the format.
// The default text (empty format, "G", "R") of a float or double is the shortest text that reads
// back to the same value: 0.1f gives "0.1", 1e20f "1E+20", 1.5e-5f "1.5E-05".
//
// An unknown standard format logs a warning and gives the default text.
// The culture defaults to the invariant one, never the machine's current one.
std::string FormatNumber(double value, std::string_view format = {},
                         const CultureInfo& culture = CultureInfo::Invariant());
std::string FormatNumber(float value, std::string_view format = {},
                         const CultureInfo& culture = CultureInfo::Invariant());

namespace detail {
std::string FormatInteger(bool negative, uint64_t magnitude, std::string_view format, const CultureInfo& culture);
}

template <std::integral T>
    requires(!std::same_as<T, bool>)
std::string FormatNumber(T value, std::string_view format = {}, const CultureInfo& culture = CultureInfo::Invariant()) {
    if constexpr (std::signed_integral<T>) {
        bool negative = value < 0;
        // Through unsigned arithmetic so that the lowest value negates without overflow.
        uint64_t magnitude = negative ? uint64_t{0} - static_cast<uint64_t>(static_cast<int64_t>(value))
                                      : static_cast<uint64_t>(value);
        return detail::FormatInteger(negative, magnitude, format, culture);
    } else {
        return detail::FormatInteger(false, static_cast<uint64_t>(value), format, culture);
    }
}

}  // namespace engine
