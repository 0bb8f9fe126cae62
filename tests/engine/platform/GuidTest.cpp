/*
 * Checks the text forms of random, empty and known GUIDs, and that repeated generation gives no
 * duplicates.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/platform/Guid.h"

#include <set>

namespace engine {
namespace {

bool IsLowerHex(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); }

TEST(GuidTest, TextFormsOfARandomVersionFourGuid) {
    Guid guid = Guid::NewGuid();
    std::string d = guid.ToString();
    ASSERT_EQ(d.size(), 36u);
    for (size_t i = 0; i < d.size(); ++i) {
        // These positions split the 32 digits into groups of 8, 4, 4, 4 and 12.
        if (i == 8 || i == 13 || i == 18 || i == 23)
            EXPECT_EQ(d[i], '-') << d;
        else
            EXPECT_TRUE(IsLowerHex(d[i])) << d;
    }
    // This digit holds the version. The one at 19 starts with the variant bits 10, which leaves 8,
    // 9, a or b.
    EXPECT_EQ(d[14], '4') << d;
    EXPECT_NE(std::string("89ab").find(d[19]), std::string::npos) << d;

    std::string n = guid.ToString("N");
    ASSERT_EQ(n.size(), 32u);
    std::string withoutHyphens = d;
    std::erase(withoutHyphens, '-');
    EXPECT_EQ(n, withoutHyphens);
    EXPECT_FALSE(guid.IsEmpty());
}

TEST(GuidTest, KnownBytesAndBadFormat) {
    Guid guid;
    EXPECT_TRUE(guid.IsEmpty());
    EXPECT_EQ(guid.ToString(), "00000000-0000-0000-0000-000000000000");
    // Multiplying by 17 repeats the index in both hex digits: 10 * 17 = 170 = 0xaa. The text must
    // then follow the array order, with no bytes swapped.
    for (size_t i = 0; i < guid.bytes.size(); ++i) guid.bytes[i] = static_cast<uint8_t>(i * 17);
    EXPECT_EQ(guid.ToString("D"), "00112233-4455-6677-8899-aabbccddeeff");
    EXPECT_EQ(guid.ToString("N"), "00112233445566778899aabbccddeeff");
    LogCapture log;
    // An unknown format falls back to the hyphenated form and warns once.
    EXPECT_EQ(guid.ToString("X"), "00112233-4455-6677-8899-aabbccddeeff");
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
}

TEST(GuidTest, ManyGuidsAreDistinct) {
    std::set<std::string> seen;
    for (int i = 0; i < 1000; ++i) EXPECT_TRUE(seen.insert(Guid::NewGuid().ToString("N")).second);
}

}  // namespace
}  // namespace engine
