/*
 * Checks how anchors, pivots, offsets and the canvas scale turn into screen positions, and how
 * changes flow back into the anchored position. The fixture starts at 1125 x 2436 with scale
 * factor 1; tests that change the resolution force a canvas update before reading anything. On
 * this overlay canvas world space is pixel space, so expected corners are canvas units times the
 * scale factor. Two parameterised suites cover scaling and anchoring, and the remaining tests use
 * the fixture directly.
 */
#include "UiFixture.h"

#include "engine/core/Lifetime.h"
#include "engine/ui/RectTransformUtility.h"

namespace ui_test {
namespace {

struct ScreenCase {
    int width, height;
    // 0 follows the width ratio, 1 the height ratio.
    float match;
    float expectedScale;
};

class CanvasScalerTable : public UiTest, public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(CanvasScalerTable, ScalesToTheReferenceAndCoversTheScreen) {
    const ScreenCase c = GetParam();
    Screen::SetResolution(c.width, c.height);
    // Screen size and match take effect on the scale factor through the forced update, so both are
    // set before it.
    scaler->matchWidthOrHeight = c.match;
    Canvas::ForceUpdateCanvases();
    EXPECT_NEAR(canvas->scaleFactor(), c.expectedScale, 1e-4f);
    RectTransform* root = canvas->rectTransform();
    // The root's rect is in canvas units: 1080 pixels at scale 0.96 are 1125 units, and the
    // product gives back the pixels.
    EXPECT_NEAR(root->rect().width * canvas->scaleFactor(), static_cast<float>(c.width), 0.01f);
    // The root covers the screen in world (pixel) space.
    const auto corners = root->GetWorldCorners();
    EXPECT_NEAR(corners[0].x, 0, 0.01f);
    EXPECT_NEAR(corners[0].y, 0, 0.01f);
    EXPECT_NEAR(corners[2].x, static_cast<float>(c.width), 0.01f);
    EXPECT_NEAR(corners[2].y, static_cast<float>(c.height), 0.01f);
}

// 1080 x 1920 against 1125 x 2436: width ratio 0.96, height ratio 0.78818; the blend is
// logarithmic, so match 0.5 gives their geometric mean.
INSTANTIATE_TEST_SUITE_P(Screens, CanvasScalerTable,
                         ::testing::Values(ScreenCase{1125, 2436, 0.0f, 1.0f}, ScreenCase{2250, 4872, 0.5f, 2.0f},
                                           ScreenCase{1080, 1920, 0.0f, 0.96f}, ScreenCase{1080, 1920, 1.0f, 0.788177f},
                                           ScreenCase{1080, 1920, 0.5f, 0.869846f}));

struct AnchorCase {
    Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    Rect expectedScreenRect;  // at scale factor 1 on the 1125 x 2436 screen
};

class AnchorTable : public UiTest, public ::testing::WithParamInterface<AnchorCase> {};

TEST_P(AnchorTable, PlacesTheRectangleOnScreenAtEveryScale) {
    const AnchorCase c = GetParam();
    RectTransform* rt = AddRect("R", canvasObject->transform(), c.anchoredPosition, c.sizeDelta);
    // Anchors and pivot change after position and size were given. Those two values must stay as
    // they are while the rectangle itself moves, since the expected rectangles combine them with
    // the new anchors.
    rt->set_anchorMin(c.anchorMin);
    rt->set_anchorMax(c.anchorMax);
    rt->set_pivot(c.pivot);
    for (float scale : {1.0f, 2.0f, 3.0f}) {
        // Both sides grow by the same factor, so the scale factor equals it whatever the match
        // setting is.
        Screen::SetResolution(static_cast<int>(1125 * scale), static_cast<int>(2436 * scale));
        Canvas::ForceUpdateCanvases();
        ASSERT_NEAR(canvas->scaleFactor(), scale, 1e-4f);
        const auto corners = rt->GetWorldCorners();
        EXPECT_NEAR(corners[0].x, c.expectedScreenRect.xMin() * scale, 0.01f) << scale;
        EXPECT_NEAR(corners[0].y, c.expectedScreenRect.yMin() * scale, 0.01f) << scale;
        EXPECT_NEAR(corners[2].x, c.expectedScreenRect.xMax() * scale, 0.01f) << scale;
        EXPECT_NEAR(corners[2].y, c.expectedScreenRect.yMax() * scale, 0.01f) << scale;
        // The anchored position is in canvas units and must not drift as the resolution changes.
        EXPECT_EQ(rt->anchoredPosition(), c.anchoredPosition);
    }
}

// Expected rectangles come from the anchor point, plus the anchored position, minus the pivot's
// share of the size. Centred: 1125 / 2 - 50 = 512.5 and 2436 / 2 - 25 = 1193. Upper right: 1125 -
// 10 - 100 = 1015 and 2436 - 20 - 50 = 2366. Between split anchors the size delta is added to the
// anchored span, so -10 gives 1115 x 2426.
INSTANTIATE_TEST_SUITE_P(
    Anchors, AnchorTable,
    ::testing::Values(
        // Centred, centre pivot.
        AnchorCase{{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, Rect(512.5f, 1193, 100, 50)},
        // Lower-left anchor, lower-left pivot, offset.
        AnchorCase{{0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50}, Rect(10, 20, 100, 50)},
        // Upper-right anchor, upper-right pivot, inset.
        AnchorCase{{1, 1}, {1, 1}, {1, 1}, {-10, -20}, {100, 50}, Rect(1015, 2366, 100, 50)},
        // Stretched with margins of 5 (size delta -10).
        AnchorCase{{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-10, -10}, Rect(5, 5, 1115, 2426)},
        // Stretched horizontally along the top, 200 high.
        AnchorCase{{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 200}, Rect(0, 2236, 1125, 200)}));

TEST_F(UiTest, OffsetsAndEdgeInsetsAgreeWithSizeAndPosition) {
    RectTransform* rt = AddRect("R", canvasObject->transform(), {0, 0}, {100, 100});
    rt->set_anchorMin({0, 0});
    rt->set_anchorMax({1, 1});
    // Offsets are measured from the anchor corners, so with full stretch a positive minimum and a
    // negative maximum both shrink the rectangle: 10 + 30 off the width, 20 + 40 off the height.
    rt->set_offsetMin({10, 20});
    rt->set_offsetMax({-30, -40});
    EXPECT_EQ(rt->rect().size(), Vector2(1125 - 40, 2436 - 60));
    EXPECT_EQ(rt->offsetMin(), Vector2(10, 20));
    EXPECT_EQ(rt->offsetMax(), Vector2(-30, -40));

    // Pinning to the top edge replaces the vertical stretch: both y anchors become 1, and the top
    // edge lies 15 below the parent's.
    rt->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, 15, 80);
    EXPECT_EQ(rt->anchorMin().y, 1.0f);
    EXPECT_EQ(rt->anchorMax().y, 1.0f);
    EXPECT_NEAR(rt->GetWorldCorners()[1].y, 2436 - 15, 0.01f);
    EXPECT_NEAR(rt->rect().height, 80, 0.01f);

    // Size here means the final width, not the size delta, which under horizontally stretched
    // anchors would have to be negative to reach 300.
    rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 300);
    EXPECT_NEAR(rt->rect().width, 300, 0.01f);
}

TEST_F(UiTest, ParentResizeMovesChildrenAndTransformMovesAreAdopted) {
    RectTransform* parent = AddRect("P", canvasObject->transform(), {0, 0}, {200, 200});
    RectTransform* child = AddRect("C", parent->transform(), {0, 0}, {10, 10});
    child->set_anchorMin({1, 1});
    child->set_anchorMax({1, 1});
    // The child hangs on the parent's upper right corner, half the parent's width from the screen
    // centre. Widening the parent to 400 moves that corner from 100 to 200, and the child's
    // position must show it with no canvas update between.
    EXPECT_NEAR(child->transform()->position().x, 1125 / 2.0f + 100, 0.01f);
    parent->set_sizeDelta({400, 200});
    EXPECT_NEAR(child->transform()->position().x, 1125 / 2.0f + 200, 0.01f);

    // A move of the Transform (as a position tween does) becomes the anchored position.
    child->transform()->set_position({100, 200, 0});
    const Vector2 anchored = child->anchoredPosition();
    // Setting a size afterwards must not put the child back where it was before the move. The
    // adopted x is 100 - 762.5 = -662.5, measured from the parent's right edge.
    child->set_sizeDelta({20, 20});
    EXPECT_EQ(child->anchoredPosition(), anchored);
    EXPECT_NEAR(child->transform()->position().x, 100, 0.01f);
    EXPECT_NEAR(child->transform()->position().y, 200, 0.01f);
}

TEST_F(UiTest, ScreenPointConversionsRoundTrip) {
    Screen::SetResolution(2250, 4872);
    Canvas::ForceUpdateCanvases();
    RectTransform* rt = AddRect("R", canvasObject->transform(), {100, -50}, {200, 100});
    const Vector2 centre = RectTransformUtility::WorldToScreenPoint(nullptr, rt->transform()->position());
    // At scale 2 the offset (100, -50) counts double in pixels from the screen centre (1125,
    // 2436).
    EXPECT_EQ(centre, Vector2(1125 + 200, 2436 - 100));
    Vector2 local;
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(*rt, centre + Vector2(20, 10), nullptr, local));
    EXPECT_EQ(local, Vector2(10, 5));  // canvas units: half the pixels at scale 2
    // 200 x 100 units are 400 x 200 pixels, so the edges lie 200 and 100 pixels from the centre.
    // One point falls just inside, the other just outside.
    EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(*rt, centre + Vector2(199, 99)));
    EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(*rt, centre + Vector2(201, 0)));

    RectTransform* other = AddRect("O", canvasObject->transform(), {0, 0}, {50, 50});
    // The returned value is in the other rectangle's own anchored terms, so assigning it must
    // bring both to the same world position.
    other->set_anchoredPosition(RectTransformUtility::AnchoredPositionAt(*other, rt->transform()->position()));
    EXPECT_EQ(Vector2(other->transform()->position().x, other->transform()->position().y),
              Vector2(rt->transform()->position().x, rt->transform()->position().y));
}

TEST_F(UiTest, InstantiatedUnderAnotherParentKeepsItsAnchoredPosition) {
    RectTransform* a = AddRect("A", canvasObject->transform(), {0, 0}, {200, 200});
    RectTransform* b = AddRect("B", canvasObject->transform(), {0, 0}, {600, 600});
    RectTransform* item = AddRect("Item", a->transform(), {5, 7}, {10, 10});
    item->set_anchorMin({0, 0});
    item->set_anchorMax({0, 0});
    // The item is anchored to its parent's lower left corner, so the same (5, 7) means a different
    // world position under b, whose left edge is 300 left of the screen centre.
    GameObject* copy = Instantiate(item->gameObject(), b->transform());
    auto* copyRect = copy->GetComponent<RectTransform>();
    EXPECT_EQ(copyRect->anchoredPosition(), Vector2(5, 7));
    // Places the copy against its new parent before the world position is read.
    copyRect->ForceUpdateRectTransforms();
    EXPECT_NEAR(copy->transform()->position().x, 1125 / 2.0f - 300 + 5, 0.01f);
}

}  // namespace
}  // namespace ui_test
