#include "engine/ui/GUI.h"

#include "engine/testing/TestEngine.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(GUITest, PassesRunInTheRenderAndARemovedPassNoLongerRuns) {
    testing::TestEngine engine;
    GUIStyle style;
    style.fontSize = 20;
    GUI::Label(Rect(0, 0, 10, 10), "outside", style);  // not in a pass: dropped
    int second = 0;
    int secondHandle = 0;
    const int first = GUI::AddPass([&] {
        GUI::Label(Rect(1, 2, 3, 4), "first", style);
        GUI::RemovePass(secondHandle);  // removed while the pass runs: it must not run
    });
    secondHandle = GUI::AddPass([&] { ++second; });

    engine.StepFrame();
    ASSERT_EQ(GUI::lastPassLabels().size(), 1u);
    EXPECT_EQ(GUI::lastPassLabels()[0].text, "first");
    EXPECT_EQ(GUI::lastPassLabels()[0].position.y, 2);
    EXPECT_EQ(second, 0);

    GUI::RemovePass(first);
    engine.StepFrame();
    EXPECT_TRUE(GUI::lastPassLabels().empty());

    // A bigger font measures bigger; no size means the default one.
    GUIStyle small;
    EXPECT_GT(style.CalcSize("label").x, small.CalcSize("label").x);
    EXPECT_GT(small.CalcSize("label").y, 0);
    EXPECT_GT(small.CalcSize("a\nb").y, small.CalcSize("a").y);
}

}  // namespace
}  // namespace engine
