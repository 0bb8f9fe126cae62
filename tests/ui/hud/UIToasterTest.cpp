/*
 * Runs UIToaster::Format over a table of texts, values and colours and compares each result with
 * the finished line. One loop drives all the cases, so a failure prints the name of its case.
 */
#include "ui/hud/UIToaster.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace game::testing {
namespace {

TEST(UIToasterFormatTest, PlaceholdersTakeTheirValuesOnOneLineWrappedInTheirColours) {
    struct Case {
        const char* name;
        std::string text;
        std::vector<std::string> values;
        std::vector<engine::Color> colors;
        std::string expected;
    };
    // Colour components are clamped to 0..1, scaled to 255 and rounded: {2, 0.5, -1} gives FF, 80
    // (127.5 rounds up) and 00, and alpha is left out.
    const Case cases[] = {
        {"kill",
         "%0% killed %1%",
         {"Ann", "Bob"},
         {{1, 0, 0, 1}, {0, 0, 1, 1}},
         "<color=#FF0000>Ann</color> killed <color=#0000FF>Bob</color>"},
        {"line breaks removed", "%0% killed %1%", {"An\nn", "Bo\r\nb"}, {}, "Ann killed Bob"},
        {"components clamped and rounded", "%0%", {"X"}, {{2, 0.5f, -1, 1}}, "<color=#FF8000>X</color>"},
        {"fewer colours than values", "%0% and %1%", {"A", "B"}, {{1, 1, 1, 1}}, "<color=#FFFFFF>A</color> and B"},
        {"every occurrence", "%0%-%0%", {"A"}, {}, "A-A"},
        {"no value for a placeholder", "%0% joined %1%", {"A"}, {}, "A joined %1%"},
        {"non-ASCII names", "%0% killed %1%", {"Zoë", "Łukasz"}, {}, "Zoë killed Łukasz"},
    };
    for (const Case& c : cases) EXPECT_EQ(UIToaster::Format(c.text, c.values, c.colors), c.expected) << c.name;
}

}  // namespace
}  // namespace game::testing
