/*
 * Plays the tutorial match with simulated touches and checks what the player sees: the hint of
 * each step, and the joystick under the finger. SetUp starts the game afresh for each test. The
 * hint test follows the steps in order, the first ending by time and the second by walking, while
 * the helpers judge whether a hint is active, opaque, correctly worded and on screen. The joystick
 * test reads positions in screen pixels and compares them with the finger's.
 */
#include "../RunningGameTestWorld.h"

#include "content/battle/TutorialContent.h"

#include "characters/tutorial/TutorialManager.h"
#include "core/GameData.h"
#include "core/TouchManager.h"
#include "ui/hud/UIUpgrades.h"
#include "ui/views/UIView.h"
#include "ui/widgets/UIPointer.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <string>

namespace content::testing {
namespace {

using engine::Vector2;

// Inactive objects are searched too, so a test can find a hint and then check that it is off. The
// first match wins, and null means that no UI object has the name.
engine::GameObject* Find(const std::string& name) {
    for (engine::RectTransform* rect : engine::FindObjectsOfType<engine::RectTransform>(true))
        if (rect->gameObject()->name == name) return rect->gameObject();
    return nullptr;
}

// Fully inside the screen, whose pixels are the canvas's world units.
bool OnScreen(const engine::RectTransform& rect) {
    // A corner exactly on the edge still counts as inside.
    for (const engine::Vector3& corner : rect.GetWorldCorners())
        if (corner.x < 0 || corner.y < 0 || corner.x > static_cast<float>(engine::Screen::width()) ||
            corner.y > static_cast<float>(engine::Screen::height()))
            return false;
    return true;
}

// Multiplies the alpha of every canvas group from the object up to its root, so a faded parent
// fades the child: 0.5 inside 0.8 gives 0.4. Objects without a group change nothing.
float Alpha(const engine::GameObject* object) {
    float alpha = 1;
    for (const engine::Transform* t = object->transform(); t; t = t->parent())
        if (const auto* group = t->GetComponent<engine::CanvasGroup>()) alpha *= group->alpha();
    return alpha;
}

class TutorialPlayTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(game.Start()) << "the tutorial match starts at once"; }

    // A hint a player can read: its view shown, the banner and its text on, opaque and on screen.
    ::testing::AssertionResult Readable(const std::string& banner, const std::string& text) {
        // The checks run from the broadest cause to the narrowest, so the message names the first
        // thing that hides the hint. The null checks come before the lines that read through the
        // pointers.
        engine::GameObject* hint = Find(banner);
        if (!hint) return ::testing::AssertionFailure() << banner << " is missing";
        if (!game::UIView::IsVisible("Tutorial")) return ::testing::AssertionFailure() << "the view is hidden";
        if (!hint->activeInHierarchy()) return ::testing::AssertionFailure() << banner << " is off";
        // Slightly under 1, so that rounding in an animation or in the product doesn't fail a hint
        // that looks opaque.
        if (Alpha(hint) < 0.99f) return ::testing::AssertionFailure() << banner << " is faded: " << Alpha(hint);
        auto* label = hint->GetComponentInChildren<engine::Text>();
        if (!label || !label->isActiveAndEnabled() || label->text() != text)
            return ::testing::AssertionFailure() << banner << " does not say \"" << text << "\"";
        if (!OnScreen(*hint->GetComponent<engine::RectTransform>()) ||
            !OnScreen(*label->GetComponent<engine::RectTransform>()))
            return ::testing::AssertionFailure() << banner << " is off the screen";
        return ::testing::AssertionSuccess();
    }

    RunningGame game;
};

TEST_F(TutorialPlayTest, EachStepShowsItsHintFromItsStartUntilItIsDoneOverTheMatchOverlay) {
    ASSERT_TRUE(game.engine.StepUntil([] { return game::UIView::IsVisible("Tutorial"); }, 60));
    // The steps begin once the player's captain stands.
    ASSERT_TRUE(game.engine.StepUntil([] { return game::TutorialManager::CurrentStep != nullptr; }, 300));
    game.engine.StepSeconds(0.5f);  // the view's show animation
    EXPECT_TRUE(Readable("Goal Hint", TutorialSteps[0].hint));
    EXPECT_FALSE(Find("Move Hint")->activeInHierarchy());
    // The match overlay plays under the tutorial: the skill offers find their panel.
    EXPECT_TRUE(game::UIView::IsVisible("Game"));
    game::UIUpgrades* panel = nullptr;
    // The call fills the pointer through its argument, so both its answer and the pointer are
    // checked.
    EXPECT_TRUE(game.data->TryGetManager(panel) && panel);

    // Half a second of the goal step has already passed, which leaves that much margin after its
    // full time.
    game.engine.StepSeconds(TutorialGoalSeconds);
    EXPECT_FALSE(Find("Goal Hint")->activeInHierarchy());
    EXPECT_TRUE(Readable("Move Hint", TutorialSteps[1].hint));
    // It stays until the player has walked.
    game.engine.StepSeconds(5);
    EXPECT_TRUE(Readable("Move Hint", TutorialSteps[1].hint));

    // The finger moves from y 700 to 900 in 20 steps of 10, a frame each, so it reads as a drag
    // and not a jump.
    const Vector2 finger(540, 700);
    game.engine.TouchDown(0, finger);
    game.engine.StepFrame();
    for (int i = 1; i <= 20; ++i) {
        game.engine.TouchMove(0, finger + Vector2(0, 10.0f * static_cast<float>(i)));
        game.engine.StepFrame();
    }
    // The finger stays down during the wait, since the step ends by walking and lifting it would
    // end the drag.
    ASSERT_TRUE(game.engine.StepUntil([] { return game::TutorialManager::CurrentStep->name != "Move"; }, 300));
    game.engine.TouchUp(0, finger + Vector2(0, 200));
    game.engine.StepFrame();
    EXPECT_FALSE(Find("Move Hint")->activeInHierarchy());
    EXPECT_TRUE(Readable("Take Hint", TutorialSteps[2].hint));
}

TEST_F(TutorialPlayTest, TheJoystickAppearsUnderTheFingerAndFollowsTheDrag) {
    // Searched with inactive objects included, so that a stick switched off fails the check below
    // and not the search.
    engine::GameObject* stick = engine::FindObjectOfType<game::JoystickUI>(true)->gameObject();
    engine::Transform* handle = stick->transform()->Find("Handle");
    ASSERT_TRUE(stick->activeInHierarchy());
    game.engine.StepSeconds(0.5f);
    // Exact equality is fine here: one zero factor makes the whole product zero.
    EXPECT_EQ(Alpha(stick), 0) << "hidden until a finger lands";

    const Vector2 finger(300, 500);
    game.engine.TouchDown(0, finger);
    game.engine.StepFrames(2);
    EXPECT_EQ(Alpha(stick), 1);
    EXPECT_NEAR(stick->transform()->position().x, finger.x, 1);
    EXPECT_NEAR(stick->transform()->position().y, finger.y, 1);
    // The local position is the knob's offset from the stick, so a length near 0 means that it is
    // centred.
    EXPECT_NEAR(handle->localPosition().magnitude(), 0, 1) << "the knob starts under the finger";

    // A short drag to the right moves the knob after the finger, within the stick's reach.
    game.engine.TouchMove(0, finger + Vector2(60, 0));
    game.engine.StepFrames(2);
    EXPECT_NEAR(stick->transform()->position().x, finger.x, 1);
    // (1:1 on a screen of the reference proportions; this one is wider.)
    EXPECT_NEAR(handle->position().x, finger.x + 60, 15);
    EXPECT_NEAR(handle->position().y, finger.y, 1);
    // A long drag up pulls the whole stick along behind the finger.
    const Vector2 far = finger + Vector2(60, 600);
    // The finger is now at (360, 1100), 600 above where it landed. The stick must have risen
    // beyond 800, with the knob at least 50 above it.
    game.engine.TouchMove(0, far);
    game.engine.StepFrames(2);
    EXPECT_GT(stick->transform()->position().y, finger.y + 300);
    EXPECT_GT(handle->position().y, stick->transform()->position().y + 50) << "the knob leads toward the finger";
    // The knob must be nearer to the finger than the stick's centre is, which shows that it leans
    // the right way in both axes together.
    EXPECT_LT((Vector2(handle->position().x, handle->position().y) - far).magnitude(),
              (Vector2(stick->transform()->position().x, stick->transform()->position().y) - far).magnitude());

    // Lifting the finger hides the stick again, wherever the drag has taken it.
    game.engine.TouchUp(0, far);
    game.engine.StepFrames(2);
    EXPECT_EQ(Alpha(stick), 0);
}

}  // namespace
}  // namespace content::testing
