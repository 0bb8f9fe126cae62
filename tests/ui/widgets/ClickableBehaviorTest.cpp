/*
 * Checks how press, release, click and disabled states change a button's scale, colours, text and
 * haptics. The fixture activates a theme with two named colours and builds buttons while they are
 * inactive, so the behaviour meets a complete hierarchy when it is switched on. Touches are queued
 * on the engine and take effect when a frame is stepped, after which a real-time animation needs
 * about 0.2 s to settle. Haptic ticks are read from a global record that the fixture empties
 * before each test.
 */
#include "../UITestWorld.h"

#include "ui/views/UITheme.h"
#include "ui/widgets/ClickableBehavior.h"
#include "ui/widgets/ColorSwitchBehavior.h"

#include "engine/core/Time.h"
#include "engine/platform/Haptics.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

namespace game::testing {
namespace {

class ClickableTest : public UITestWorld {
protected:
    ClickableTest() {
        // The record outlives a test, so ticks from an earlier one would spoil the counts here.
        engine::Haptics::ClearRecordForTests();
        theme = engine::AssetRegistry::Create<UITheme>("Theme");
        // Listeners refer to colours by these names. Blue is the label's authored colour and White
        // is the one it takes when the button is disabled or switched.
        theme->colors = {{"Blue", engine::Color(0, 0, 1)}, {"White", engine::Color(1, 1, 1)}};
        theme->Activate();
        engine::Time::set_timeScale(0);  // press animations run in real time
    }
    ~ClickableTest() override { engine::Time::set_timeScale(1); }

    // A 400 x 200 button in the middle of the screen, built inactive so that its parts exist
    // when the behaviour initialises.
    template <class Behaviour = ClickableBehavior>
    Behaviour* MakeButton(bool interactable = true) {
        engine::RectTransform* rect = AddRect("Button", canvasObject->transform(), {0, 0}, {400, 200});
        // Remembers the latest button, which the tests use to find its centre, label and
        // components.
        button = rect;
        engine::GameObject* object = rect->gameObject();
        object->SetActive(false);
        object->AddComponent<engine::Image>();
        // Interactability is set before the object wakes, so a disabled button starts out in its
        // disabled look and does not change into it later.
        object->AddComponent<engine::Button>()->set_interactable(interactable);
        engine::RectTransform* label = AddRect("Label", rect->transform(), {0, 0}, {300, 100});
        label->gameObject()->AddComponent<engine::Text>()->set_text("Play");
        label->gameObject()->AddComponent<UIColorListener>()->Configure("Blue");
        auto* behaviour = object->AddComponent<Behaviour>();
        behaviour->changeElementsColors = true;
        object->SetActive(true);
        return behaviour;
    }

    size_t Haptics() { return engine::Haptics::RecordForTests().size(); }

    UITheme* theme = nullptr;
    engine::RectTransform* button = nullptr;
};

TEST_F(ClickableTest, PressShrinksReleaseRestoresAndAClickTicks) {
    ClickableBehavior* clickable = MakeButton();
    const engine::Vector2 centre = Centre(button);
    engine.TouchDown(0, centre);
    // The queued touch reaches the widget only when a frame runs. The step after it gives the
    // shrink to 0.95 time to finish.
    engine.StepFrame();
    EXPECT_TRUE(clickable->isPressed());
    engine.StepSeconds(0.2f);
    EXPECT_NEAR(button->transform()->localScale().x, 0.95f, 1e-4f);
    engine.TouchUp(0, centre);
    engine.StepFrame();
    engine.StepSeconds(0.2f);
    EXPECT_NEAR(button->transform()->localScale().x, 1, 1e-4f);
    // An assertion and not an expectation, because the next line reads element 0 and must not run
    // on an empty record.
    ASSERT_EQ(Haptics(), 1u);
    EXPECT_EQ(engine::Haptics::RecordForTests()[0].preset, engine::HapticPreset::Selection);

    // Vibration off: the feel stays, the tick goes.
    data->vibrationEnabled->set_value(false);
    Tap(centre);
    // Still the one tick from the first click: the tap with vibration off added none.
    EXPECT_EQ(Haptics(), 1u);

    // Pressed, then the finger slides off: back to the initial scale.
    engine.TouchDown(0, centre);
    engine.StepFrame();
    // The point (10, 10) is in the screen's corner, far outside the 400 x 200 button at its
    // centre. The finger is still down, so the restored scale comes from leaving the button and
    // not from a release.
    engine.TouchMove(0, {10, 10});
    engine.StepFrame();
    engine.StepSeconds(0.25f);
    EXPECT_NEAR(button->transform()->localScale().x, 1, 1e-4f);
    engine.TouchUp(0, {10, 10});
    engine.StepFrame();
}

TEST_F(ClickableTest, ANonInteractableWidgetShowsTheDisabledLookAndIgnoresPointers) {
    MakeButton(false);
    auto* label = button->transform()->Find("Label")->GetComponent<UIColorListener>();
    // No touch has been made: the shrink to 0.95 comes from the disabled state alone.
    engine.StepSeconds(0.2f);
    EXPECT_NEAR(button->transform()->localScale().x, 0.95f, 1e-4f);
    EXPECT_EQ(label->ColorName(), "White");
    Tap(Centre(button));
    EXPECT_EQ(Haptics(), 0u);

    // Made interactable by code: the authored look is back from the next frame.
    button->GetComponent<engine::Button>()->set_interactable(true);
    // One frame is enough for the colour, while the scale is animated back and is checked after a
    // further 0.2 s.
    engine.StepFrame();
    EXPECT_EQ(label->ColorName(), "Blue");
    engine.StepSeconds(0.2f);
    EXPECT_NEAR(button->transform()->localScale().x, 1, 1e-4f);
}

TEST_F(ClickableTest, LabelTextIsAdoptedAndWrittenOnlyThroughUpdateText) {
    ClickableBehavior* clickable = MakeButton();
    auto* label = button->transform()->Find("Label")->GetComponent<engine::Text>();
    EXPECT_EQ(clickable->text, "Play");
    label->set_text("Go");
    // The label changed, so its text is copied into the behaviour on the next frame.
    engine.StepFrame();
    EXPECT_EQ(clickable->text, "Go");
    // The other direction is not automatic. The frame neither writes "Start" to the label nor
    // overwrites it with the label's unchanged "Go"; UpdateText then pushes it out.
    clickable->text = "Start";
    engine.StepFrame();
    EXPECT_EQ(label->text(), "Go");
    clickable->UpdateText();
    EXPECT_EQ(label->text(), "Start");
}

TEST_F(ClickableTest, APushButtonSinksItsFaceAndSkipsMissingParts) {
    engine::RectTransform* rect = AddRect("Push", canvasObject->transform(), {0, 0}, {400, 200});
    rect->gameObject()->SetActive(false);
    rect->gameObject()->AddComponent<engine::Image>();
    rect->gameObject()->AddComponent<engine::Button>();
    // The face is the one child, so the button has to work without a label or other parts. With
    // its anchors stretched over the parent, its anchored y is simply its offset from the centre.
    engine::RectTransform* face = AddRect("Button Foreground", rect->transform(), {0, 0}, {0, 0});
    face->set_anchorMin({0, 0});
    face->set_anchorMax({1, 1});
    auto* push = rect->gameObject()->AddComponent<ButtonBehavior>();
    rect->gameObject()->SetActive(true);
    EXPECT_FLOAT_EQ(face->anchoredPosition().y, 14);
    // Called directly, with no touch. The face travels 28 units, from 14 above the centre to 14
    // below, and Release brings it back.
    push->Press();
    engine.StepSeconds(0.2f);
    EXPECT_NEAR(face->anchoredPosition().y, -14, 1e-3f);
    push->Release();
    engine.StepSeconds(0.2f);
    EXPECT_NEAR(face->anchoredPosition().y, 14, 1e-3f);
}

TEST_F(ClickableTest, AColourSwitchActsOnceAndSwapsItsLabels) {
    MakeButton();
    // MakeButton returns an active object. It is switched off again so that the new listeners are
    // in place before the colour switch initialises.
    button->gameObject()->SetActive(false);
    button->gameObject()->AddComponent<UIColorListener>()->Configure("White");
    auto* white = AddRect("Shadow", button->transform(), {0, 0}, {10, 10})->gameObject();
    white->AddComponent<engine::Image>();
    white->AddComponent<UIColorListener>()->Configure("White");
    button->gameObject()->AddComponent<ColorSwitchBehavior>();
    button->gameObject()->SetActive(true);
    auto* label = button->transform()->Find("Label")->GetComponent<UIColorListener>();
    auto* own = button->GetComponent<UIColorListener>();

    // Invokes the click event itself, which leaves touch handling out of this test.
    button->GetComponent<engine::Button>()->onClick.Invoke();
    // Being non-interactable afterwards is what limits the switch to one use.
    EXPECT_FALSE(button->GetComponent<engine::Button>()->interactable());
    EXPECT_EQ(label->ColorName(), "White");
    EXPECT_EQ(white->GetComponent<UIColorListener>()->ColorName(), "Blue");
    EXPECT_EQ(own->ColorName(), "White");  // the button's own listener keeps its colour
}

}  // namespace
}  // namespace game::testing
