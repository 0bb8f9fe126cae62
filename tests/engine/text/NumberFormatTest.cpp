/*
 * Pins down the exact text that FormatNumber gives for doubles, floats and integers. The tests are
 * mostly tables of value, format and expected text, run through one loop. They separate three
 * paths: standard formats, a letter with an optional precision; custom patterns built from digit
 * placeholders; and the default shortest text, which is also parsed back to prove that no bits are
 * lost. Cultures then change the symbols, and bad formats fall back to the default text with a
 * warning.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/text/NumberFormat.h"
#include "engine/text/NumberParse.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>

namespace engine {
namespace {

// An unknown name is recorded as a failure, and the invariant culture stands in so that no null
// pointer is dereferenced. EXPECT is used because a fatal ASSERT needs a function that returns
// void.
const CultureInfo& Culture(const char* name) {
    const CultureInfo* culture = CultureInfo::Find(name);
    EXPECT_NE(culture, nullptr) << name;
    return culture ? *culture : CultureInfo::Invariant();
}

struct DoubleCase {
    double value;
    const char* format;
    const char* expected;
};

// Expected texts follow the format rules of NumberFormat.h, rounding included.
TEST(NumberFormatTest, StandardFormatsOfDoubles) {
    // Without a precision F and N take two decimals and E takes six. G turns to an exponent when
    // the number has more integer digits than the precision, as for 123456789 with G7, or when its
    // exponent is below -4: 0.0001234 stays plain, 0.00001234 becomes 1.23E-05. E writes at least
    // three exponent digits, G at least two. The rows for 1e23 and for 0.1 with F20 show that
    // digits come from the exact binary value and are not filled with zeros after 17 digits.
    const DoubleCase cases[] = {
        {1234.5678, "F", "1234.57"},
        {1234.5678, "F0", "1235"},
        {1234.5678, "F6", "1234.567800"},
        {-1234.5678, "F1", "-1234.6"},
        {0.05, "F1", "0.1"},
        {0.004, "F2", "0.00"},
        {1234567.891, "N", "1,234,567.89"},
        {-1234567.891, "N0", "-1,234,568"},
        {0.5, "N3", "0.500"},
        {1234.5678, "E", "1.234568E+003"},
        {1234.5678, "e2", "1.23e+003"},
        {-0.000123, "E1", "-1.2E-004"},
        {0.0, "E2", "0.00E+000"},
        {12345.6789, "G7", "12345.68"},
        {123456789.0, "G7", "1.234568E+08"},
        {0.0001234, "G3", "0.000123"},
        {0.00001234, "G3", "1.23E-05"},
        {0.256, "P1", "25.6 %"},
        {-0.5, "P0", "-50 %"},
        {(double)12.3f, "G15", "12.3000001907349"},
        {1e23, "F0", "99999999999999991611392"},
        {0.1, "F20", "0.10000000000000000555"},
    };
    for (const DoubleCase& c : cases) EXPECT_EQ(FormatNumber(c.value, c.format), c.expected) << c.value << " " << c.format;
}

TEST(NumberFormatTest, StandardFormatsRoundTheExactValueHalfAwayFromZero) {
    // 0.125 is exact in binary, so F2 meets a true tie and goes away from zero to 0.13. 1.005 is
    // stored slightly below the tie and gives 1.00. The last rows check that a carry can add a
    // digit: 9.9951 becomes 10.00.
    const DoubleCase cases[] = {
        {0.5, "F0", "1"},    {1.5, "F0", "2"},    {2.5, "F0", "3"},      {-2.5, "F0", "-3"},
        {0.125, "F2", "0.13"}, {-0.125, "F2", "-0.13"}, {2.5, "N0", "3"}, {0.125, "E1", "1.3E-001"},
        // Below the tie in binary, so they round down.
        {1.005, "F2", "1.00"}, {2.675, "F2", "2.67"}, {0.15, "F1", "0.1"},
        {9.995, "F2", "9.99"}, {9.9951, "F2", "10.00"}, {999.5, "F0", "1000"},
    };
    for (const DoubleCase& c : cases) EXPECT_EQ(FormatNumber(c.value, c.format), c.expected) << c.value << " " << c.format;
}

// Custom patterns first cut the value to 15 significant digits, which turns the stored
// 1.00499999999999989 back into 1.005, a tie that rounds up to 1.01. The standard format F2 gives
// 1.00 for the same number, so the two paths can't share their rounding step.
TEST(NumberFormatTest, CustomFormatsTakeFifteenDigitsThenRoundHalfAwayFromZero) {
    // Semicolons split a pattern into positive, negative and zero sections. A negative section
    // brings its own sign, so -1234.5 appears in parentheses without a minus. The zero section is
    // chosen after rounding: 0.001 with one decimal is 0.0 and prints zero. A # leaves out digits
    // that carry nothing, so 0.0 with #.## is empty. Quoted or escaped characters are copied, so
    // an escaped percent sign does not scale by 100, while a bare per mille sign multiplies by
    // 1000.
    const DoubleCase cases[] = {
        {0.25, "0.0", "0.3"},          {1.005, "0.00", "1.01"},     {2.5, "0", "3"},
        {-2.5, "0", "-3"},             {0.5, "#", "1"},             {1234.5678, "#,##0.00", "1,234.57"},
        {1234567.0, "#,0", "1,234,567"}, {5.0, "0.0", "5.0"},       {0.5, ".00", ".50"},
        {3.14159, ".00", "3.14"},      {0.0, "#.##", ""},           {0.0, "0.##", "0"},
        {12.0, "0000", "0012"},        {5.0, "0,000", "0,005"},     {0.05, "0.00%", "5.00%"},
        {-1234.5, "#,##0.00;(#,##0.00);zero", "(1,234.50)"},
        {0.0, "#,##0.00;(#,##0.00);zero", "zero"},
        {0.001, "0.0;-0.0;zero", "zero"},  // rounds to zero: the zero section takes over
        {-5.0, "0;;zero", "-5"},           // an empty negative section falls back to the first
        {12345.6789, "0.###E+0", "1.235E+4"},
        {0.00012345, "0.00e-00", "1.23e-04"},
        {1234.0, "0.0e0", "1.2e3"},
        {42.0, "'#'0' pts'", "#42 pts"},
        {42.0, "\\#0\\%", "#42%"},
        {42.0, "\"K\"0", "K42"},
        {0.4857, "###.###\u2030", "485.7\u2030"},
        {1500000.0, "#,##0,K", "1,500K"},
    };
    for (const DoubleCase& c : cases) EXPECT_EQ(FormatNumber(c.value, c.format), c.expected) << c.value << " " << c.format;
}

// The value is a float so that the float overload is called; widened to double, 0.1f would print
// many more digits than 0.1.
struct FloatCase {
    float value;
    const char* format;
    const char* expected;
};

// The short number forms of the extension library.
TEST(NumberFormatTest, ThousandsMillionsAndBillions) {
    // Each comma directly before the point divides by 1000, and the letter is plain text. So 1250
    // becomes 1.25 and rounds to 1.3K. The pattern does not move to a larger unit by itself:
    // 999999 gives 1000K and not 1M, so the caller has to choose the pattern by size.
    const FloatCase cases[] = {
        {1000, "0,.#K", "1K"},
        {1234, "0,.#K", "1.2K"},
        {1250, "0,.#K", "1.3K"},
        {1500, "0,.#K", "1.5K"},
        {12345, "0,.#K", "12.3K"},
        {999.5f, "0,.#K", "1K"},
        {999999, "0,.#K", "1000K"},
        {-1500, "0,.#K", "-1.5K"},
        {1000000, "0,,.##M", "1M"},
        {1234567, "0,,.##M", "1.23M"},
        {15300000, "0,,.##M", "15.3M"},
        {1000000000, "0,,.##M", "1000M"},
        {2500000000.0f, "0,,,.###B", "2.5B"},
        {-2500000000.0f, "0,,,.###B", "-2.5B"},
        // 1234500000 is no float; the nearest is 1234499968, whose 7 digits round up.
        {1234500000.0f, "0,,,.###B", "1.235B"},
    };
    for (const FloatCase& c : cases) EXPECT_EQ(FormatNumber(c.value, c.format), c.expected) << c.value << " " << c.format;
}

TEST(NumberFormatTest, DefaultTextIsTheShortestRoundTrip) {
    // The shortest digits are padded with zeros up to the units: 123456789.0f is stored as
    // 123456792, needs only the digits 12345679, and prints 123456790. Floats change to an
    // exponent by 1E+09, and small values do so below 0.0001.
    const FloatCase floats[] = {
        {0.1f, "", "0.1"},        {1.0f, "", "1"},          {-60.0f, "", "-60"},
        {1e20f, "", "1E+20"},     {1.5e-5f, "", "1.5E-05"}, {0.0001f, "", "0.0001"},
        {123456789.0f, "", "123456790"}, {1e9f, "", "1E+09"}, {3.4028235e38f, "R", "3.4028235E+38"},
        {1.0f / 3.0f, "G", "0.33333334"}, {2.5f, "", "2.5"},  {1e-45f, "", "1E-45"},
    };
    for (const FloatCase& c : floats) EXPECT_EQ(FormatNumber(c.value, c.format), c.expected) << c.value;

    // Doubles stay plain for longer than floats: 1e16 is written out and 1e17 takes an exponent. A
    // lower-case g gives a lower-case e.
    const DoubleCase doubles[] = {
        {0.1 + 0.2, "", "0.30000000000000004"}, {1e17, "", "1E+17"}, {1e16, "", "10000000000000000"},
        {5e-324, "", "5E-324"}, {1.618033988749895, "R", "1.618033988749895"}, {100.0, "g", "100"},
        {1e-5, "g", "1e-05"},
    };
    for (const DoubleCase& c : doubles) EXPECT_EQ(FormatNumber(c.value, c.format), c.expected) << c.value;
}

TEST(NumberFormatTest, ShortestTextReadsBackToTheSameBits) {
    // The fixed seed makes a failure repeatable. Random bit patterns reach the whole exponent
    // range, which evenly spread values would not.
    std::mt19937_64 random(12345);
    for (int i = 0; i < 2000; ++i) {
        uint64_t bits = random();
        double d = std::bit_cast<double>(bits);
        float f = std::bit_cast<float>(static_cast<uint32_t>(bits >> 32));
        // NaN and the infinities are skipped, as a NaN's payload bits can't survive a trip through
        // text.
        if (std::isfinite(d)) {
            double back = 0;
            ASSERT_TRUE(TryParseDouble(FormatNumber(d), CultureInfo::Invariant(), back)) << FormatNumber(d);
            // Bits are compared instead of values, because 0.0 == -0.0 would hide a lost sign.
            EXPECT_EQ(std::bit_cast<uint64_t>(back), bits) << FormatNumber(d);
        }
        if (std::isfinite(f)) {
            float back = 0;
            // The float takes the same trip in German, so formatter and parser also have to agree
            // on the decimal comma.
            ASSERT_TRUE(TryParseFloat(FormatNumber(f, "", Culture("de-DE")), Culture("de-DE"), back));
            EXPECT_EQ(std::bit_cast<uint32_t>(back), std::bit_cast<uint32_t>(f)) << FormatNumber(f);
        }
    }
}

// A float that rounds to zero keeps its sign; integers have no negative zero.
TEST(NumberFormatTest, NegativeZero) {
    EXPECT_EQ(FormatNumber(-0.0001, "F2"), "-0.00");
    EXPECT_EQ(FormatNumber(-0.0), "-0");
    EXPECT_EQ(FormatNumber(-0.0f, "F1"), "-0.0");
    EXPECT_EQ(FormatNumber(-0.0001, "0.00"), "-0.00");
    EXPECT_EQ(FormatNumber(-0.0001, "N1"), "-0.0");
    EXPECT_EQ(FormatNumber(0.0), "0");
    // The integer -1 divided by 1000 rounds to zero and drops its sign, where the double -0.0001
    // above keeps it.
    EXPECT_EQ(FormatNumber(-1, "0,"), "0");
    // The pattern yields no digits, so no lone minus sign is left behind.
    EXPECT_EQ(FormatNumber(-0.0001, "#.#"), "");
}

TEST(NumberFormatTest, NotANumberAndInfinitiesUseTheCultureSymbols) {
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_EQ(FormatNumber(std::nan(""), "F2"), "NaN");
    // The pattern is ignored for an infinity; neither the scaling nor the K is applied.
    EXPECT_EQ(FormatNumber(inf, "0,.#K"), "Infinity");
    EXPECT_EQ(FormatNumber(-std::numeric_limits<float>::infinity()), "-Infinity");
    EXPECT_EQ(FormatNumber(inf, "", Culture("en-US")), "\u221E");
    // The sign and the symbol both come from the culture: U+2212 is the Swedish minus, U+221E the
    // infinity sign.
    EXPECT_EQ(FormatNumber(-inf, "", Culture("sv-SE")), "\u2212\u221E");
}

TEST(NumberFormatTest, IntegerFormats) {
    EXPECT_EQ(FormatNumber(1234), "1234");
    EXPECT_EQ(FormatNumber(1000), "1000");
    EXPECT_EQ(FormatNumber(1234, "N0"), "1,234");
    EXPECT_EQ(FormatNumber(-5, "D3"), "-005");
    // The precision of D is a minimum: shorter numbers are padded with zeros, longer ones are not
    // cut.
    EXPECT_EQ(FormatNumber(12345, "D3"), "12345");
    EXPECT_EQ(FormatNumber(5, "F2"), "5.00");
    EXPECT_EQ(FormatNumber(12345, "G3"), "1.23E+04");
    EXPECT_EQ(FormatNumber(12355, "G3"), "1.24E+04");
    EXPECT_EQ(FormatNumber(1234, "E2"), "1.23E+003");
    EXPECT_EQ(FormatNumber(1, "P0"), "100 %");
    EXPECT_EQ(FormatNumber(1234, "0,.#K"), "1.2K");
    EXPECT_EQ(FormatNumber(1234567890123LL, "#,##0"), "1,234,567,890,123");
    // The magnitude of this value does not fit in int64_t, so simply negating it before printing
    // would overflow.
    EXPECT_EQ(FormatNumber(std::numeric_limits<int64_t>::min()), "-9223372036854775808");
    // Twenty digits are more than a double can hold, so this result rules out a detour through
    // floating point.
    EXPECT_EQ(FormatNumber(std::numeric_limits<uint64_t>::max(), "N0"), "18,446,744,073,709,551,615");
    EXPECT_EQ(FormatNumber(std::numeric_limits<int32_t>::min(), "N0"), "-2,147,483,648");
}

TEST(NumberFormatTest, CulturesChangeSeparatorsSignsAndPatterns) {
    EXPECT_EQ(FormatNumber(1234.5, "N2", Culture("de-DE")), "1.234,50");
    EXPECT_EQ(FormatNumber(1234.5, "", Culture("de-DE")), "1234,5");
    EXPECT_EQ(FormatNumber(1.5f, "F2", Culture("de-DE")), "1,50");
    // The group separators here are no-break spaces, narrow U+202F in French and U+00A0 in
    // Russian, so comparing with a plain space would fail.
    EXPECT_EQ(FormatNumber(1234567, "N0", Culture("fr-FR")), "1\u202F234\u202F567");
    EXPECT_EQ(FormatNumber(1234567.5, "#,##0.0", Culture("ru-RU")), "1\u00A0234\u00A0567,5");
    // Hindi groups the last three digits and then pairs: 12,34,567.
    EXPECT_EQ(FormatNumber(1234567, "N0", Culture("hi-IN")), "12,34,567");
    EXPECT_EQ(FormatNumber(-1.5, "", Culture("sv-SE")), "\u22121,5");
    // The culture also decides where the percent sign stands and whether a space parts it from the
    // number; the invariant culture writes 50 %.
    EXPECT_EQ(FormatNumber(0.5, "P0", Culture("tr-TR")), "%50");
    EXPECT_EQ(FormatNumber(0.5, "P0", Culture("en-US")), "50%");
    // Point and comma in a pattern are placeholders, not output: the point becomes the German
    // decimal comma, and the comma still means a division by 1000.
    EXPECT_EQ(FormatNumber(1500.0f, "0,.#K", Culture("de-DE")), "1,5K");
    EXPECT_EQ(FormatNumber(0.5, ".00", Culture("de-DE")), ",50");
    EXPECT_EQ(FormatNumber(1e20f, "", Culture("de-DE")), "1E+20");
}

TEST(NumberFormatTest, UnknownStandardFormatWarnsAndGivesTheDefaultText) {
    LogCapture log;
    // Four kinds of bad format follow: a letter without support, D on a double, a lone K, which is
    // read as a standard format and not as text to copy, and a precision that is too large. Each
    // prints the default text and adds one warning, which makes four.
    EXPECT_EQ(FormatNumber(42, "X"), "42");
    EXPECT_EQ(FormatNumber(1.5, "D2"), "1.5");
    EXPECT_EQ(FormatNumber(1.5, "K"), "1.5");
    EXPECT_EQ(FormatNumber(1.5, "F1000"), "1.5");
    EXPECT_EQ(log.Count(LogLevel::Warning), 4);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "\"X\""));
}

}  // namespace
}  // namespace engine
