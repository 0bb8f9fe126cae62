/*
 * Checks the JSON codec in both directions: string maps, the {"value": ...} and {"values": [...]}
 * wrappers, and bare numbers through Decode. Parsing and reading return an object that converts to
 * bool and carries either a value or an error text, so failures are tested by looking at that
 * object and not by catching exceptions. Round trips feed the writers' output back to the readers,
 * while literal strings pin the exact text and the refusals. The remaining cases push at limits:
 * nesting depth, invalid UTF-8, excerpt length and integer range.
 */
#include "engine/platform/JsonCodec.h"

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <string_view>
#include <vector>

using engine::Json;
using engine::Vector2;
using engine::Vector3;

namespace {

TEST(JsonTest, StringMapRoundTrips) {
    // One value is itself JSON text. It must come back as the same string, with its quotes escaped
    // on the way, and not as a nested object. The empty key is valid too.
    std::map<std::string, std::string> map{{"coins", "{\"values\": [1, 2]}"}, {"name", "Zoë \"quoted\""}, {"", ""}};
    auto parsed = Json::ParseStringMap(Json::WriteStringMap(map));
    ASSERT_TRUE(parsed) << parsed.error;
    EXPECT_EQ(*parsed.value, map);
    // An empty map gives an empty object, not null.
    EXPECT_EQ(Json::WriteStringMap({}), "{}");
}

TEST(JsonTest, StringMapFailuresAreReportedNotThrown) {
    struct Case {
        const char* text;
        const char* errorPart;
    };
    // The groups are: text that does not parse, a root that is not an object, a member that is not
    // a string, and bytes that are not UTF-8. One bad member fails the whole map, as "n" does
    // beside a good "a", and the error names the key.
    const Case cases[] = {
        {"<html><body>502 Bad Gateway</body></html>", "parse error"},
        {"", "parse error"},
        {"{\"a\": \"b\"", "parse error"},
        {"[\"a\", \"b\"]", "not a JSON object"},
        {"\"text\"", "not a JSON object"},
        {"{\"speed\": {\"values\": [1]}}", "\"speed\" is not a string"},
        {"{\"a\": \"b\", \"n\": 5}", "\"n\" is not a string"},
        {"{\"a\": \"\xff\xfe\"}", "UTF-8"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        auto parsed = Json::ParseStringMap(c.text);
        EXPECT_FALSE(parsed);
        EXPECT_NE(parsed.error.find(c.errorPart), std::string::npos) << parsed.error;
    }
    EXPECT_FALSE(Json::Parse(std::string(100000, '[')));  // deep nesting neither crashes nor throws
}

TEST(JsonTest, WritingInvalidUtf8DoesNotThrow) {
    std::string text = Json::WriteStringMap({{"k", "ok\xff"}});
    EXPECT_TRUE(Json::ParseStringMap(text)) << text;
    // A lone lead byte is replaced by U+FFFD, whose UTF-8 form is the three bytes ef bf bd.
    EXPECT_EQ(Json::WriteValue(std::string("\xc3")), "{\"value\":\"\xef\xbf\xbd\"}");
}

// Wraps inner in depth arrays: Nested(2) gives [[1]].
std::string Nested(size_t depth, std::string_view inner = "1") {
    return std::string(depth, '[') + std::string(inner) + std::string(depth, ']');
}

TEST(JsonTest, NestingPastTheLimitIsRefusedBeforeItBecomesAValue) {
    // The limit is inclusive: exactly kMaxDepth levels parse and can be written again.
    auto deepest = Json::Parse(Nested(Json::kMaxDepth));
    ASSERT_TRUE(deepest) << deepest.error;
    EXPECT_EQ(Json::Write(*deepest.value), Nested(Json::kMaxDepth));

    // Written, copied or compared, a value this deep would overflow the stack.
    for (size_t depth : {size_t{Json::kMaxDepth + 1}, size_t{200000}}) {
        // The object and the outer array add two levels, so the smaller case is kMaxDepth + 3
        // deep. The message expected below ties the limit to 512.
        auto refused = Json::Parse("{\"values\": [" + Nested(depth) + "]}");
        EXPECT_FALSE(refused) << depth;
        EXPECT_NE(refused.error.find("nested deeper than 512 levels"), std::string::npos) << refused.error;
    }
    EXPECT_FALSE(Json::ParseStringMap("{\"a\": " + Nested(100000) + "}"));
    // Brackets inside strings are text, and so are escaped quotes.
    auto inString = Json::Parse("[\"" + std::string(100000, '[') + "\\\"{\"]");
    // The real depth is one, an array holding a single string. Taking the escaped quote for the
    // end of the string would expose the brace after it as structure.
    EXPECT_TRUE(inString) << inString.error;
}

TEST(JsonTest, AnExcerptIsShortWhateverTheValue) {
    EXPECT_EQ(Json::Excerpt(nlohmann::json::parse(R"({"a":[1,"x"]})")), R"({"a":[1,"x"]})");
    const std::string huge(10'000'000, 'z');
    // The bulk sits in a different place each time: a plain string, an array's first element, an
    // object's key, and a long run of small elements.
    for (const nlohmann::json& value : {nlohmann::json(huge), nlohmann::json::array({huge, 1}),
                                        nlohmann::json{{huge, 1}}, nlohmann::json(std::vector<int>(100000, 7))}) {
        const std::string excerpt = Json::Excerpt(value, 40);
        // 40 bytes of text plus the three dots.
        EXPECT_LE(excerpt.size(), 43u);
        EXPECT_EQ(excerpt.substr(excerpt.size() - 3), "...");
    }
    // Cut between characters, never inside one.
    const std::string cut = Json::Excerpt(nlohmann::json(std::string(30, 'e') + "\u00e9\u00e9\u00e9"), 32);
    // The opening quote and 30 letters make 31 bytes. One byte is left of the 32, but the next
    // character needs two, so the cut falls before it.
    EXPECT_EQ(cut, "\"" + std::string(30, 'e') + "...") << cut;
}

TEST(JsonTest, ValueFormsAreWrittenCompactly) {
    EXPECT_EQ(Json::WriteValue(5), "{\"value\":5}");
    EXPECT_EQ(Json::WriteValue(true), "{\"value\":true}");
    // Written with the shortest digits that give the same float back, not as the double
    // 0.10000000149.
    EXPECT_EQ(Json::WriteValue(0.1f), "{\"value\":0.1}");
    EXPECT_EQ(Json::WriteValue("text"), "{\"value\":\"text\"}");
    // Whole floats keep their ".0", unlike the integer 5 above.
    EXPECT_EQ(Json::WriteValue(Vector3(1.5f, 0.0f, -2.0f)), "{\"value\":{\"x\":1.5,\"y\":0.0,\"z\":-2.0}}");
    EXPECT_EQ(Json::WriteValues(std::vector<int>{1, 2}), "{\"values\":[1,2]}");
    EXPECT_EQ(Json::WriteValues(std::vector<Vector2>{{1, 2}}), "{\"values\":[{\"x\":1.0,\"y\":2.0}]}");
    EXPECT_EQ(Json::WriteValues(std::vector<std::string>{}), "{\"values\":[]}");
}

TEST(JsonTest, ValuesReadBackExactly) {
    // Covers both ends of the float's magnitude range and a value past 2^24, where not every whole
    // number has a float of its own.
    for (float f : {0.1f, 1.0f / 3.0f, -0.0f, std::numeric_limits<float>::denorm_min(),
                    std::numeric_limits<float>::max(), 16777217.0f, 123456.789f}) {
        auto back = Json::ReadValue<float>(Json::WriteValue(f));
        ASSERT_TRUE(back) << back.error;
        EXPECT_EQ(*back.value, f);
    }
    for (int i : {std::numeric_limits<int>::min(), -1, 0, std::numeric_limits<int>::max()})
        EXPECT_EQ(Json::ReadValue<int>(Json::WriteValue(i)).value, i);
    EXPECT_EQ(Json::ReadValue<std::string>(Json::WriteValue("a\"b\\c\n")).value, "a\"b\\c\n");

    auto vectors = Json::ReadValues<Vector3>(Json::WriteValues(std::vector<Vector3>{{1, 2, 3}, {-0.5f, 0, 1e-3f}}));
    ASSERT_TRUE(vectors) << vectors.error;
    ASSERT_EQ(vectors.value->size(), 2u);
    EXPECT_EQ((*vectors.value)[1].x, -0.5f);
    EXPECT_EQ((*vectors.value)[1].z, 1e-3f);
    // A member the reader does not ask for is ignored.
    auto strings = Json::ReadValues<std::string>("{\"values\": [\"a\", \"b\"], \"other\": 1}");
    EXPECT_EQ(strings.value, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(Json::ReadValues<int>("{\"values\": []}").value, std::vector<int>{});
    // A number written with a fraction point is accepted as an int when it is whole; 1.5 is
    // refused in the next test.
    EXPECT_EQ(Json::ReadValue<int>("{\"value\": 3.0}").value, 3);
}

TEST(JsonTest, ReadingIsStrictAboutKinds) {
    EXPECT_FALSE(Json::ReadValue<int>("{\"value\": 1.5}"));
    // Past the int maximum of 2147483647; it must fail rather than wrap round.
    EXPECT_FALSE(Json::ReadValue<int>("{\"value\": 3000000000}"));
    EXPECT_FALSE(Json::ReadValue<int>("{\"value\": \"7\"}"));
    EXPECT_FALSE(Json::ReadValue<bool>("{\"value\": 1}"));
    // Fits a double but lies above the largest float, about 3.4e38, so it is refused and does not
    // become infinity.
    EXPECT_FALSE(Json::ReadValue<float>("{\"value\": 1e39}"));
    EXPECT_FALSE(Json::ReadValue<float>("{\"value\": null}"));
    EXPECT_FALSE(Json::ReadValue<std::string>("{\"value\": 5}"));
    EXPECT_FALSE(Json::ReadValue<Vector2>("{\"value\": {\"x\": 1}}"));
    EXPECT_FALSE(Json::ReadValue<Vector3>("{\"value\": {\"x\": 1, \"y\": 2}}"));
    // The two wrappers are not interchangeable: "values" does not satisfy a reader of "value", nor
    // the reverse.
    EXPECT_FALSE(Json::ReadValue<int>("{\"values\": [1]}"));
    EXPECT_FALSE(Json::ReadValue<int>("[1]"));
    EXPECT_FALSE(Json::ReadValues<int>("{\"value\": 1}"));
    EXPECT_FALSE(Json::ReadValues<int>("{\"values\": 1}"));

    auto mixed = Json::ReadValues<int>("{\"values\": [1, \"two\", 3]}");
    EXPECT_FALSE(mixed);
    // Elements are counted from zero, so "two" is element 1.
    EXPECT_NE(mixed.error.find("element 1"), std::string::npos) << mixed.error;
}

TEST(JsonTest, IntegersWrittenAsFloatsMustFitTheirType) {
    // The largest integer type's bound as a double is one past its maximum.
    EXPECT_FALSE(Json::Decode<std::int64_t>(9223372036854775808.0));
    // Doubles of this size are 2048 apart, so this is the first one below -2^63.
    EXPECT_FALSE(Json::Decode<std::int64_t>(-9223372036854777856.0));
    EXPECT_FALSE(Json::Decode<std::uint64_t>(18446744073709551616.0));
    EXPECT_FALSE(Json::Decode<std::uint64_t>(-1.0));
    EXPECT_FALSE(Json::Decode<std::int32_t>(2147483648.0));
    EXPECT_FALSE(Json::Decode<std::int16_t>(-32769.0));
    EXPECT_FALSE(Json::ReadValue<long long>("{\"value\": 1e300}"));
    EXPECT_EQ(Json::Decode<std::int64_t>(-9223372036854775808.0), std::numeric_limits<std::int64_t>::min());
    // 2^63 - 1024, the largest double below the bound, must still be accepted. The unsigned case
    // after it is 2^64 - 2048.
    EXPECT_EQ(Json::Decode<std::int64_t>(9223372036854774784.0), 9223372036854774784LL);
    EXPECT_EQ(Json::Decode<std::uint64_t>(18446744073709549568.0), 18446744073709549568ULL);
    EXPECT_EQ(Json::Decode<std::int32_t>(-2147483648.0), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(Json::Decode<std::int32_t>(2147483647.0), std::numeric_limits<std::int32_t>::max());
}

}  // namespace
