/*
 * Compares the lists of swizzle names for two, three and four component vectors with the
 * combinations built here from the symbols, then spot-checks values. Without the header the source
 * compiles to nothing, so the tests are absent instead of failing.
 */
#if __has_include("util/Swizzles.h")
#include "util/Swizzles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <string_view>

namespace {

using engine::Vector2;
using engine::Vector3;
using engine::Vector4;
namespace S2 = game::Vector2Swizzles;
namespace S3 = game::Vector3Swizzles;
namespace S4 = game::Vector4Swizzles;

// Every word of 2 to 4 symbols, with the underscore exactly on those that begin with a digit.
std::set<std::string> ExpectedNames(std::string_view symbols) {
    std::set<std::string> names;
    // Holds the words of the current length. It starts from the empty word, so that each pass can
    // append one symbol.
    std::set<std::string> words{""};
    for (int length = 1; length <= 4; ++length) {
        std::set<std::string> longer;
        for (const auto& word : words)
            for (char symbol : symbols) longer.insert(word + symbol);
        words = longer;
        // Single symbols are no swizzle names, but the longer words are built from them.
        if (length < 2) continue;
        for (const auto& word : words) names.insert((word[0] == '0' || word[0] == '1') ? "_" + word : word);
    }
    return names;
}

template <class Names>
std::set<std::string> Listed(const Names& list) {
    return std::set<std::string>(list.begin(), list.end());
}

TEST(SwizzleTest, FamiliesAreComplete) {
    // The counts are sums of powers: 4 symbols give 16 + 64 + 256 = 336, 5 give 775 and 6 give
    // 1548. The raw sizes matter because the sets below would hide a duplicate name.
    EXPECT_EQ(S2::kMemberNames.size(), 336u);
    EXPECT_EQ(S3::kMemberNames.size(), 775u);
    EXPECT_EQ(S4::kMemberNames.size(), 1548u);
    EXPECT_EQ(Listed(S2::kMemberNames), ExpectedNames("10xy"));
    EXPECT_EQ(Listed(S3::kMemberNames), ExpectedNames("10xyz"));
    EXPECT_EQ(Listed(S4::kMemberNames), ExpectedNames("10xyzw"));
}

TEST(SwizzleTest, ComponentsAndConstants) {
    // Evaluated at compile time, so the function has to stay constexpr.
    static_assert(S3::x0z(Vector3(3, 5, 7)).y == 0);
    EXPECT_EQ(S3::x0z(Vector3(3, 5, 7)), Vector3(3, 0, 7));
    EXPECT_EQ(S3::xz(Vector3(3, 5, 7)), Vector2(3, 7));
    EXPECT_EQ(S3::xy0(Vector3(3, 5, 7)), Vector3(3, 5, 0));
    EXPECT_EQ(S2::xy0(Vector2(3, 5)), Vector3(3, 5, 0));
    EXPECT_EQ(S2::_0y(Vector2(3, 5)), Vector2(0, 5));
    const Vector4 r = S4::wzyx(Vector4(1, 2, 3, 4));
    EXPECT_EQ(r.x, 4);
    EXPECT_EQ(r.w, 1);
    EXPECT_EQ(S4::_11(Vector4(9, 9, 9, 9)), Vector2(1, 1));
    EXPECT_EQ(S2::_10(Vector2(7, 7)), Vector2(1, 0));
    const Vector4 zeros = S3::_0000(Vector3(5, 5, 5));
    EXPECT_EQ(zeros.x + zeros.y + zeros.z + zeros.w, 0);
    EXPECT_EQ(S4::zzzz(Vector4(1, 2, 3, 4)).y, 3);
}

TEST(SwizzleTest, NonFiniteComponentsPassThrough) {
    const float inf = std::numeric_limits<float>::infinity();
    const Vector2 v = S3::xz(Vector3(std::nanf(""), 1, inf));
    // NaN is unequal even to itself, so EXPECT_EQ cannot be used here.
    EXPECT_TRUE(std::isnan(v.x));
    EXPECT_EQ(v.y, inf);
}

}  // namespace
#endif
