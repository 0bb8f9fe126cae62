/*
 * Drives two kinds of on-screen pointer through simulated frames and checks where they sit, how
 * large they are and whether they report themselves visible. The fixture builds a canvas, a
 * camera, a target box and a pointer with an arrow child, and hands the target over in its
 * constructor. Each test then moves a target, steps the engine and reads the pointer's transform.
 * Position and visibility settle within a frame or two, while scale and arrow rotation change
 * gradually and are given more time.
 */
#include "../UITestWorld.h"

#include "ui/UICanvas.h"
#include "characters/level/BaseEndingTrigger.h"
#include "ui/widgets/FinishLinePointer.h"
#include "ui/widgets/UIPointer.h"


#include <gtest/gtest.h>

namespace game::testing {
namespace {

class UIPointerTest : public UITestWorld {
protected:
    UIPointerTest() {
        canvasObject->AddComponent<UICanvas>();
        MainCamera();
        target = Box("Target");

        engine::RectTransform* rect = AddRect("Pointer", canvasObject->transform(), {}, {100, 100});
        pointer = rect->gameObject()->AddComponent<UIPointer>();
        arrow = AddRect("Arrow", rect->transform(), {}, {40, 40});
        pointer->pointerPivot = engine::Ref<engine::RectTransform>(arrow);
        pointer->SetTarget(target);
    }

    float Scale() const { return pointer->transform()->localScale().x; }
    engine::Vector3 Position() const { return pointer->transform()->position(); }

    engine::GameObject* target = nullptr;
    UIPointer* pointer = nullptr;
    engine::RectTransform* arrow = nullptr;
};

TEST_F(UIPointerTest, AnOffScreenTargetIsPointedAtFromTheClampedScreenEdge) {
    target->transform()->set_position({200, 0, 10});  // far to the right
    engine.StepFrame();
    EXPECT_TRUE(pointer->isVisible());
    EXPECT_TRUE(arrow->gameObject()->activeSelf());
    // Margin 100 (the reference screen's ratio factor is 1) plus half the pointer.
    EXPECT_NEAR(Position().x, 1125 - 150, 0.5f);
    engine.StepSeconds(0.3f);
    EXPECT_NEAR(Scale(), 1, 1e-3f);
    for (int i = 0; i < 30; ++i) engine.StepFrame();
    EXPECT_NEAR(arrow->transform()->eulerAngles().z, 270, 1);  // toward the right

    // Straight behind the camera and to the left: the pointer stays on the left edge.
    target->transform()->set_position({-3, 0, -20});
    // One step is enough for the jump from x 975 to x 150, so position is not eased as scale is. A
    // point behind the camera projects mirrored, which uncorrected would put the pointer on the
    // right edge.
    engine.StepFrame();
    EXPECT_NEAR(Position().x, 150, 0.5f);
}

TEST_F(UIPointerTest, AHiddenModePointerScalesOutWhileTheTargetIsOnScreen) {
    target->transform()->set_position({200, 0, 10});
    engine.StepSeconds(0.4f);
    target->transform()->set_position({0, 0, 10});
    engine.StepFrame();
    EXPECT_FALSE(pointer->isVisible());
    EXPECT_FALSE(arrow->gameObject()->activeSelf());
    engine.StepSeconds(0.3f);
    EXPECT_NEAR(Scale(), 0, 1e-3f);

    // A target whose renderer is gone counts as on screen; a destroyed target hides the pointer.
    pointer->visibilityType = UIPointer::VisibilityType::Always;
    // Always mode brings the pointer back although the target still stands in view at (0, 0, 10).
    engine.StepSeconds(0.4f);
    EXPECT_NEAR(Scale(), 1, 1e-3f);
    engine::Destroy(target);
    engine.StepFrames(2);
    // The mode is still Always, so only the loss of the target can hide the pointer here.
    EXPECT_FALSE(pointer->isVisible());
}

TEST_F(UIPointerTest, TheFinishPointerShowsWhileTheFinishIsOutOfSight) {
    engine::GameObject* finish = Box("Finish");
    finish->AddComponent<BaseEndingTrigger>();
    finish->transform()->set_position({0, 0, 10});
    engine::RectTransform* rect = AddRect("Finish Pointer", canvasObject->transform(), {}, {100, 100});
    auto* finishPointer = rect->gameObject()->AddComponent<FinishLinePointer>();
    // The state is set before the event goes out, so that listeners to the level start already
    // read Playing.
    data->gameState->set_value(GameState::Playing);
    data->onLevelStart->Dispatch();
    engine.StepSeconds(0.4f);
    EXPECT_EQ(rect->transform()->localScale().x, 0);  // the finish is in sight

    finish->transform()->set_position({300, 0, 10});
    engine.StepSeconds(0.4f);
    EXPECT_NEAR(rect->transform()->localScale().x, 1, 1e-3f);
    // Only half of the 100 wide pointer is kept from the edge here, without the margin of 100 seen
    // with UIPointer.
    EXPECT_NEAR(rect->transform()->position().x, 1125 - 50, 0.5f);

    finishPointer->alwaysShow = true;
    finish->transform()->set_position({0, 0, 10});
    engine.StepSeconds(0.4f);
    EXPECT_NEAR(rect->transform()->localScale().x, 1, 1e-3f);

    data->gameState->set_value(GameState::Menu);  // as the level's end leaves it
    // alwaysShow is still true, so this shows the level's end overriding it.
    data->onLevelEnd->Dispatch();
    engine.StepSeconds(0.4f);
    EXPECT_NEAR(rect->transform()->localScale().x, 0, 1e-3f);
}

}  // namespace
}  // namespace game::testing
