/*
 * Turns tween progress into partial strings, first by calling the interpolation directly and then
 * through running tweens. Progress becomes a count of characters taken from the end text; the
 * start text or a scramble set supplies the rest. The tweens write to locals captured by
 * reference, which must outlive the stepped frames.
 */
#include "TweenFixture.h"

#include "engine/core/Random.h"
#include "engine/text/CultureInfo.h"
#include "engine/tween/detail/TextTweener.h"

using namespace engine;

namespace tween_test {
namespace {

using TweenText = TweenFixture;

TEST_F(TweenText, InterpolationWritesOverTheStart) {
    struct Case {
        std::string_view start, end;
        float t;
        bool rich;
        std::string_view expected;
    };
    // The count is rounded, not cut: without rich text the tagged sample has ten characters, and
    // 0.67 of them, 6.7, gives seven.
    const Case cases[] = {
        {"abcdef", "XYZ", 0.0f, false, "abcdef"},
        {"abcdef", "XYZ", 0.34f, false, "Xbcdef"},
        {"abcdef", "XYZ", 0.67f, false, "XYcdef"},
        {"abcdef", "XYZ", 1.0f, false, "XYZ"},
        {"", "Hello", 0.4f, false, "He"},
        {"", "<b>Go</b>!", 0.34f, true, "<b>G"},  // tags are copied whole, not counted
        {"", "<b>Go</b>!", 0.67f, true, "<b>Go</b>"},
        {"", "<b>Go</b>!", 0.67f, false, "<b>Go</"},          // without rich text they are characters
        {"", "\xC3\xA9t\xC3\xA9", 0.34f, false, "\xC3\xA9"},  // one code point, not one byte
    };
    for (const Case& c : cases)
        EXPECT_EQ(detail::InterpolateText(c.start, c.end, c.t, c.rich, ScrambleMode::None, {}), c.expected)
            << c.end << " at " << c.t;
}

TEST_F(TweenText, ScrambleFillsTheRestFromItsSet) {
    // Half of six is three kept characters; the filler brings the result to the end text's length,
    // so nothing of "old" shows.
    const std::string text = detail::InterpolateText("old", "123456", 0.5f, false, ScrambleMode::Uppercase, {});
    ASSERT_EQ(text.size(), 6u);
    EXPECT_EQ(text.substr(0, 3), "123");
    for (char ch : text.substr(3)) EXPECT_TRUE(ch >= 'A' && ch <= 'Z') << ch;
    const std::string custom = detail::InterpolateText("", "abcd", 0.0f, false, ScrambleMode::Custom, "#");
    EXPECT_EQ(custom, "####");
}

TEST_F(TweenText, TextTweenAndCounter) {
    std::string label = "Level";
    Tweens::Text([&] { return label; }, [&](const std::string& s) { label = s; }, "Victory!", 1).SetEase(Ease::Linear);
    std::string counter;
    CultureInfo::SetCurrent(*CultureInfo::Find("en-US"));
    Tween count = Tweens::Counter([&](const std::string& s) { counter = s; }, 0, 12345, 1).SetEase(Ease::Linear);
    engine.StepFrames(13);
    // After 0.26 s, 8 * 0.26 = 2.08 gives two new characters over "Level", and 12345 * 0.26 =
    // 3209.7 is rounded before grouping.
    EXPECT_EQ(label, "Vivel");
    EXPECT_EQ(counter, "3,210");
    count.Complete();
    EXPECT_EQ(counter, "12,345");
    engine.StepFrames(37);
    EXPECT_EQ(label, "Victory!");
    CultureInfo::ResetCurrent();
}

TEST_F(TweenText, SpeedBasedTextCountsCharacters) {
    std::string label;
    // With speed-based timing the 20 means characters per second: ten characters take 0.5 s, and
    // 0.2 s writes four.
    Tween tween = Tweens::Text([&] { return label; }, [&](const std::string& s) { label = s; }, "abcdefghij", 20)
                      .SetSpeedBased()
                      .SetEase(Ease::Linear);
    engine.StepFrames(10);
    EXPECT_FLOAT_EQ(tween.Duration(), 0.5f);
    EXPECT_EQ(label, "abcd");
}

}  // namespace
}  // namespace tween_test
