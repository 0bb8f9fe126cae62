/*
 * Checks the exact bytes that the analytics JSON code produces. Two tables feed single texts and
 * doubles to the static helpers and compare the whole output; a third test builds one object
 * through nested writers. That object is then parsed by the engine's reader, which shows that the
 * output is valid JSON as well as stable.
 */
#include "ui/analytics/AnalyticsJson.h"

#include "engine/platform/Json.h"

#include <gtest/gtest.h>

#include <limits>
#include <nlohmann/json.hpp>

namespace game::testing {
namespace {

struct TextCase {
    const char* name;
    // Built with an explicit length where needed: the nul case holds a zero byte that would end a
    // plain char pointer early.
    std::string input;
    std::string expected;
};

TEST(AnalyticsJsonTest, TextsAreEscapedByteExactly) {
    const TextCase cases[] = {
        {"plain", "Level 1", R"("Level 1")"},
        {"quote and backslash", "a\"b\\c", R"("a\"b\\c")"},
        {"named controls", "\b\t\n\f\r", R"("\b\t\n\f\r")"},
        {"other controls", std::string("\x01\x1f\x7f", 3), R"("\u0001\u001F\u007F")"},
        {"nul", std::string("a\0b", 3), R"("a\u0000b")"},
        {"e acute", "Caf\xC3\xA9", R"("Caf\u00E9")"},
        {"three bytes", "\xE2\x82\xAC", R"("\u20AC")"},
        {"beyond U+FFFF", "\xF0\x9F\x98\x80", R"("\uD83D\uDE00")"},
        {"bad byte",
         "a\xFF"
         "b",
         R"("a\uFFFDb")"},
        {"cut sequence", "a\xC3", R"("a\uFFFD")"},
        {"overlong", "\xC0\xAF", R"("\uFFFD\uFFFD")"},
        {"slash kept", "a/b", R"("a/b")"},
    };
    for (const auto& c : cases) {
        std::string out;
        AnalyticsJson::AppendText(out, c.input);
        EXPECT_EQ(out, c.expected) << c.name;
    }
}

struct DoubleCase {
    double input;
    const char* expected;
};

TEST(AnalyticsJsonTest, DoublesUseFifteenDigitsAndWholeValuesGetPointZero) {
    // 123456789012345 has fifteen digits and fits as it is, while 1234567890123456 has one too
    // many, so it is rounded and takes the exponent form. Infinity and NaN have no JSON number
    // form and become null.
    const DoubleCase cases[] = {
        {0.0, "0.0"},
        {1.0, "1.0"},
        {37.0, "37.0"},
        {-2.0, "-2.0"},
        {0.5, "0.5"},
        {static_cast<double>(12.3f), "12.3000001907349"},  // a widened float
        {1.0 / 3.0, "0.333333333333333"},
        {123456789012345.0, "123456789012345.0"},
        {1234567890123456.0, "1.23456789012346E+15"},
        {1e20, "1E+20"},
        {0.0001, "0.0001"},
        {0.00001, "1E-05"},
        {std::numeric_limits<double>::infinity(), "null"},
        {std::numeric_limits<double>::quiet_NaN(), "null"},
    };
    for (const auto& c : cases) EXPECT_EQ(AnalyticsJson::FormatDouble(c.input), c.expected) << c.expected;
}

TEST(AnalyticsJsonTest, ObjectsHaveNoWhiteSpaceAndKeepFieldOrder) {
    std::string out;
    {
        // The writer closes its object when it goes out of scope, so this block must end before
        // out is compared. The inner writer is declared last and destroyed first, which puts its
        // brace before the outer one.
        JsonObjectWriter object(out);
        object.Text("z", std::string_view("1"));
        object.Int("a", -7);
        object.Double("d", 2.0);
        object.Bool("b", true);
        object.Text("none", std::optional<std::string>());
        object.TextMap("settings", std::vector<std::pair<std::string, std::string>>{{"k2", "v"}, {"k1", "\xC3\xA9"}});
        object.TextList("buffer", {R"({"x":1})"});
        JsonObjectWriter empty(object.Key("empty"));
    }
    EXPECT_EQ(out, R"({"z":"1","a":-7,"d":2.0,"b":true,"none":null,"settings":{"k2":"v","k1":"\u00E9"},)"
                   R"("buffer":["{\"x\":1}"],"empty":{}})");
    // What is written reads back through the engine's reader, with the texts intact.
    const auto parsed = engine::Json::Parse(out);
    ASSERT_TRUE(parsed) << parsed.error;
    EXPECT_EQ((*parsed.value)["settings"]["k1"].get<std::string>(), "\xC3\xA9");
    EXPECT_EQ((*parsed.value)["buffer"][0].get<std::string>(), R"({"x":1})");
}

}  // namespace
}  // namespace game::testing
