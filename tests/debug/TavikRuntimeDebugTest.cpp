/*
 * Exercises an overlay that draws lines and labels at runtime through static calls. A call
 * registers an entry in a list, stepping the engine draws and ages it, and an expired entry stays
 * in its slot marked as unoccupied until a later call takes it over. Tests read the entries from
 * the overlay itself and the visible outcome from the engine's records of the last frame and
 * interface pass. Most checks therefore depend on exactly how many frames have been stepped.
 */
#include "debug/TavikRuntimeDebug.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/testing/TestEngine.h"
#include "engine/ui/GUI.h"

#include <gtest/gtest.h>

#include <string>

namespace game {
namespace {

using engine::Color;
using engine::Vector3;
using RT = TavikRuntimeDebug;

// A fixed frame time and a main camera 10 units behind the origin, looking along +z.
class RuntimeDebugTest : public ::testing::Test {
protected:
    void SetUp() override { AddMainCamera(); }

    static void AddMainCamera() {
        auto* go = engine::GameObject::Create("Main Camera");
        // The tag is what makes Camera::main find this camera. From its place on the z axis the
        // world origin falls on the centre of the screen, which the label tests rely on.
        go->set_tag("MainCamera");
        go->transform()->set_position({0, 0, -10});
        go->AddComponent<engine::Camera>();
    }
    // Use it only after a call that has made the overlay. The expectation reports a missing one
    // but does not stop the dereference that follows.
    static RT& Overlay() {
        RT* overlay = RT::Instance();
        EXPECT_NE(overlay, nullptr);
        return *overlay;
    }
    // Looks at the last frame only and matches the exact vertex count. A batch with one line has 2
    // vertices, and a count of 0 finds batches that were submitted empty.
    static int LayerDraws(int vertexCount) {
        int found = 0;
        for (const engine::DrawRecord& draw : engine::Graphics::lastFrameDraws())
            if (draw.layer == RT::DrawLineLayer && draw.vertexCount == vertexCount) ++found;
        return found;
    }
    // Null means the text was not drawn in the last interface pass. The pointer leads into that
    // pass's records, so copy what is needed before stepping another frame.
    static const engine::GUILabelRecord* Label(const std::string& text) {
        for (const engine::GUILabelRecord& label : engine::GUI::lastPassLabels())
            if (label.text == text) return &label;
        return nullptr;
    }

    engine::testing::TestEngine engine;
};

TEST_F(RuntimeDebugTest, MakesItsOwnSurvivingObjectOnceOrFindsTheSceneOne) {
    RT::DrawLine({0, 0, 0}, {1, 0, 0});
    RT* overlay = RT::Instance();
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->gameObject()->name, RT::GO_NAME);
    RT::DrawText({0, 0, 0}, "again");
    EXPECT_EQ(RT::Instance(), overlay);
    // Inactive objects are counted too, so a hidden second overlay would be noticed.
    EXPECT_EQ(engine::FindObjectsOfType<RT>(true).size(), 1u);

    engine::Destroy(overlay->gameObject());
    // The frame lets the destruction take effect, so that the check below has to find the placed
    // component and cannot fall back on the old overlay.
    engine.StepFrame();
    auto* placed = engine::GameObject::Create("Placed")->AddComponent<RT>();
    RT::CheckAndBuildHiddenRTDrawObject();
    EXPECT_EQ(RT::Instance(), placed);
}

TEST_F(RuntimeDebugTest, LinesAreBatchedByDepthTestAndLiveTheirDuration) {
    RT::DrawLine({0, 0, 0}, {1, 0, 0}, Color::red(), 0);            // one frame, depth-tested
    RT::DrawRay({0, 0, 0}, {0, 2, 0}, Color::green(), 0.05f, false);  // three frames, on top
    RT& overlay = Overlay();
    EXPECT_EQ(overlay.zTestBatch()->mat()->GetInt("_ZTest"), 4);
    EXPECT_EQ(overlay.alwaysBatch()->mat()->GetInt("_ZTest"), 0);

    engine.StepFrame();
    ASSERT_EQ(overlay.zTestBatch()->vertices().size(), 2u);
    ASSERT_EQ(overlay.alwaysBatch()->vertices().size(), 2u);
    EXPECT_EQ(overlay.alwaysBatch()->vertices()[1], Vector3(0, 2, 0));
    EXPECT_EQ(overlay.alwaysBatch()->colors()[0], Color::green());
    // One draw for each of the two batches, each holding a single line.
    EXPECT_EQ(LayerDraws(2), 2);

    engine.StepFrame();
    EXPECT_TRUE(overlay.zTestBatch()->vertices().empty());
    EXPECT_EQ(overlay.alwaysBatch()->vertices().size(), 2u);
    // The red line is over, yet its batch is still submitted, now with no vertices.
    EXPECT_EQ(LayerDraws(0), 1);

    engine.StepFrames(2);
    EXPECT_TRUE(overlay.alwaysBatch()->vertices().empty());
    // The entry keeps its place at index 1 after expiry; only its occupied mark is cleared.
    EXPECT_FALSE(overlay.lineEntries()[1].occupied);
}

TEST_F(RuntimeDebugTest, FreedSlotsAreReusedBeforeTheListGrows) {
    RT::DrawLine({0, 0, 0}, {1, 0, 0}, Color::white(), 0);
    RT::DrawLine({0, 0, 0}, {2, 0, 0}, Color::white(), 10);
    RT::DrawText({0, 0, 0}, "short", Color::white(), 12, 0);
    // The first frame shows the entries with no duration and the second releases them. The line
    // given ten units of time remains in slot 1.
    engine.StepFrames(2);
    RT& overlay = Overlay();
    ASSERT_FALSE(overlay.lineEntries()[0].occupied);
    ASSERT_FALSE(overlay.drawTextEntries()[0].occupied);

    RT::DrawLine({0, 0, 0}, {3, 0, 0});
    RT::DrawText({0, 0, 0}, "next");
    // Two lines were in the list and one had expired, so the new line goes into slot 0 and the
    // size stays at 2.
    ASSERT_EQ(overlay.lineEntries().size(), 2u);
    EXPECT_EQ(overlay.lineEntries()[0].end, Vector3(3, 0, 0));
    ASSERT_EQ(overlay.drawTextEntries().size(), 1u);
    EXPECT_EQ(overlay.drawTextEntries()[0].content, "next");

    // Clearing keeps the attached labels.
    auto* target = engine::GameObject::Create("Target");
    // An attached label belongs to its target and has no duration, so it is kept apart from the
    // timed entries that Clear removes.
    RT::AttachText(target->transform(), [] { return std::string("hp"); });
    overlay.Clear();
    EXPECT_TRUE(overlay.lineEntries().empty());
    EXPECT_TRUE(overlay.drawTextEntries().empty());
    EXPECT_EQ(overlay.attachTextEntries().size(), 1u);
}

TEST_F(RuntimeDebugTest, ALabelReachesTheScreenOnceEvenWhenItsTimeIsOver) {
    RT::DrawText({0, 0, 0}, "hit", Color::yellow(), 20, 0);
    engine.StepFrame(0.25f);  // the timer is below zero before the interface pass
    const engine::GUILabelRecord* label = Label("hit");
    ASSERT_NE(label, nullptr);
    // The label stands at the world origin, which this camera shows in the middle of the screen.
    EXPECT_NEAR(label->position.x, engine::Screen::width() / 2.0f, 1e-2);
    EXPECT_NEAR(label->position.y, engine::Screen::height() / 2.0f, 1e-2);
    EXPECT_GT(label->position.width, 0);
    EXPECT_EQ(label->style.fontSize, 20);
    EXPECT_EQ(label->style.textColor, Color::yellow());
    // The entry is still registered at this point. It counts as fully drawn and is released in the
    // next frame.
    EXPECT_EQ(Overlay().drawTextEntries()[0].flag, RT::DrawnAll);

    engine.StepFrame();
    EXPECT_EQ(Label("hit"), nullptr);
    EXPECT_FALSE(Overlay().drawTextEntries()[0].occupied);
}

// Three labels at the same spot differ only in duration and the pop-up flag, so any difference in
// height comes from those.
TEST_F(RuntimeDebugTest, PopUpLabelsRiseAsTheirTimeRunsOut) {
    RT::DrawText({0, 0, 0}, "still", Color::white(), 10, 1);
    RT::DrawText({0, 0, 0}, "rising", Color::white(), 10, 1, true);
    RT::DrawText({0, 0, 0}, "instant", Color::white(), 10, 0, true);
    engine.StepFrame(0.25f);
    // The resting height is the reference. Screen y grows downwards, so a risen label has the
    // smaller value: 0.75 squared is 0.5625, and 0.4375 x 15 gives 6.5625.
    const float still = Label("still")->position.y;
    // t = 0.75: (1 - 0.5625) x 10 x 1.5 pixels up.
    EXPECT_NEAR(Label("rising")->position.y, still - 6.5625f, 1e-3);
    // With no duration there is no remaining fraction to rise by, so the label stays at the
    // resting height.
    EXPECT_FLOAT_EQ(Label("instant")->position.y, still);
}

TEST_F(RuntimeDebugTest, WithoutAMainCameraLabelsWaitRegistered) {
    engine::Destroy(engine::Camera::main()->gameObject());
    // The camera has to be gone before the label is registered, or it could be drawn once and
    // expire.
    engine.StepFrame();
    RT::DrawText({0, 0, 0}, "waiting", Color::white(), 12, 0);
    engine.StepFrames(3);
    EXPECT_EQ(Label("waiting"), nullptr);
    // Its duration is zero, but a label that has not reached the screen keeps its slot, however
    // many frames pass.
    EXPECT_TRUE(Overlay().drawTextEntries()[0].occupied);
    EXPECT_EQ(Overlay().drawTextEntries()[0].flag, RT::DrawnGizmo);

    AddMainCamera();
    engine.StepFrame();
    // The first frame with a camera shows the label that was registered four frames earlier.
    EXPECT_NE(Label("waiting"), nullptr);
}

TEST_F(RuntimeDebugTest, AttachedLabelsFollowRefreshAfterDrawingAndEndWithTheirObject) {
    auto* target = engine::GameObject::Create("Target");
    int calls = 0;
    // The counter is captured by reference, so each call changes the text and shows up in calls.
    // Registering already calls the function once, which gives the first content.
    RT::AttachText(target->transform(), [&calls] { return "hp " + std::to_string(++calls); }, {0, 1, 0});
    EXPECT_EQ(Overlay().attachTextEntries()[0].content, "hp 1");

    engine.StepFrame();  // not drawn before the first frame end: no refresh yet
    ASSERT_NE(Label("hp 1"), nullptr);
    // Copied now, because the records are replaced when the next frame is stepped.
    const float restY = Label("hp 1")->position.y;
    target->transform()->set_position({0, 1, 0});
    engine.StepFrame();
    ASSERT_NE(Label("hp 2"), nullptr);
    EXPECT_LT(Label("hp 2")->position.y, restY);  // higher in the world is higher on screen
    // One call at registration and one refresh after the first drawing; the function does not run
    // more often than that here.
    EXPECT_EQ(calls, 2);

    engine::Destroy(target);
    // Two frames are stepped, which leaves time for the object to go and for the overlay to let go
    // of its label.
    engine.StepFrame();
    engine.StepFrame();
    EXPECT_FALSE(Overlay().attachTextEntries()[0].occupied);
    // The stored function is emptied with the slot, so it no longer holds on to anything it
    // captured.
    EXPECT_FALSE(Overlay().attachTextEntries()[0].strFunc);
    EXPECT_EQ(engine::GUI::lastPassLabels().size(), 0u);

    auto* other = engine::GameObject::Create("Other");
    RT::AttachText(other->transform(), [] { return std::string("mp"); });
    // The new label takes the slot that the destroyed target left, so the list does not grow.
    EXPECT_EQ(Overlay().attachTextEntries().size(), 1u);
}

}  // namespace
}  // namespace game
