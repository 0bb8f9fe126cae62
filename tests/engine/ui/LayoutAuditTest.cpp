/*
 * Checks whether a text can tell that it shows whole in its box, and whether an audit of the
 * canvas finds faults such as cut text, elements off the screen, covered widgets and text too
 * small to read. The first part runs one test body over a table of boxes and font settings. The
 * second builds small layouts under a full-size view and compares the faults reported, including
 * their number, so an extra false report fails as well.
 */
#include "UiFixture.h"

#include "CaseNames.h"

#include "engine/ui/LayoutAudit.h"
#include "engine/ui/Text.h"

#include <string>
#include <vector>

namespace ui_test {
namespace {

// One row of the table: a text, its box and font settings, and whether it should show whole. The
// name labels the row in the test output.
struct FitCase {
    std::string name;
    std::string text;
    Vector2 box;
    int fontSize;
    bool bestFit;
    HorizontalWrapMode wrap;
    bool fits;
};

class TextFit : public UiTest, public ::testing::WithParamInterface<FitCase> {};

// A text knows whether it shows whole in its box: no line cut, no word split, nothing past an edge.
TEST_P(TextFit, KnowsWhetherItShowsWholeInItsBox) {
    const FitCase& c = GetParam();
    RectTransform* rect = AddRect("Label", canvasObject->transform(), {}, c.box);
    auto* text = rect->gameObject()->AddComponent<Text>();
    text->set_text(c.text);
    text->set_fontSize(c.fontSize);
    text->set_horizontalOverflow(c.wrap);
    text->set_resizeTextForBestFit(c.bestFit);
    // Best fit may choose between half the font size and the full one, so a row at 130 can shrink
    // to 65 but no further.
    text->set_resizeTextMaxSize(c.fontSize);
    text->set_resizeTextMinSize(c.fontSize / 2);
    EXPECT_EQ(text->FitsRect(), c.fits);
    // A text that claims to fit must also have drawn bounds inside its box; the 0.01 absorbs
    // rounding. Rows that do not fit have no such bounds to promise.
    if (c.fits) {
        const Rect shown = text->TextRect();
        EXPECT_GE(shown.xMin(), rect->rect().xMin() - 0.01f);
        EXPECT_LE(shown.xMax(), rect->rect().xMax() + 0.01f);
        EXPECT_LE(shown.height, rect->rect().height + 0.01f);
    }
}

// The second and third rows differ only in best fit, so the changed answer comes from shrinking
// alone.
INSTANTIATE_TEST_SUITE_P(
    Cases, TextFit,
    ::testing::Values(FitCase{"one line in a wide box", "CROWD BATTLE", {1400, 220}, 130, false, HorizontalWrapMode::Wrap, true},
                      FitCase{"the second line cut off", "CROWD BATTLE", {1000, 220}, 130, false, HorizontalWrapMode::Wrap, false},
                      FitCase{"best fit shrinks it onto one line", "CROWD BATTLE", {1000, 220}, 130, true, HorizontalWrapMode::Wrap, true},
                      FitCase{"a word split inside", "PixelKnight", {120, 200}, 34, false, HorizontalWrapMode::Wrap, false},
                      FitCase{"running past the edge", "10305", {60, 60}, 38, false, HorizontalWrapMode::Overflow, false},
                      FitCase{"best fit shrinks a number", "10305", {110, 60}, 38, true, HorizontalWrapMode::Wrap, true}),
    testing_support::CaseName());

// A view over the canvas with its widgets, on the reference screen.
class LayoutAuditTest : public UiTest {
protected:
    void SetUp() override {
        // The base set-up has to run first, because the view is attached to the canvas object.
        UiTest::SetUp();
        view = AddRect("View", canvasObject->transform(), {}, {});
        // Anchors at opposite corners with a zero size make the view exactly as large as the
        // canvas.
        view->set_anchorMin({0, 0});
        view->set_anchorMax({1, 1});
    }
    // Adds a centred label under the view, or under the given parent when it is to be part of
    // another widget.
    Text* AddLabel(const std::string& name, Vector2 position, Vector2 size, const std::string& value, int fontSize = 40,
                   Transform* parent = nullptr) {
        RectTransform* rect = AddRect(name, parent ? parent : view->transform(), position, size);
        auto* text = rect->gameObject()->AddComponent<Text>();
        text->set_text(value);
        text->set_fontSize(fontSize);
        text->set_alignment(TextAnchor::MiddleCenter);
        return text;
    }
    std::vector<LayoutFault> Faults(LayoutAuditOptions options = {}) { return AuditLayout(options); }

    RectTransform* view = nullptr;
};

TEST_F(LayoutAuditTest, NamesTheTextThatDoesNotFitAndTheOneOffScreen) {
    AddLabel("Title", {0, 600}, {1000, 220}, "CROWD BATTLE", 130);
    // Its box runs from 600 to 800 across, past the edge of the screen, while its short text fits
    // the box.
    AddLabel("Score", {700, 0}, {200, 80}, "1080");
    AddLabel("Fine", {0, 0}, {400, 80}, "PLAY");
    const auto faults = Faults();
    // The label "Fine" must not be reported.
    ASSERT_EQ(faults.size(), 2u);
    EXPECT_EQ(faults[0].kind, LayoutFault::Kind::TextDoesNotFit);
    EXPECT_EQ(faults[0].element, "Canvas/View/Title");
    EXPECT_NE(faults[0].Describe().find("lines cut off"), std::string::npos) << faults[0].Describe();
    EXPECT_EQ(faults[1].kind, LayoutFault::Kind::OffScreen);
    EXPECT_EQ(faults[1].element, "Canvas/View/Score");
}

TEST_F(LayoutAuditTest, AWidgetDrawnOverAnotherCoversItButItsOwnPartsAndBackdropsDoNot) {
    // A button: its face and label are one widget, drawn over each other by design.
    RectTransform* button = AddImage("Button", {0, 0}, {400, 120}, view->transform());
    AddLabel("Label", {}, {360, 100}, "PLAY", 40, button->transform());
    // Covers x from 0 to 300 and y from -30 to 70, so it overlaps the button's right half, which
    // ends at 200.
    AddImage("Panel", {150, 20}, {300, 100}, view->transform());
    auto faults = Faults();
    // The fault names the button as a whole; its covered label gets no fault of its own.
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_EQ(faults[0].kind, LayoutFault::Kind::Covered);
    EXPECT_EQ(faults[0].element, "Canvas/View/Button");
    EXPECT_EQ(faults[0].other, "Canvas/View/Panel");

    // Meant to lie over the rest.
    LayoutAuditOptions options;
    // Matched by the object's name, not by the full path that the faults report.
    options.mayCover = {"Panel"};
    EXPECT_TRUE(Faults(options).empty());

    // A whole-screen backdrop drawn later hides both: nothing there is read.
    RectTransform* backdrop = AddRect("Backdrop", canvasObject->transform(), {}, {});
    backdrop->set_anchorMin({0, 0});
    backdrop->set_anchorMax({1, 1});
    backdrop->gameObject()->AddComponent<Image>()->set_color({0, 0, 0, 0.8f});
    // Run with default options, so the panel is no longer excused: the backdrop silences the fault
    // although it is partly see-through.
    EXPECT_TRUE(Faults().empty());
}

TEST_F(LayoutAuditTest, TextTooSmallToReadOnTheScreen) {
    scaler->uiScaleMode = CanvasScaler::ScaleMode::ConstantPixelSize;
    scaler->scaleFactor = 0.25f;
    // The new scale has to reach the canvas before the audit measures anything.
    canvas->UpdateRootRect();
    // Size 20 at a scale of 0.25 is 5 pixels on the screen. The box is roomy, so the size is the
    // only fault.
    AddLabel("Damage", {0, 0}, {200, 60}, "12", 20);
    const auto faults = Faults();
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_EQ(faults[0].kind, LayoutFault::Kind::TextTooSmall);
}

}  // namespace
}  // namespace ui_test
