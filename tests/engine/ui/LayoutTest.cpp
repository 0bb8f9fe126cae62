/*
 * Builds small rows, columns and grids under a canvas and checks where the layout groups and size
 * fitters put the children. Each test sets properties first, then runs layout either by stepping
 * the engine a frame or by forcing an immediate rebuild, and only then reads world corners. The
 * canvas stays at scale factor 1 here, so world distances equal canvas units and can be compared
 * with the configured sizes.
 */
#include "UiFixture.h"

#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace ui_test {
namespace {

class LayoutTest : public UiTest {
protected:
    // One preferred value serves both axes, so a child suits rows and columns alike. With the
    // default flexible of -1 a child takes no share of the surplus, as A shows in the row test.
    RectTransform* Child(RectTransform* parent, const std::string& name, float preferred, float flexible = -1) {
        RectTransform* rt = AddRect(name, parent->transform(), {0, 0}, {10, 10});
        auto* e = rt->gameObject()->AddComponent<LayoutElement>();
        e->set_preferredWidth(preferred);
        e->set_preferredHeight(preferred);
        e->set_flexibleWidth(flexible);
        return rt;
    }
    // Left edge and width in the group's space, measured from its left edge.
    static std::pair<float, float> Span(RectTransform* group, RectTransform* child) {
        // Corner 0 is the lower left and corner 2 the upper right, so x alone gives edge and
        // width. The group must have been laid out before the call.
        const float left = group->GetWorldCorners()[0].x;
        const auto c = child->GetWorldCorners();
        return {c[0].x - left, c[2].x - c[0].x};
    }
};

TEST_F(LayoutTest, HorizontalGroupSharesSurplusByFlexibilityAfterPaddingAndSpacing) {
    RectTransform* group = AddRect("Row", canvasObject->transform(), {0, 0}, {500, 100});
    auto* h = group->gameObject()->AddComponent<HorizontalLayoutGroup>();
    h->set_padding({10, 20, 5, 5});
    h->set_spacing(15);
    // With force expand off, only flexible widths share the surplus, so a keeps its preferred 100.
    h->set_childForceExpandWidth(false);
    RectTransform* a = Child(group, "A", 100);
    RectTransform* b = Child(group, "B", 50, 1);
    RectTransform* c = Child(group, "C", 50, 3);
    engine.StepFrame();
    // 500 - 30 padding - 30 spacing - 200 preferred = 240 surplus: b gets 60, c 180.
    EXPECT_EQ(Span(group, a), std::make_pair(10.0f, 100.0f));
    // a ends at 110, and 15 of spacing puts b at 125. b is 50 + 60 = 110 wide and ends at 235, so
    // c starts at 250 and ends at 480, which leaves the right padding of 20.
    EXPECT_EQ(Span(group, b), std::make_pair(125.0f, 110.0f));
    EXPECT_EQ(Span(group, c), std::make_pair(250.0f, 230.0f));
    // Height: the inner height less padding, children stretched (force expand on height).
    EXPECT_NEAR(a->rect().height, 90, 0.01f);

    // A new child is picked up at the next layout stage without being marked.
    Child(group, "D", 40);
    engine.StepFrame();
    // D takes 40 plus one more spacing of 15, so the surplus falls by 55 to 185. c holds 3 of the
    // 4 flexible parts and loses three quarters of that.
    EXPECT_NEAR(Span(group, c).second, 230 - 55 * 0.75f, 0.01f);
}

TEST_F(LayoutTest, VerticalGroupWithoutSizeControlAlignsFixedChildren) {
    RectTransform* group = AddRect("Column", canvasObject->transform(), {0, 0}, {300, 400});
    auto* v = group->gameObject()->AddComponent<VerticalLayoutGroup>();
    // Without size control the group only positions its children, so their own sizes must survive
    // the rebuild.
    v->set_childControlWidth(false);
    v->set_childControlHeight(false);
    v->set_childForceExpandHeight(false);
    v->set_childForceExpandWidth(false);
    v->set_childAlignment(TextAnchor::MiddleCenter);
    v->set_spacing(10);
    RectTransform* a = AddRect("A", group->transform(), {0, 0}, {100, 50});
    RectTransform* b = AddRect("B", group->transform(), {0, 0}, {200, 70});
    RectTransform* hidden = AddRect("Hidden", group->transform(), {0, 0}, {50, 500});
    // An inactive child takes neither room nor spacing. Its height of 500 would overflow the
    // column and upset every offset below if it were counted.
    hidden->gameObject()->SetActive(false);
    LayoutRebuilder::ForceRebuildLayoutImmediate(group);
    // Total 130 in 400: 135 above. a centred across 300.
    const auto top = group->GetWorldCorners()[1].y;
    EXPECT_NEAR(top - a->GetWorldCorners()[1].y, 135, 0.01f);
    // b lies below a and one spacing: 135 + 50 + 10 = 195.
    EXPECT_NEAR(top - b->GetWorldCorners()[1].y, 195, 0.01f);
    EXPECT_EQ(Span(group, a), std::make_pair(100.0f, 100.0f));
    EXPECT_EQ(b->sizeDelta(), Vector2(200, 70));
}

TEST_F(LayoutTest, GridFillsRowsFromTheStartCorner) {
    RectTransform* group = AddRect("Grid", canvasObject->transform(), {0, 0}, {350, 400});
    auto* grid = group->gameObject()->AddComponent<GridLayoutGroup>();
    grid->set_cellSize({100, 50});
    grid->set_spacing({10, 5});
    grid->set_startCorner(GridLayoutGroup::Corner::UpperRight);
    std::vector<RectTransform*> cells;
    // The cells start at 1 x 1, so a final 100 x 50 can only come from the grid's cell size.
    for (int i = 0; i < 4; ++i) cells.push_back(AddRect("Cell", group->transform(), {0, 0}, {1, 1}));
    LayoutRebuilder::ForceRebuildLayoutImmediate(group);
    // Three columns fit in 350; from the right: 0 at column 2, 1 at column 1, 3 on row 2 column 2.
    const auto top = group->GetWorldCorners()[1].y;
    // Three columns need 3 * 100 + 2 * 10 = 320, while a fourth would need 430. Columns start at
    // 0, 110 and 220, and the unused 30 stays on the right even though filling begins there.
    EXPECT_EQ(Span(group, cells[0]).first, 220.0f);
    EXPECT_EQ(Span(group, cells[1]).first, 110.0f);
    EXPECT_EQ(Span(group, cells[3]).first, 220.0f);
    EXPECT_NEAR(top - cells[3]->GetWorldCorners()[1].y, 55, 0.01f);
    EXPECT_EQ(cells[2]->rect().size(), Vector2(100, 50));
}

TEST_F(LayoutTest, SizeFitterFollowsTextAndGroupContent) {
    RectTransform* label = AddRect("Label", canvasObject->transform(), {0, 0}, {10, 10});
    auto* text = label->gameObject()->AddComponent<Text>();
    text->set_fontSize(40);
    text->set_text("Hello");
    auto* fitter = label->gameObject()->AddComponent<ContentSizeFitter>();
    fitter->set_horizontalFit(ContentSizeFitter::FitMode::PreferredSize);
    engine.StepFrame();
    const float width = label->rect().width;
    EXPECT_NEAR(width, text->preferredWidth(), 0.01f);
    // The lower bound keeps the comparison above from passing on an empty measurement or on the
    // initial width of 10.
    EXPECT_GT(width, 80);
    text->set_text("Hello Hello");
    engine.StepFrame();
    // Two words and the space between them must exceed twice the single word.
    EXPECT_GT(label->rect().width, width * 2);

    // A column fitted to its children's preferred heights.
    RectTransform* column = AddRect("Column", canvasObject->transform(), {0, 0}, {200, 10});
    column->gameObject()->AddComponent<VerticalLayoutGroup>()->set_spacing(4);
    column->gameObject()->AddComponent<ContentSizeFitter>()->set_verticalFit(ContentSizeFitter::FitMode::PreferredSize);
    Child(column, "A", 30);
    RectTransform* b = Child(column, "B", 50);
    engine.StepFrame();
    // 30 + 50 and one spacing of 4.
    EXPECT_NEAR(column->rect().height, 84, 0.01f);
    // An ignored child drops out together with its spacing, so the height is 30 and not 34.
    b->gameObject()->GetComponent<LayoutElement>()->set_ignoreLayout(true);
    engine.StepFrame();
    EXPECT_NEAR(column->rect().height, 30, 0.01f);
}

}  // namespace
}  // namespace ui_test
