/*
 * Builds a ranking inside a scroll view and checks how its rows glide, pin and fade in. The rows
 * stay in a layout group that is made invisible and supplies the target positions; for each row
 * the list keeps a holder, and the holders are what is seen and scrolled. Tests reorder a laid-out
 * row or move the scroll content, step the engine and read the holder or its child. The fixture
 * runs Init and two frames first, so the tests begin with the holders in place.
 */
#include "../UITestWorld.h"

#include "ui/widgets/UIScrollList.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"

#include <gtest/gtest.h>

namespace game::testing {
namespace {

// A ranking of 15 rows, 100 high, in a 1000 x 600 scroll view; row 5 is the player's.
class UIScrollListTest : public UITestWorld {
protected:
    UIScrollListTest() {
        engine::RectTransform* view = AddRect("Scroll View", canvasObject->transform(), {}, {1000, 600});
        view->gameObject()->SetActive(false);
        scroll = view->gameObject()->AddComponent<engine::ScrollRect>();
        scroll->horizontal = false;
        content = AddRect("Content", view->transform(), {}, {1000, 1500});
        content->set_anchorMin({0, 1});
        content->set_anchorMax({1, 1});
        content->set_pivot({0.5f, 1});
        content->gameObject()->AddComponent<engine::CanvasGroup>();
        auto* layout = content->gameObject()->AddComponent<engine::VerticalLayoutGroup>();
        layout->set_childForceExpandHeight(false);
        layout->set_childControlHeight(true);
        content->gameObject()->AddComponent<engine::ContentSizeFitter>()->set_verticalFit(
            engine::ContentSizeFitter::FitMode::PreferredSize);
        for (int i = 0; i < 15; ++i) {
            engine::RectTransform* row = AddRect("Row " + std::to_string(i), content->transform(), {}, {1000, 100});
            row->gameObject()->AddComponent<engine::LayoutElement>()->set_preferredHeight(100);
            auto* element = row->gameObject()->AddComponent<UIScrollElement>();
            element->rectTransform = engine::Ref<engine::RectTransform>(row);
            element->isFocused = i == 5;
            auto* label = AddRect("Rank", row->transform(), {}, {100, 100})->gameObject()->AddComponent<engine::Text>();
            label->set_text(std::to_string(i + 1));
            element->rank = engine::Ref<engine::Text>(label);
        }
        scroll->content = engine::Ref<engine::RectTransform>(content);
        // The anchors sit 50 inside the view's edges at y 300 and -300, where a 100 high row lies
        // flush with the edge.
        top = AddRect("Top", view->transform(), {0, 250}, {10, 10});
        bottom = AddRect("Bottom", view->transform(), {0, -250}, {10, 10});
        list = view->gameObject()->AddComponent<UIScrollList>();
        list->scrollRect = engine::Ref<engine::ScrollRect>(scroll);
        list->content = engine::Ref<engine::RectTransform>(content);
        list->topAnchor = engine::Ref<engine::RectTransform>(top);
        list->bottomAnchor = engine::Ref<engine::RectTransform>(bottom);
        // Subscribed before Init runs, or the count would miss it.
        list->OnInit.Subscribe([this] { ++inits; });
        view->gameObject()->SetActive(true);
        list->StartRoutine(list->Init());
        engine.StepFrames(2);
    }

    // Finds the holder that belongs to a laid-out row, or null if there is none. The index is the
    // row's present place among its siblings, so fetch the holder before reordering: afterwards
    // the same number means another row.
    engine::Transform* Holder(int laidOutRow) {
        UIScrollElement* row = content->transform()->GetChild(laidOutRow)->GetComponent<UIScrollElement>();
        for (auto& [holder, element] : list->replicate)
            if (element.Get() == row) return holder->transform();
        return nullptr;
    }

    engine::ScrollRect* scroll = nullptr;
    engine::RectTransform* content = nullptr;
    engine::RectTransform* top = nullptr;
    engine::RectTransform* bottom = nullptr;
    UIScrollList* list = nullptr;
    int inits = 0;
};

TEST_F(UIScrollListTest, AReorderedRowGlidesToItsNewPlaceNoFasterThanTheCap) {
    ASSERT_EQ(inits, 1);
    ASSERT_EQ(list->replicate.size(), 15u);
    EXPECT_EQ(scroll->content.Get(), Holder(0)->parent()->GetComponent<engine::RectTransform>());
    EXPECT_FLOAT_EQ(content->GetComponent<engine::CanvasGroup>()->alpha(), 0);

    engine::Transform* holder = Holder(12);
    engine::Transform* row = content->transform()->GetChild(12);
    const float before = row->localPosition().y;
    row->SetSiblingIndex(3);
    // The layout group needs a frame to move the row; only then is its position the goal, nine
    // rows of 100 or about 900 higher.
    engine.StepFrame();
    const float goal = row->localPosition().y;
    ASSERT_GT(goal, before);
    float previous = holder->localPosition().y;
    std::vector<float> steps;
    // At no more than 40 a frame, 900 takes at least 23 frames; 400 leaves room for the slow
    // approach at the end.
    for (int i = 0; i < 400; ++i) {
        engine.StepFrame();
        steps.push_back(holder->localPosition().y - previous);
        previous = holder->localPosition().y;
    }
    for (float step : steps) EXPECT_LE(step, 40.0001f);
    EXPECT_GT(steps.front(), 0);                  // upward
    EXPECT_LT(steps.back(), steps.front());       // slowing as it arrives
    EXPECT_NEAR(holder->localPosition().y, goal, 1);
}

TEST_F(UIScrollListTest, TheFocusedRowStaysPinnedWhileTheListScrolls) {
    engine::Transform* holder = Holder(5);
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(holder->GetSiblingIndex(), holder->parent()->childCount() - 1);  // drawn above the others
    engine::Transform* row = holder->GetChild(0);
    // Scrolled so that the player's row would leave above the top anchor.
    scroll->content->set_anchoredPosition({0, 900});
    engine.StepFrame();
    // Row 5 lies 500 to 600 below the content's top, so a scroll of 900 would put it 300 above the
    // view. The holder travels with the content, and its child is shifted to stay at the anchor.
    EXPECT_NEAR(row->position().y, top->transform()->position().y, 1);
    scroll->content->set_anchoredPosition({0, 0});
    engine.StepFrame();
    // Unscrolled, the row's centre is 550 below the view's top, at y -250, right on the bottom
    // anchor, so no shift remains.
    EXPECT_EQ(row->localPosition(), engine::Vector3::zero());
}

TEST_F(UIScrollListTest, TheListFadesInASecondAfterBeingEnabled) {
    auto* group = list->gameObject()->AddComponent<engine::CanvasGroup>();
    list->gameObject()->SetActive(false);
    list->gameObject()->SetActive(true);
    EXPECT_FLOAT_EQ(group->alpha(), 0);
    // The fade waits about a second before it begins: still 0 at 0.98 s, complete by 1.28 s.
    engine.StepSeconds(0.98f);
    EXPECT_FLOAT_EQ(group->alpha(), 0);
    engine.StepSeconds(0.3f);
    EXPECT_FLOAT_EQ(group->alpha(), 1);
}

}  // namespace
}  // namespace game::testing
