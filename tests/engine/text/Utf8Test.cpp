/*
 * Runs DecodeUtf8 and EncodeUtf8 over literal bytes and code points. The decoding table fixes how
 * many replacement characters each malformed run produces, not merely that it is refused. The
 * encoding test goes the other way and finishes with a round trip through both functions.
 */
#include "engine/text/Utf8.h"

#include <gtest/gtest.h>

#include <string>

using namespace engine;

namespace {

constexpr char32_t R = kReplacementCharacter;

TEST(Utf8Test, DecodesWellFormedTextAndReplacesEachIllFormedSubsequence) {
    struct Case {
        const char* name;
        std::string bytes;
        std::u32string decoded;
    };
    // The count of R depends on how far a sequence was valid. E2 82 before z is a correct start
    // cut short, so both bytes give one R. In E0 80 AF the 80 may not follow E0, so each of the
    // three bytes gives its own.
    const Case cases[] = {
        {"ascii", "a/", U"a/"},
        {"two, three and four bytes", "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80", U"\u00E9\u20AC\U0001F600"},
        {"edges of each length", "\xC2\x80\xDF\xBF\xE0\xA0\x80\xEF\xBF\xBF\xF0\x90\x80\x80\xF4\x8F\xBF\xBF",
         U"\u0080\u07FF\u0800\uFFFF\U00010000\U0010FFFF"},
        {"around the surrogates", "\xED\x9F\xBF\xEE\x80\x80", U"\uD7FF\uE000"},
        {"overlong NUL", std::string("\xC0\x80", 2), {R, R}},
        {"overlong slash, 2 bytes", "\xC1\xAF", {R, R}},
        {"overlong slash, 3 bytes", "\xE0\x80\xAF", {R, R, R}},
        {"overlong slash, 4 bytes", "\xF0\x80\x80\xAF", {R, R, R, R}},
        {"high surrogate", "\xED\xA0\x80", {R, R, R}},
        {"low surrogate", "\xED\xBF\xBF", {R, R, R}},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80", {R, R, R, R}},
        {"5- and 6-byte leads", "\xF8\x88\x80\x80\x80\xFC", {R, R, R, R, R, R}},
        {"stray continuation", "a\x80z", {U'a', R, U'z'}},
        {"cut sequence, then text", "\xE2\x82z\xF0\x9F\x98", {R, U'z', R}},
        {"bytes never in UTF-8", "\xFE\xFF", {R, R}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(DecodeUtf8(c.bytes), c.decoded);
    }
}

TEST(Utf8Test, EncodingWritesReplacementsForWhatIsNoCharacter) {
    EXPECT_EQ(EncodeUtf8(U"\u00E9\U0010FFFF"), "\xC3\xA9\xF4\x8F\xBF\xBF");
    EXPECT_EQ(EncodeUtf8(std::u32string{0xD800, 0x110000}), "\xEF\xBF\xBD\xEF\xBF\xBD");
    // Decoding and encoding again gives well-formed text.
    EXPECT_EQ(EncodeUtf8(DecodeUtf8("\xC0\x80x")), "\xEF\xBF\xBD\xEF\xBF\xBDx");
}

}  // namespace
