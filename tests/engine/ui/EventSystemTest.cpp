/*
 * Sends touches and mouse presses through the event system and checks which objects receive which
 * events, and in what order. The raycast test asks for the hits under a point directly; the others
 * queue input, step a frame and look at what the components recorded. A press, each move and a
 * release get a frame of their own, because the order of the resulting events is what is being
 * compared. Positions are given from the middle of the canvas and converted to screen points
 * first.
 */
#include "UiFixture.h"

#include "engine/core/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"

#include <vector>

namespace ui_test {
namespace {

// Writes a short word to its log for every pointer event it receives, so one comparison covers
// both which events came and their order. It handles clicks and drags alike, so a gesture on its
// object can end as either.
class Recorder : public Behaviour,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler,
                 public IPointerEnterHandler,
                 public IPointerExitHandler {
public:
    std::vector<std::string> log;
    void OnPointerDown(PointerEventData&) override { log.push_back("down"); }
    void OnPointerUp(PointerEventData&) override { log.push_back("up"); }
    void OnPointerClick(PointerEventData&) override { log.push_back("click"); }
    void OnBeginDrag(PointerEventData&) override { log.push_back("begin"); }
    void OnDrag(PointerEventData&) override { log.push_back("drag"); }
    void OnEndDrag(PointerEventData&) override { log.push_back("end"); }
    void OnPointerEnter(PointerEventData&) override { log.push_back("enter"); }
    void OnPointerExit(PointerEventData&) override { log.push_back("exit"); }
};

// Reduces hits to object names in hit order, which makes a whole raycast comparable in one line.
std::vector<std::string> Names(const std::vector<RaycastResult>& hits) {
    std::vector<std::string> names;
    for (auto& h : hits) names.push_back(h.gameObject->name);
    return names;
}

TEST_F(UiTest, RaycastAllOrdersHitsTopmostFirstWithColourAndInheritedAlpha) {
    RectTransform* back = AddImage("Back", {0, 0}, {400, 400});
    RectTransform* panel = AddImage("Panel", {0, 0}, {300, 300});
    // A child of the panel, so it is drawn over the panel and also inherits the alpha of the
    // panel's group.
    RectTransform* label = AddImage("Label", {0, 0}, {100, 100}, panel->transform());
    label->gameObject()->GetComponent<Image>()->set_color(Color(1, 0, 0, 0.5f));
    panel->gameObject()->AddComponent<CanvasGroup>()->set_alpha(0.4f);
    // Covers x from 475 to 525, away from the point tested, and must not appear among the hits.
    AddImage("Elsewhere", {500, 0}, {50, 50});

    // A second canvas sorted above the first.
    GameObject* top = GameObject::Create("Top");
    auto* topCanvas = top->AddComponent<Canvas>();
    topCanvas->sortingOrder = 5;
    top->AddComponent<GraphicRaycaster>();
    AddImage("Popup", {0, 0}, {50, 50}, top->transform());
    // No frame is stepped in this test, so the canvases are brought up to date by hand before the
    // raycast.
    Canvas::ForceUpdateCanvases();

    PointerEventData data(eventSystem);
    data.position = Screen({0, 0});
    std::vector<RaycastResult> hits;
    eventSystem->RaycastAll(data, hits);
    // The higher sorting order puts the second canvas first; within a canvas, whatever is drawn
    // later comes earlier in the list.
    ASSERT_EQ(Names(hits), (std::vector<std::string>{"Popup", "Label", "Panel", "Back"}));
    // The graphic's own alpha and the alpha from its groups are kept apart: 0.5 is not multiplied
    // by 0.4. Back has no group above it and gets 1.
    EXPECT_EQ(hits[1].color.a, 0.5f);
    EXPECT_NEAR(hits[1].inheritedAlpha, 0.4f, 1e-6f);
    EXPECT_EQ(hits[3].inheritedAlpha, 1.0f);

    // A group that does not block takes its subtree out; a clip rect clips its children.
    panel->gameObject()->GetComponent<CanvasGroup>()->blocksRaycasts = false;
    top->SetActive(false);
    back->gameObject()->AddComponent<RectMask2D>();
    // Reaches from 170 to 210 while its masked parent ends at 200, so the last 10 units are
    // clipped away.
    RectTransform* clipped = AddImage("Clipped", {190, 0}, {40, 40}, back->transform());
    // The list still holds the four earlier hits; the exact comparison below also shows that a
    // raycast replaces them.
    eventSystem->RaycastAll(data, hits);
    EXPECT_EQ(Names(hits), (std::vector<std::string>{"Back"}));
    // Inside the child's own rectangle but past the mask's edge, so neither the child nor its
    // parent is hit.
    data.position = Screen({205, 0});
    eventSystem->RaycastAll(data, hits);
    EXPECT_TRUE(hits.empty()) << clipped->name;
}

TEST_F(UiTest, TapClicksAndDragPastTheThresholdCancelsTheClick) {
    RectTransform* rt = AddImage("Target", {0, 0}, {400, 400});
    auto* rec = rt->gameObject()->AddComponent<Recorder>();
    const Vector2 p = Screen({0, 0});

    engine.TouchDown(0, p);
    engine.StepFrame();
    EXPECT_TRUE(eventSystem->IsPointerOverGameObject());
    engine.TouchMove(0, p + Vector2(5, 0));  // under the 10 pixel threshold
    engine.StepFrame();
    engine.TouchUp(0, p + Vector2(5, 0));
    engine.StepFrame();
    // The small move leaves no begin or drag in the log, and the click follows the release. A
    // lifted finger is over nothing, hence the exit at the end.
    EXPECT_EQ(rec->log, (std::vector<std::string>{"enter", "down", "up", "click", "exit"}));

    rec->log.clear();
    engine.TouchDown(0, p);
    engine.StepFrame();
    engine.TouchMove(0, p + Vector2(30, 0));
    engine.StepFrame();
    engine.TouchMove(0, p + Vector2(60, 0));
    engine.StepFrame();
    engine.TouchUp(0, p + Vector2(60, 0));
    engine.StepFrame();
    // The move of 30 passes the threshold and yields both begin and drag in one frame. The release
    // still reports up, then end, and no click.
    EXPECT_EQ(rec->log, (std::vector<std::string>{"enter", "down", "begin", "drag", "drag", "up", "end", "exit"}));
}

TEST_F(UiTest, ButtonInsideScrollViewClicksOnTapButNotWhenTheListIsDragged) {
    RectTransform* view = AddImage("View", {0, 0}, {400, 400});
    auto* scroll = view->gameObject()->AddComponent<ScrollRect>();
    // Three times the height of the view, which leaves 400 units to scroll each way from the
    // middle, more than the drag below uses.
    RectTransform* content = AddRect("Content", view->transform(), {0, 0}, {400, 1200});
    scroll->content = content;
    scroll->horizontal = false;
    RectTransform* buttonRect = AddImage("Button", {0, 0}, {200, 100}, content->transform());
    auto* button = buttonRect->gameObject()->AddComponent<Button>();
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    const Vector2 p = Screen({0, 0});

    engine.TouchDown(0, p);
    engine.StepFrame();
    engine.TouchUp(0, p);
    engine.StepFrame();
    EXPECT_EQ(clicks, 1);

    engine.TouchDown(0, p);
    engine.StepFrame();
    // Five steps of 20 pixels: the first one already passes the drag threshold, and the press
    // turns from a click on the button into a scroll of the list.
    for (int i = 1; i <= 5; ++i) {
        engine.TouchMove(0, p + Vector2(0, 20.0f * static_cast<float>(i)));
        engine.StepFrame();
    }
    engine.TouchUp(0, p + Vector2(0, 100));
    engine.StepFrame();
    EXPECT_EQ(clicks, 1);
    // The list must really have moved; an unchanged click count alone would also hold if the whole
    // gesture had been lost.
    EXPECT_GT(content->anchoredPosition().y, 50);

    // Not interactable (through a group): no click.
    buttonRect->gameObject()->AddComponent<CanvasGroup>()->interactable = false;
    engine.StepFrames(100);
    engine.TouchDown(0, p);
    engine.StepFrame();
    engine.TouchUp(0, p);
    engine.StepFrame();
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiTest, PressSelectsTheSelectableAndPressingElsewhereDeselects) {
    RectTransform* a = AddImage("A", {-200, 0}, {100, 100});
    a->gameObject()->AddComponent<Button>();
    // Has a graphic to press on but nothing selectable.
    AddImage("Plain", {200, 0}, {100, 100});
    engine.MouseMove(Screen({-200, 0}));
    engine.MouseButton(0, true);
    engine.StepFrame();
    // Checked while the button is still held: the press selects, not the release.
    EXPECT_EQ(eventSystem->currentSelectedGameObject(), a->gameObject());
    engine.MouseButton(0, false);
    engine.StepFrame();
    engine.MouseMove(Screen({200, 0}));
    engine.MouseButton(0, true);
    engine.StepFrame();
    EXPECT_EQ(eventSystem->currentSelectedGameObject(), nullptr);
    // Losing the selection does not clear the record of what was selected last.
    EXPECT_EQ(eventSystem->lastSelectedGameObject(), a->gameObject());
}

}  // namespace
}  // namespace ui_test
