/*
 * Checks reading doubles, floats and integers from text under different cultures. The parsers
 * return whether the text was accepted and write the result through a reference, with zero on
 * failure. Out-of-range text divides them: floating-point parsing succeeds with an infinity or a
 * signed zero, integer parsing fails. The last test passes NumberStyles::Any, which accepts forms
 * that the default styles refuse.
 */
#include <gtest/gtest.h>

#include "engine/text/NumberParse.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace engine {
namespace {

// An unknown name fails the test here, and the invariant culture lets the remaining cases run.
const CultureInfo& Culture(const char* name) {
    const CultureInfo* culture = CultureInfo::Find(name);
    EXPECT_NE(culture, nullptr) << name;
    return culture ? *culture : CultureInfo::Invariant();
}

struct DoubleCase {
    const char* text;
    const char* culture;  // "" is the invariant culture
    double expected;
};

TEST(NumberParseTest, DefaultFloatStyleInBothCultures) {
    // Group separators are skipped wherever they stand between digits, without a check on group
    // size: 1,2,3 reads as 123, and in German 1.5 reads as 15. Text must therefore be parsed with
    // the culture that wrote it. The Swedish rows accept both U+2212 and the plain hyphen as
    // minus.
    const DoubleCase cases[] = {
        {"1.5", "", 1.5},
        {"  -1.5\t", "", -1.5},
        {"+2", "", 2},
        {"1,234.5", "", 1234.5},
        {"1,2,3", "", 123},
        {".5", "", 0.5},
        {"5.", "", 5},
        {"1e3", "", 1000},
        {"1.5E-3", "", 0.0015},
        {"2.5e+2", "", 250},
        {"007", "", 7},
        {"0.1", "", 0.1},
        {"1,5", "de-DE", 1.5},
        {"1.234,5", "de-DE", 1234.5},
        {"1.5", "de-DE", 15},  // the point groups digits in German
        {"-0,25e1", "de-DE", -2.5},
        {"1\u202F234,5", "fr-FR", 1234.5},
        {"1 234,5", "fr-FR", 1234.5},  // a plain space stands in for the no-break one
        {"\u22121,5", "sv-SE", -1.5},
        {"-1,5", "sv-SE", -1.5},
        {"12,34,567.5", "hi-IN", 1234567.5},
    };
    for (const DoubleCase& c : cases) {
        // Starting from -99 exposes a call that returns true without writing a result.
        double value = -99;
        EXPECT_TRUE(TryParseDouble(c.text, Culture(c.culture), value)) << c.text;
        EXPECT_EQ(value, c.expected) << c.text;
    }
}

TEST(NumberParseTest, FailuresLeaveZero) {
    // Near misses are refused whole, not read up to the first bad character: 1.5f does not give
    // 1.5. An exponent needs digits and no point, a sign must touch its number, and a group
    // separator can't come first.
    const char* const invariantFailures[] = {"", " ", "abc", "1.2.3", "1e", "1e+", "--1", "- 1", "1-", ",5",
                                             "1 2", "0x10", "1.5f", "(1)", "$1", "1e5.5"};
    for (const char* text : invariantFailures) {
        double value = -99;
        EXPECT_FALSE(TryParseDouble(text, CultureInfo::Invariant(), value)) << text;
        EXPECT_EQ(value, 0) << text;
        float single = -99;
        EXPECT_FALSE(TryParseFloat(text, CultureInfo::Invariant(), single)) << text;
        EXPECT_EQ(single, 0) << text;
    }
    double value = -99;
    EXPECT_FALSE(TryParseDouble("1,5,", Culture("de-DE"), value));
    // In German the comma is the decimal mark, so a second one is an error, although the invariant
    // culture reads the same text as 123.
    EXPECT_FALSE(TryParseDouble("1,2,3", Culture("de-DE"), value));
}

TEST(NumberParseTest, RangeAndSpecialValues) {
    double d = 0;
    ASSERT_TRUE(TryParseDouble("1e400", CultureInfo::Invariant(), d));
    EXPECT_EQ(d, std::numeric_limits<double>::infinity());
    ASSERT_TRUE(TryParseDouble("-1e400", CultureInfo::Invariant(), d));
    EXPECT_EQ(d, -std::numeric_limits<double>::infinity());
    ASSERT_TRUE(TryParseDouble("-1e-400", CultureInfo::Invariant(), d));
    EXPECT_EQ(d, 0);
    // EXPECT_EQ can't tell -0 from 0, so the sign bit is checked separately.
    EXPECT_TRUE(std::signbit(d));
    ASSERT_TRUE(TryParseDouble("-0", CultureInfo::Invariant(), d));
    EXPECT_TRUE(std::signbit(d));
    // The exponent itself is too large for a 64-bit integer; it has to act as a huge exponent and
    // not wrap round to some other value.
    ASSERT_TRUE(TryParseDouble("1e99999999999999999999", CultureInfo::Invariant(), d));
    EXPECT_EQ(d, std::numeric_limits<double>::infinity());

    float f = 0;
    // This lies above the largest float, past the point halfway to 2^128, so it rounds to infinity
    // instead of down to the maximum.
    ASSERT_TRUE(TryParseFloat("3.4028236e38", CultureInfo::Invariant(), f));
    EXPECT_EQ(f, std::numeric_limits<float>::infinity());
    // 2^24 + 1 is the first whole number a float can't hold. It lies halfway between 16777216 and
    // 16777218, and the tie goes to the even neighbour.
    ASSERT_TRUE(TryParseFloat("16777217", CultureInfo::Invariant(), f));
    EXPECT_EQ(f, 16777216.0f);  // rounded once, from the text, to the nearest float
    ASSERT_TRUE(TryParseFloat("0.1", CultureInfo::Invariant(), f));
    EXPECT_EQ(f, 0.1f);

    for (const char* text : {"NaN", "nan", " NaN ", "-NaN", "+NaN"}) {
        ASSERT_TRUE(TryParseDouble(text, CultureInfo::Invariant(), d)) << text;
        EXPECT_TRUE(std::isnan(d)) << text;
    }
    ASSERT_TRUE(TryParseDouble("-infinity", CultureInfo::Invariant(), d));
    EXPECT_EQ(d, -std::numeric_limits<double>::infinity());
    ASSERT_TRUE(TryParseDouble("+Infinity", CultureInfo::Invariant(), d));
    EXPECT_EQ(d, std::numeric_limits<double>::infinity());
    // The infinity sign is accepted where it is the culture's own symbol; the invariant culture
    // knows the word and refuses the sign.
    ASSERT_TRUE(TryParseDouble("\u221E", Culture("de-DE"), d));
    EXPECT_EQ(d, std::numeric_limits<double>::infinity());
    EXPECT_FALSE(TryParseDouble("\u221E", CultureInfo::Invariant(), d));
}

TEST(NumberParseTest, Integers) {
    struct Case {
        const char* text;
        bool ok;
        int32_t expected;
    };
    // The limits are not symmetric: -2147483648 fits and 2147483648 does not. Overflow gives false
    // and zero, not a clamped or wrapped value. Leading zeros do not count towards it, so a long
    // row of zeros before 12 is still 12. The default integer style takes no point, group
    // separator or exponent.
    const Case cases[] = {
        {"42", true, 42},          {" -42 ", true, -42},       {"+7", true, 7},
        {"2147483647", true, 2147483647}, {"-2147483648", true, std::numeric_limits<int32_t>::min()},
        {"2147483648", false, 0},  {"-2147483649", false, 0},  {"99999999999999999999999", false, 0},
        {"000000000000000000000012", true, 12}, {"1.0", false, 0}, {"1,000", false, 0},
        {"", false, 0},            {"abc", false, 0},          {"4 2", false, 0},   {"1e3", false, 0},
    };
    for (const Case& c : cases) {
        int32_t value = -99;
        EXPECT_EQ(TryParseInt(c.text, CultureInfo::Invariant(), value), c.ok) << c.text;
        EXPECT_EQ(value, c.expected) << c.text;
    }

    int64_t wide = 0;
    ASSERT_TRUE(TryParseLong("-9223372036854775808", CultureInfo::Invariant(), wide));
    EXPECT_EQ(wide, std::numeric_limits<int64_t>::min());
    // One past the maximum has to fail, so the range check can't rely on a sum that has already
    // overflowed.
    EXPECT_FALSE(TryParseLong("9223372036854775808", CultureInfo::Invariant(), wide));
    ASSERT_TRUE(TryParseLong("9223372036854775807", CultureInfo::Invariant(), wide));
    EXPECT_EQ(wide, std::numeric_limits<int64_t>::max());
}

// The permissive style of the tweak fields.
TEST(NumberParseTest, AnyStyle) {
    // Any adds group separators, a decimal point, an exponent, a trailing sign, parentheses and a
    // currency symbol to what an integer may contain.
    const NumberStyles any = NumberStyles::Any;
    int32_t i = 0;
    EXPECT_TRUE(TryParseInt("1,000", CultureInfo::Invariant(), i, any));
    EXPECT_EQ(i, 1000);
    // A fraction is accepted for an integer when it is zero; 12.5 is refused rather than rounded
    // or cut.
    EXPECT_TRUE(TryParseInt("12.000", CultureInfo::Invariant(), i, any));
    EXPECT_EQ(i, 12);
    EXPECT_FALSE(TryParseInt("12.5", CultureInfo::Invariant(), i, any));
    // Parentheses mean a negative number, as in bookkeeping.
    EXPECT_TRUE(TryParseInt("(12)", CultureInfo::Invariant(), i, any));
    EXPECT_EQ(i, -12);
    EXPECT_TRUE(TryParseInt("1e3", CultureInfo::Invariant(), i, any));
    EXPECT_EQ(i, 1000);

    float f = 0;
    EXPECT_TRUE(TryParseFloat("5-", CultureInfo::Invariant(), f, any));
    EXPECT_EQ(f, -5);
    // U+00A4 is the generic currency sign. It and the space after it are skipped.
    EXPECT_TRUE(TryParseFloat("\u00A4 2.5", CultureInfo::Invariant(), f, any));
    EXPECT_EQ(f, 2.5f);
    EXPECT_TRUE(TryParseFloat("(1.5e1)", CultureInfo::Invariant(), f, any));
    EXPECT_EQ(f, -15);
    // Parentheses must be closed, and a number carries one mark of sign: two minus signs, or a
    // minus with parentheses, are refused rather than cancelling out.
    EXPECT_FALSE(TryParseFloat("(1.5", CultureInfo::Invariant(), f, any));
    EXPECT_FALSE(TryParseFloat("-5-", CultureInfo::Invariant(), f, any));
    EXPECT_FALSE(TryParseFloat("-(5)", CultureInfo::Invariant(), f, any));
}

}  // namespace
}  // namespace engine
