/*
 * Drives a TouchManager through simulated fingers, keys and frames, and checks what it publishes
 * in the shared data: the touch flag, positions, joystick direction and the journal of touch
 * events. The fixture sets the screen before it creates the manager, and its helpers turn viewport
 * fractions into pixels and then step a frame, since input takes effect when a frame runs. Screen
 * size, pause state and the simulation flag are static, so tests that change them put a value back
 * for whoever runs next.
 */
#include "FlowTestWorld.h"

#include "core/TouchManager.h"

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <cmath>

namespace game::testing {
namespace {

using engine::Vector2;

// The reference screen (ratio factor 1 without a camera), a touch manager started.
class TouchManagerTest : public FlowTestWorld {
protected:
    TouchManagerTest() {
        // The size comes first because the expected numbers depend on the ratio 2436/1125, and the
        // manager must find this screen when it is created.
        engine::Screen::SetResolution(1125, 2436);
        touch = engine::GameObject::Create("TouchManager")->AddComponent<TouchManager>();
    }
    // The resolution is static and outlives the fixture, so the tall screen must not stay behind
    // for later tests.
    ~TouchManagerTest() override { engine::Screen::SetResolution(1080, 1920); }

    // Viewport fractions become pixels of the constructor's screen: {0.5, 0.5} gives {562.5,
    // 1218}. The size is fixed here, so a test that sets another resolution must pass pixels
    // itself.
    static Vector2 Pixels(Vector2 viewport) { return {viewport.x * 1125, viewport.y * 2436}; }
    // Queues the touch and runs one frame, so the shared data can be read straight after the call.
    // Finger 0 is used throughout, and the caller must lift it before pressing again.
    void Down(Vector2 viewport) {
        engine.TouchDown(0, Pixels(viewport));
        engine.StepFrame();
    }
    void Move(Vector2 viewport) {
        engine.TouchMove(0, Pixels(viewport));
        engine.StepFrame();
    }
    Vector2 Direction() const { return data->touchJoystickDirection->value(); }
    Vector2 Origin() const { return data->touchJoystickPosition->value(); }

    TouchManager* touch = nullptr;
};

// Compares both axes within 1e-4, since the pixel conversion and the ratio division leave small
// rounding errors.
void ExpectNear(Vector2 actual, Vector2 expected, const std::string& label) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4) << label;
    EXPECT_NEAR(actual.y, expected.y, 1e-4) << label;
}

// The direction reaches full length at 0.1 of the screen width, so an offset of 0.05 reads as 0.5.
// At an offset of 0.2 the direction is clamped to 1. The dynamic origin then trails the finger at
// 0.15, moving from 0.5 to 0.7 - 0.15 = 0.55, while the fixed origin stays at 0.5.
TEST_F(TouchManagerTest, JoystickFollowsTheWorkedExample) {
    struct Case {
        TouchManager::JoystickType type;
        Vector2 originAfterFarMove;
    };
    for (const Case& c : {Case{TouchManager::JoystickType::Dynamic, {0.55f, 0.5f}},
                          Case{TouchManager::JoystickType::Fixed, {0.5f, 0.5f}}}) {
        const std::string label = c.type == TouchManager::JoystickType::Dynamic ? "dynamic" : "fixed";
        touch->joystickType = c.type;
        engine.StepFrame();
        Down({0.5f, 0.5f});
        ExpectNear(Direction(), {0, 0}, label + ": first frame");
        ExpectNear(Origin(), {0.5f, 0.5f}, label);
        Move({0.55f, 0.5f});
        ExpectNear(Direction(), {0.5f, 0}, label + ": inside the radius");
        Move({0.7f, 0.5f});
        ExpectNear(Origin(), c.originAfterFarMove, label + ": origin");
        ExpectNear(Direction(), {1, 0}, label + ": clamped");
        engine.TouchUp(0, Pixels({0.7f, 0.5f}));
        engine.StepFrame();
        ExpectNear(Direction(), {0, 0}, label + ": released");
        EXPECT_FALSE(data->touchDown->value());
    }
}

// An offset of 0.02 is 0.2 of the radius, below the dead zone of 0.3, and yields 0. An offset of
// 0.05 yields a plain 0.5: the length past the dead zone is not rescaled. Without a dead zone even
// 0.001 counts, as 0.01, and 0.4 is clamped from 4 to 1.
TEST_F(TouchManagerTest, DeadZoneAndClampAreMeasuredInRadiusUnits) {
    struct Case {
        float deadzone;
        float offsetX;  // viewport
        float length;
    };
    for (const Case& c : {Case{0.3f, 0.02f, 0}, Case{0.3f, 0.05f, 0.5f}, Case{0, 0.001f, 0.01f}, Case{0, 0.4f, 1}}) {
        touch->inputDeadzone = c.deadzone;
        touch->joystickType = TouchManager::JoystickType::Fixed;
        Down({0.3f, 0.5f});
        Move({0.3f + c.offsetX, 0.5f});
        EXPECT_NEAR(Direction().magnitude(), c.length, 1e-4) << "dead zone " << c.deadzone << ", offset " << c.offsetX;
        engine.TouchUp(0, Pixels({0.3f, 0.5f}));
        engine.StepFrame();
    }
}

TEST_F(TouchManagerTest, DynamicOriginIsDraggedVerticallyInNormalizedUnits) {
    Down({0.5f, 0.3f});
    Move({0.5f, 0.5f});  // 0.2 of the height is 0.433 of the width
    const float ratio = 2436.0f / 1125.0f;
    // Distances are measured in screen widths, so the vertical step is multiplied by the ratio,
    // and the excess over 0.15 is divided by it again to return to viewport height. Here 0.433 -
    // 0.15 = 0.283, which is 0.131 of the height, so the origin ends near y = 0.431.
    const float dist = 0.2f * ratio;
    ExpectNear(Origin(), {0.5f, 0.3f + (dist - 0.15f) / ratio}, "origin");
    ExpectNear(Direction(), {0, 1}, "direction");
}

// Listeners hear the position once per frame even when its value is unchanged, whereas the moved
// event needs real movement.
TEST_F(TouchManagerTest, AStillFingerRewritesPositionsWithoutMoving) {
    Down({0.5f, 0.5f});
    int writes = 0;
    // Unbound before the count goes: the variable outlives this test's frame.
    const TavikAction counting = TavikAction::Static([&] { ++writes; });
    data->touchPositionViewport->BindListener(counting);
    journal.clear();
    engine.StepFrames(3);
    data->touchPositionViewport->UnbindListener(counting);
    EXPECT_EQ(writes, 3);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "onTouchMoved"), 0);
    ExpectNear(data->touchDeltaPosition->value(), {0, 0}, "delta");
}

// Lifting finger 1 still raises the ended event, but the touch state stays with finger 0, which is
// down and keeps its position.
TEST_F(TouchManagerTest, ASecondFingerLiftedEndsNothingButTheEvent) {
    Down({0.5f, 0.5f});
    engine.TouchDown(1, Pixels({0.2f, 0.2f}));
    engine.StepFrame();
    journal.clear();
    engine.TouchUp(1, Pixels({0.2f, 0.2f}));
    engine.StepFrame();
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "onTouchEnded"), 1);
    EXPECT_TRUE(data->touchDown->value());
    ExpectNear(data->touchPositionViewport->value(), {0.5f, 0.5f}, "position");
}

TEST_F(TouchManagerTest, ACancelledTouchOrAPauseEndsTheTouch) {
    Down({0.5f, 0.5f});
    Move({0.6f, 0.5f});
    journal.clear();
    // A cancel is handled by the next frame, just like a lifted finger, and must raise exactly one
    // ended event.
    engine.TouchCancel(0);
    engine.StepFrame();
    EXPECT_FALSE(data->touchDown->value());
    EXPECT_EQ(journal, (std::vector<std::string>{"onTouchEnded"}));
    ExpectNear(Direction(), {0, 0}, "cancelled");

    Down({0.5f, 0.5f});
    Move({0.6f, 0.5f});
    journal.clear();
    // Pausing ends the touch at once: no frame is stepped before the checks.
    engine::Engine::SetPaused(true);
    EXPECT_FALSE(data->touchDown->value());
    EXPECT_EQ(journal, (std::vector<std::string>{"onTouchEnded"}));
    engine::Engine::SetPaused(false);
}

// The screen changes first and the new manager is created after it, so it starts on 1080x1920. The
// raw pixels put the finger at the centre and then 60 pixels to the right, where a bad ratio would
// show up as an infinite or NaN direction.
TEST_F(TouchManagerTest, WithoutACameraTheJoystickStaysFinite) {
    engine::Screen::SetResolution(1080, 1920);
    auto* other = engine::GameObject::Create("Other")->AddComponent<TouchManager>();
    engine::Destroy(touch->gameObject());
    engine.StepFrame();
    (void)other;
    engine.TouchDown(0, {540, 960});
    engine.StepFrame();
    engine.TouchMove(0, {600, 960});
    engine.StepFrame();
    const Vector2 direction = Direction();
    EXPECT_TRUE(std::isfinite(direction.x) && std::isfinite(direction.y));
    EXPECT_GT(direction.x, 0);
    EXPECT_LE(direction.magnitude(), 1.0001f);
}

// The 2000x3000 panel covers the whole 1125x2436 screen, so the press lands on it in each case.
// The touch itself is reported either way; what changes is whether the joystick reacts.
TEST_F(TouchManagerTest, OnlyAVisibleElementKeepsTheJoystickStill) {
    engine::GameObject* canvas = engine::GameObject::Create("Canvas");
    canvas->AddComponent<engine::Canvas>();
    canvas->AddComponent<engine::GraphicRaycaster>();
    engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    engine::GameObject* panel = engine::GameObject::Create("Panel");
    panel->transform()->SetParent(canvas->transform(), false);
    panel->AddComponent<engine::RectTransform>()->set_sizeDelta({2000, 3000});
    auto* image = panel->AddComponent<engine::Image>();
    auto* group = panel->AddComponent<engine::CanvasGroup>();
    struct Case {
        float imageAlpha;
        float groupAlpha;
        bool blocks;
    };
    // An element blocks when both its own alpha and its group's alpha are above zero; zero in
    // either one lets the joystick move.
    for (const Case& c : {Case{1, 1, true}, Case{0, 1, false}, Case{1, 0, false}}) {
        engine::Color color = image->color();
        color.a = c.imageAlpha;
        image->set_color(color);
        group->set_alpha(c.groupAlpha);
        engine.StepFrame();
        Down({0.5f, 0.5f});
        EXPECT_TRUE(data->touchDown->value());
        Move({0.6f, 0.5f});
        EXPECT_EQ(touch->isInitialTouchOverUI, c.blocks) << c.imageAlpha << " " << c.groupAlpha;
        EXPECT_EQ(Direction().x == 0, c.blocks) << c.imageAlpha << " " << c.groupAlpha;
        // The finger is lifted within the loop because the UI check belongs to the start of a
        // touch, so the next case needs a fresh press.
        engine.TouchUp(0, Pixels({0.6f, 0.5f}));
        engine.StepFrame();
        ExpectNear(Direction(), {0, 0}, "released");
    }
}

// The shared data outlives the manager, so destroying it in mid-touch has to clear the flag, the
// position and the delta.
TEST_F(TouchManagerTest, DestroyingTheManagerReleasesTheTouch) {
    Down({0.5f, 0.5f});
    Move({0.6f, 0.5f});
    engine::Destroy(touch->gameObject());
    engine.StepFrame();
    EXPECT_FALSE(data->touchDown->value());
    ExpectNear(data->touchPositionViewport->value(), {0, 0}, "viewport");
    ExpectNear(data->touchDeltaPosition->value(), {0, 0}, "delta");
}

// Arrows and letters mix: UpArrow with D gives (1, 1), normalized to about (0.707, 0.707). Adding
// S flips the vertical part to -1 although UpArrow is still held. Once the keys are up, the next
// call ends the touch.
TEST_F(TouchManagerTest, KeyboardJoystickHoldsTheTouchWhileKeysAreHeld) {
    engine.StepFrame();
    engine.Key(engine::KeyCode::UpArrow, true);
    engine.Key(engine::KeyCode::D, true);
    engine.StepFrame();
    touch->KeyboardJoystick();
    EXPECT_TRUE(data->touchDown->value());
    ExpectNear(Direction(), Vector2(1, 1).normalized(), "up and right");
    engine.Key(engine::KeyCode::S, true);  // down wins over up
    engine.StepFrame();
    touch->KeyboardJoystick();
    ExpectNear(Direction(), Vector2(1, -1).normalized(), "down wins");
    engine.Key(engine::KeyCode::UpArrow, false);
    engine.Key(engine::KeyCode::D, false);
    engine.Key(engine::KeyCode::S, false);
    engine.StepFrame();
    touch->KeyboardJoystick();
    EXPECT_FALSE(data->touchDown->value());
    touch->keyboardJoystick = false;
    engine.Key(engine::KeyCode::Z, true);
    engine.StepFrame();
    touch->KeyboardJoystick();
    EXPECT_FALSE(data->touchDown->value()) << "switched off";
}

TEST_F(TouchManagerTest, SimulatedInputsNeedARaisedFlagAndAViewToPlayIn) {
    engine.StepFrame();
    TouchManager::InputSimulation = true;
    touch->SimulatedInputs();
    EXPECT_FALSE(data->touchDown->value()) << "no simulated position yet";
    EXPECT_TRUE(touch->IsPositionOutsideGameView({10, 10})) << "no main camera";
    // The flag is static, so leaving it raised would switch simulation on for later tests.
    TouchManager::InputSimulation = false;
}

}  // namespace
}  // namespace game::testing
