/*
 * Checks how a scroller moves under a finger, behaves at its edges, and settles on an item after a
 * fling or an index request. The fixture writes the shared touch variables and raises the touch
 * events itself, in place of real input. The scroller reads them as frames are stepped, and the
 * tests then compare the content's anchored x. A drag leaves the finger down, so a test that wants
 * a release has to write it separately.
 */
#include "../UITestWorld.h"

#include "ui/UICanvas.h"
#include "ui/widgets/ScrollBehavior.h"

#include "engine/ui/CanvasGroup.h"

#include <gtest/gtest.h>

namespace game::testing {
namespace {

// A 600 x 300 viewport in the middle of the screen holding five 200-wide items side by side:
// item i rests at the content's anchored x = -200 i.
class ScrollBehaviorTest : public UITestWorld {
protected:
    ScrollBehaviorTest() { canvasObject->AddComponent<UICanvas>(); }

    ScrollBehavior* Scroller(ScrollBehavior::ScrollType type, ScrollBehavior::EdgeType edge) {
        engine::RectTransform* viewport = AddRect("Viewport", canvasObject->transform(), {}, {600, 300});
        content = AddRect("Content", viewport->transform(), {}, {200, 200});
        // Kept inactive until the items exist and the type, edge and listener are set.
        content->gameObject()->SetActive(false);
        content->gameObject()->AddComponent<engine::CanvasGroup>();
        for (int i = 0; i < 5; ++i) AddRect("Item " + std::to_string(i), content->transform(), {200.0f * i, 0}, {200, 200});
        auto* scroller = content->gameObject()->AddComponent<ScrollBehavior>();
        scroller->scrollType = type;
        scroller->edgeType = edge;
        // Subscribed before the first activation, so events from start-up and earlier moves are
        // recorded too. Tests that count events clear the list first.
        scroller->OnItemIndexChange.Subscribe([this](int index) { indexEvents.push_back(index); });
        content->gameObject()->SetActive(true);
        engine.StepFrames(6);  // past the delayed refresh
        return scroller;
    }

    // The touch reader's writes for a finger that began at the viewport's centre.
    void Finger(bool down, engine::Vector2 frameDelta) {
        // Both edges are worked out from the old touch state and so must be read before it is
        // overwritten. Repeating the same state raises no event.
        const bool began = down && !data->touchDown->value();
        const bool ended = !down && data->touchDown->value();
        data->touchDown->set_value(down);
        if (began) {
            data->touchInitialPositionScreen->set_value({562.5f, 1218});
            data->touchPositionScreen->set_value({562.5f, 1218});
            data->onTouchBegan->Dispatch();
        }
        // The delta is added after the began event, so listeners to that event see the starting
        // point. The ended event comes last, when the final values are in place.
        data->touchPositionScreen->set_value(data->touchPositionScreen->value() + frameDelta);
        data->touchDeltaPositionScreen->set_value(frameDelta);
        // The same movement as a share of the 1125-wide screen: 45 pixels become 0.04.
        data->touchDeltaPosition->set_value(frameDelta / 1125.0f);
        if (ended) data->onTouchEnded->Dispatch();
    }
    void Drag(engine::Vector2 perFrame, int frames) {
        for (int i = 0; i < frames; ++i) {
            Finger(true, perFrame);
            engine.StepFrame();
        }
    }
    float X() const { return content->anchoredPosition().x; }

    engine::RectTransform* content = nullptr;
    std::vector<int> indexEvents;
};

TEST_F(ScrollBehaviorTest, AnElasticEdgeFollowsTheFingerThenReturnsAFifthPerFrame) {
    ScrollBehavior* scroller = Scroller(ScrollBehavior::ScrollType::Free, ScrollBehavior::EdgeType::Elastic);
    // Five items spaced 200 apart rest between x = 0 and x = -800, the last one at index 4.
    EXPECT_EQ(scroller->horizontalLimits(), engine::Vector2(0, -800));
    Drag({50, 0}, 4);
    // Each frame's 50 moves the content by 47.5, so four frames give 190.
    EXPECT_NEAR(X(), 4 * 50 * 0.95f, 1e-3f);  // past the end, no resistance while held
    Finger(false, {});
    std::vector<float> distances;
    for (int i = 0; i < 40; ++i) {
        engine.StepFrame();
        distances.push_back(X());
    }
    EXPECT_NEAR(distances[1] / distances[0], 0.8f, 1e-3f);
    // Shrinking by a fifth for 40 frames would still leave about 0.025 of the 190, so an exact 0
    // shows that the last bit is snapped to the limit.
    EXPECT_EQ(X(), 0);  // exactly on the limit
}

TEST_F(ScrollBehaviorTest, AClampedEdgeNeverLetsGo) {
    Scroller(ScrollBehavior::ScrollType::Free, ScrollBehavior::EdgeType::Clamp);
    // These 400 units push past the first item, and the 2000 the other way go far past the last.
    // Both must stop exactly at a limit.
    Drag({80, 0}, 5);
    EXPECT_EQ(X(), 0);
    Drag({-400, 0}, 5);
    EXPECT_EQ(X(), -800);
}

TEST_F(ScrollBehaviorTest, AFlungSnapScrollerCoastsThenLandsOnTheNearestItem) {
    ScrollBehavior* scroller = Scroller(ScrollBehavior::ScrollType::Snap, ScrollBehavior::EdgeType::Elastic);
    auto* group = content->GetComponent<engine::CanvasGroup>();
    Drag({-60, 0}, 3);
    EXPECT_FALSE(group->interactable);  // a fast fling presses no item
    Finger(false, {});
    engine.StepFrame();
    EXPECT_TRUE(group->interactable);
    engine.StepFrames(120);
    EXPECT_FALSE(scroller->isSnapping());
    const auto& rests = scroller->itemsPositions();
    // Compared exactly, not within a tolerance: the glide has to end on a rest position, and
    // itemIndex has to name that same one.
    EXPECT_NE(std::find(rests.begin(), rests.end(), content->anchoredPosition()), rests.end()) << X();
    EXPECT_EQ(content->anchoredPosition(), rests[static_cast<size_t>(scroller->itemIndex)]);
}

TEST_F(ScrollBehaviorTest, GoToIndexClampsAndGlides) {
    ScrollBehavior* snap = Scroller(ScrollBehavior::ScrollType::Snap, ScrollBehavior::EdgeType::Elastic);
    snap->GoToIndex(3);
    engine.StepFrames(60);
    EXPECT_EQ(X(), -600);
    // Drops the events of the move to item 3, so those found below belong to the return.
    indexEvents.clear();
    // An index below the range is clamped to 0, so the content glides from -600 back to the start.
    snap->GoToIndex(-3);
    engine.StepFrames(60);
    EXPECT_EQ(X(), 0);
    EXPECT_EQ(snap->itemIndex, 0);
    EXPECT_FALSE(indexEvents.empty());
    indexEvents.clear();
    snap->GoToIndex(-3);  // already there: no event
    EXPECT_TRUE(indexEvents.empty());
}

TEST_F(ScrollBehaviorTest, AFreeScrollerOnlyTakesTheIndex) {
    ScrollBehavior* scroller = Scroller(ScrollBehavior::ScrollType::Free, ScrollBehavior::EdgeType::Elastic);
    scroller->GoToIndex(2);
    // Enough frames for a glide to show, yet the content of a free scroller must stay where it is.
    engine.StepFrames(30);
    EXPECT_EQ(X(), 0);
}

}  // namespace
}  // namespace game::testing
