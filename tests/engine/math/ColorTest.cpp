#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "MathTestUtil.h"
#include "engine/math/Color.h"
#include "engine/math/ColorUtility.h"

namespace engine {
namespace {

TEST(ColorTest, DefaultsAndNamedColors) {
    constexpr Color c;
    static_assert(c.r == 0 && c.g == 0 && c.b == 0 && c.a == 1);
    EXPECT_EQ(Color(1, 0, 0).a, 1.0f);
    EXPECT_EQ(Color::red(), Color(1, 0, 0, 1));
    EXPECT_EQ(Color::green(), Color(0, 1, 0, 1));
    EXPECT_EQ(Color::blue(), Color(0, 0, 1, 1));
    EXPECT_EQ(Color::white(), Color(1, 1, 1, 1));
    EXPECT_EQ(Color::black(), Color(0, 0, 0, 1));
    EXPECT_EQ(Color::cyan(), Color(0, 1, 1, 1));
    EXPECT_EQ(Color::magenta(), Color(1, 0, 1, 1));
    EXPECT_EQ(Color::gray(), Color(0.5f, 0.5f, 0.5f, 1));
    EXPECT_EQ(Color::grey(), Color::gray());
    EXPECT_EQ(Color::clear(), Color(0, 0, 0, 0));
    EXPECT_COLOR_NEAR(Color::yellow(), Color(1, 0.9215686f, 0.01568628f, 1), 1e-6f);  // the named yellow is warm
}

TEST(ColorTest, ArithmeticAndLerp) {
    EXPECT_EQ(Color(0.1f, 0.2f, 0.3f, 0.4f) + Color(0.1f, 0.1f, 0.1f, 0.1f), Color(0.2f, 0.3f, 0.4f, 0.5f));
    EXPECT_EQ(Color(0.5f, 0.5f, 0.5f, 1) * Color(0.5f, 1, 0, 1), Color(0.25f, 0.5f, 0, 1));
    EXPECT_EQ(Color(0.5f, 0.5f, 0.5f, 1) * 2.0f, Color(1, 1, 1, 2));
    EXPECT_EQ(Color(1, 1, 1, 1) / 2.0f, Color(0.5f, 0.5f, 0.5f, 0.5f));
    EXPECT_EQ(Color::Lerp(Color::black(), Color::white(), 0.5f), Color(0.5f, 0.5f, 0.5f, 1));
    EXPECT_EQ(Color::Lerp(Color::black(), Color::white(), 3.0f), Color::white());
    EXPECT_EQ(Color::LerpUnclamped(Color::black(), Color(0.5f, 0.5f, 0.5f, 1), 2.0f), Color(1, 1, 1, 1));
    EXPECT_EQ(Color::Lerp(Color::clear(), Color::red(), 0.5f).a, 0.5f);
}

TEST(ColorTest, GrayscaleAndMaxComponent) {
    EXPECT_FLOAT_EQ(Color::white().grayscale(), 1.0f);
    EXPECT_FLOAT_EQ(Color::red().grayscale(), 0.299f);
    EXPECT_FLOAT_EQ(Color(0.2f, 0.9f, 0.4f, 0.1f).maxColorComponent(), 0.9f);
    EXPECT_FLOAT_EQ(Color(2.0f, 0.9f, 0.4f, 5.0f).maxColorComponent(), 2.0f);  // alpha ignored
}

struct HsvCase {
    Color rgb;
    float h, s, v;
};

TEST(ColorTest, RGBToHSVTable) {
    const HsvCase cases[] = {
        {Color::red(), 0.0f, 1.0f, 1.0f},
        {Color::green(), 1.0f / 3.0f, 1.0f, 1.0f},
        {Color::blue(), 2.0f / 3.0f, 1.0f, 1.0f},
        {Color::cyan(), 0.5f, 1.0f, 1.0f},
        {Color::magenta(), 5.0f / 6.0f, 1.0f, 1.0f},
        {Color(1, 1, 0, 1), 1.0f / 6.0f, 1.0f, 1.0f},
        {Color::white(), 0.0f, 0.0f, 1.0f},
        {Color::black(), 0.0f, 0.0f, 0.0f},
        {Color(0.5f, 0.25f, 0.25f, 1), 0.0f, 0.5f, 0.5f},
    };
    for (const auto& c : cases) {
        float h = -1, s = -1, v = -1;
        Color::RGBToHSV(c.rgb, h, s, v);
        EXPECT_NEAR(h, c.h, 1e-5f) << ::testing::PrintToString(c.rgb);
        EXPECT_NEAR(s, c.s, 1e-5f) << ::testing::PrintToString(c.rgb);
        EXPECT_NEAR(v, c.v, 1e-5f) << ::testing::PrintToString(c.rgb);
        EXPECT_COLOR_NEAR(Color::HSVToRGB(c.h, c.s, c.v), c.rgb, 1e-5f);
    }
}

TEST(ColorTest, HSVRoundTrip) {
    for (float r = 0.0f; r <= 1.0f; r += 0.125f)
        for (float g = 0.0f; g <= 1.0f; g += 0.125f)
            for (float b = 0.0f; b <= 1.0f; b += 0.125f) {
                const Color c(r, g, b, 1);
                float h = 0, s = 0, v = 0;
                Color::RGBToHSV(c, h, s, v);
                EXPECT_GE(h, 0.0f);
                EXPECT_LT(h, 1.0f);
                EXPECT_COLOR_NEAR(Color::HSVToRGB(h, s, v), c, 1e-5f);
            }
}

TEST(ColorTest, HSVToRGBHdrClamp) {
    EXPECT_COLOR_NEAR(Color::HSVToRGB(0.0f, 1.0f, 2.0f, true), Color(2, 0, 0, 1), 1e-6f);
    EXPECT_COLOR_NEAR(Color::HSVToRGB(0.0f, 1.0f, 2.0f, false), Color(1, 0, 0, 1), 1e-6f);
    EXPECT_COLOR_NEAR(Color::HSVToRGB(1.0f, 1.0f, 1.0f), Color::red(), 1e-6f);  // hue 1 wraps to red
    EXPECT_EQ(Color::HSVToRGB(0.3f, 0.7f, 0.9f).a, 1.0f);
}

TEST(ColorTest, Color32Conversions) {
    EXPECT_EQ(static_cast<Color32>(Color(1, 0.5f, 0, 1)), Color32(255, 128, 0, 255));
    EXPECT_EQ(static_cast<Color32>(Color(2, -1, 0.2f, 0)), Color32(255, 0, 51, 0));
    EXPECT_COLOR_NEAR(Color(Color32(255, 0, 51, 128)), Color(1, 0, 0.2f, 128.0f / 255.0f), 1e-6f);
    EXPECT_EQ(Color32::Lerp(Color32(0, 0, 0, 0), Color32(200, 100, 50, 255), 0.5f), Color32(100, 50, 25, 127));
    constexpr Color32 d;
    static_assert(d.a == 255);
    for (int i = 0; i < 256; ++i) {
        const auto u = static_cast<std::uint8_t>(i);
        EXPECT_EQ(static_cast<Color32>(Color(Color32(u, u, u, u))), Color32(u, u, u, u));
    }
}

TEST(ColorTest, HtmlStrings) {
    EXPECT_EQ(ColorUtility::ToHtmlStringRGB(Color::red()), "FF0000");
    EXPECT_EQ(ColorUtility::ToHtmlStringRGB(Color(0.0f, 0.5f, 1.0f, 0.25f)), "0080FF");
    EXPECT_EQ(ColorUtility::ToHtmlStringRGBA(Color(0.0f, 0.5f, 1.0f, 0.25f)), "0080FF40");
    const std::string s = ColorUtility::ToHtmlStringRGBA(Color::white());
    EXPECT_EQ(s, "FFFFFFFF");
    const HtmlColorString teal = ColorUtility::ToHtmlStringRGB(Color(0.0627451f, 0.7529412f, 0.6705883f));
    const std::string_view sv = teal;  // views the buffer, which must outlive it
    EXPECT_EQ(sv, "10C0AB");
    EXPECT_STREQ(teal.c_str(), "10C0AB");
    EXPECT_EQ(ColorUtility::ToHtmlStringRGB(Color::red()).size(), 6u);
}

TEST(ColorTest, TryParseHtmlString) {
    Color c;
    ASSERT_TRUE(ColorUtility::TryParseHtmlString("#FF0000", c));
    EXPECT_EQ(c, Color::red());
    ASSERT_TRUE(ColorUtility::TryParseHtmlString("#00ff0080", c));
    EXPECT_COLOR_NEAR(c, Color(0, 1, 0, 128.0f / 255.0f), 1e-6f);
    ASSERT_TRUE(ColorUtility::TryParseHtmlString("#F0A", c));
    EXPECT_COLOR_NEAR(c, Color(1, 0, 170.0f / 255.0f, 1), 1e-6f);
    ASSERT_TRUE(ColorUtility::TryParseHtmlString("#F0A8", c));
    EXPECT_COLOR_NEAR(c, Color(1, 0, 170.0f / 255.0f, 136.0f / 255.0f), 1e-6f);
    ASSERT_TRUE(ColorUtility::TryParseHtmlString(std::string("red"), c));
    EXPECT_EQ(c, Color::red());
    ASSERT_TRUE(ColorUtility::TryParseHtmlString(std::string_view("Orange"), c));
    EXPECT_COLOR_NEAR(c, Color(1, 165.0f / 255.0f, 0, 1), 1e-6f);

    const Color before(0.1f, 0.2f, 0.3f, 0.4f);
    const char* bad[] = {"", "#", "#12", "#12345", "#1234567", "#123456789", "#GG0000", "FF0000", "notacolor", "#FF 000"};
    for (const char* b : bad) {
        Color out = before;
        EXPECT_FALSE(ColorUtility::TryParseHtmlString(b, out)) << '"' << b << '"';
        EXPECT_EQ(out, before);
    }
    // Round trip.
    const Color original(0.2f, 0.4f, 0.6f, 0.8f);
    Color parsed;
    const std::string hex = "#" + std::string(ColorUtility::ToHtmlStringRGBA(original));
    ASSERT_TRUE(ColorUtility::TryParseHtmlString(hex, parsed));
    EXPECT_COLOR_NEAR(parsed, original, 0.5f / 255.0f);
}

TEST(ColorTest, LinearGamma) {
    const Color c(0.5f, 0.0f, 1.0f, 0.3f);
    const Color lin = c.linear();
    EXPECT_NEAR(lin.r, 0.214041f, 1e-5f);
    EXPECT_EQ(lin.a, 0.3f);
    EXPECT_COLOR_NEAR(lin.gamma(), c, 1e-5f);
}

}  // namespace
}  // namespace engine
