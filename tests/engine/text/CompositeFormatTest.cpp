/*
 * Checks Format, which fills numbered items in a text with arguments of mixed types, with optional
 * width, number format and culture. Malformed items are copied as they stand and reported as
 * warnings, which LogCapture counts.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/text/CompositeFormat.h"

#include <cstdint>
#include <string>

namespace engine {
namespace {

TEST(CompositeFormatTest, ArgumentsOfEveryKind) {
    std::string text = "text";
    EXPECT_EQ(Format("{0} and {1:F2}", 3, 2.0f / 3.0f), "3 and 0.67");
    EXPECT_EQ(Format("{0}|{1}|{2}|{3}|{4}|{5}", true, false, 'x', text, std::string_view("view"), "chars"),
              "True|False|x|text|view|chars");
    // Floating-point arguments without a format use the shortest text that reads back to the same
    // value, hence the 17 digits of 0.1 + 0.2.
    EXPECT_EQ(Format("{0} {1} {2} {3}", int64_t{-5}, uint64_t{7}, 1.5f, 0.1 + 0.2), "-5 7 1.5 0.30000000000000004");
    EXPECT_EQ(Format("({0}, {1}, {2})", "1.00", "2.50", "-3.00"), "(1.00, 2.50, -3.00)");
    EXPECT_EQ(Format("{0:N0}", 1234), "1,234");
    // The comma before the point divides by 1000: 1500 becomes 1.5, and K is copied.
    EXPECT_EQ(Format("{0:0,.#K}", 1500.0f), "1.5K");
    EXPECT_EQ(Format("{0:F2}", true), "True");  // texts and bools ignore the format
    EXPECT_EQ(Format("no items"), "no items");
    EXPECT_EQ(Format("{1}{0}{1}", "a", "b"), "bab");
    const char* none = nullptr;
    EXPECT_EQ(Format("[{0}]", none), "[]");
}

TEST(CompositeFormatTest, CultureBracesAndAlignment) {
    EXPECT_EQ(Format(*CultureInfo::Find("de-DE"), "{0} / {1:N2}", 1.5, 1234.5), "1,5 / 1.234,50");
    EXPECT_EQ(Format("{{{0}}}", 5), "{5}");
    // Doubled braces collapse to one even when no arguments are passed.
    EXPECT_EQ(Format("}}{{"), "}{");
    EXPECT_EQ(Format("[{0,5}]", "ab"), "[   ab]");
    EXPECT_EQ(Format("[{0,-5}]", "ab"), "[ab   ]");
    // The number is formatted first, 2.25 to 2.3, and then padded to four characters.
    EXPECT_EQ(Format("[{0,4:F1}]", 2.25), "[ 2.3]");
    EXPECT_EQ(Format("[{0,3}]", "\u00E9t\u00E9"), "[\u00E9t\u00E9]");  // width counts characters
    EXPECT_EQ(Format("[{0,1}]", "long"), "[long]");
}

TEST(CompositeFormatTest, MalformedItemsAreCopiedWithAWarning) {
    LogCapture log;
    EXPECT_EQ(Format("{0} {1}", 1), "1 {1}");
    EXPECT_EQ(Format("{x} {0", 1), "{x} {0");
    EXPECT_EQ(Format("a } b", 1), "a } b");
    // The second text holds two malformed items, yet the three calls give three warnings in total.
    EXPECT_EQ(log.Count(LogLevel::Warning), 3);
}

}  // namespace
}  // namespace engine
