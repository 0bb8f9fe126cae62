/*
 * Exercises the debug-drawing toolkit from its static calls through to what the engine ends up
 * showing. A typical test queues shapes, texts, logs or graph values, steps the engine, then reads
 * back the line batch, the built mesh, the frame's draw records or the canvas objects. Records
 * without a lifetime last for a single frame, so whether a check comes before or after the step
 * decides whether it sees the queued record or its result. The fixture gives each test its own
 * engine and registered templates, and afterwards restores the static time, build and cursor
 * settings that would otherwise leak into the next test.
 */
#include "debug/TavikDebug.h"
#include "debug/Varrow.h"
#include "debug/VarrowMath.h"
#include "debug/VarrowTemplates.h"

#include "engine/core/Application.h"
#include "engine/core/Asset.h"
#include "engine/core/Cursor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/gl/Display.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/render/Graphics.h"
#include "engine/render/Mesh.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/Text.h"
#include "engine/ui/WorldText.h"
#include "engine/testing/OffscreenDisplay.h"
#include "engine/testing/TestEngine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <limits>
#include <string>

namespace game {
namespace {

using engine::Color;
using engine::Quaternion;
using engine::Vector3;

const Color kRed(1, 0, 0, 1);

class VarrowTest : public ::testing::Test {
protected:
    // Some tests destroy templates, so they are registered again before each test. The toolkit and
    // its parts can only be made while their templates exist.
    void SetUp() override { VarrowTemplates::Register(); }
    // These settings are static and outlive the fixture. They are restored here rather than at the
    // end of the tests that change them, because a failed ASSERT returns early and would skip such
    // a cleanup.
    void TearDown() override {
        engine::Time::set_timeScale(1);
        engine::Application::SetDebugBuildForTests(true);
        engine::Cursor::set_visible(true);
        engine::Cursor::set_lockState(engine::CursorLockMode::None);
    }

    // The tag is what makes this the camera that Camera::main() finds. Tests that don't call this
    // helper run without a main camera, and some of them depend on that.
    static engine::Camera* MakeMainCamera(Vector3 position) {
        auto* object = engine::GameObject::Create("Main Camera");
        object->set_tag("MainCamera");
        object->transform()->set_position(position);
        return object->AddComponent<engine::Camera>();
    }

    // Asking for the instance makes the toolkit if none is alive yet, so a test that removes
    // templates or changes the build flag must do so before it first comes here.
    static Varrow& Toolkit() {
        Varrow* toolkit = Varrow::Instance();
        EXPECT_NE(toolkit, nullptr);
        return *toolkit;
    }

    // Switches the debug camera on and lets the panel describe what its crosshair sees.
    QvxDebugCameraInfos* FlyDebugCamera() {
        Varrow& toolkit = Toolkit();
        // The toolkit gets one ordinary frame before the switch, and two more afterwards so that
        // the panel has been filled by the time the caller reads it.
        engine.StepFrame();
        toolkit.ToggleDebugCamera();
        engine.StepFrames(2);
        // The result is null when the toolkit has no canvas, so callers assert on it before use.
        return toolkit.canvas() ? toolkit.canvas()->DebugCameraInfos() : nullptr;
    }

    // GoogleTest builds a new fixture object per test, so this engine starts fresh each time. As a
    // member it is alive before SetUp and still alive during TearDown, which both rely on.
    engine::testing::TestEngine engine;
};

// Runs each shape alone in its own frame and checks that its segments arrive as one mesh, with two
// vertices, two colours and two indices per line, submitted in one draw.
TEST_F(VarrowTest, EveryShapeBatchesIntoOneLineMeshWithAColourPerVertex) {
    engine::Camera* camera = MakeMainCamera({0, 0, -10});
    struct Case {
        const char* name;
        std::function<void()> draw;
        // Counted in segments, not vertices; the checks below double it.
        int lines;
    };
    // The counts follow from the shapes: a box has 12 edges, a grid of size 10 with cells of 1 has
    // 11 lines each way, and a cylinder of 5 sides has two rings plus 5 uprights, 15 in all. The
    // requested segment count is not taken literally: spheres asked for 10 and for 6 segments both
    // give 128 lines, and a circle asked for 30 gives 32.
    const Case cases[] = {
        {"box", [] { Varrow::DrawBox({1, 2, 3}, Quaternion::Euler(10, 20, 30), {1, 2, 3}, kRed); }, 12},
        {"sphere 10", [] { Varrow::DrawSphere({0, 0, 0}, 1, 10, kRed); }, 128},
        {"sphere 3", [] { Varrow::DrawSphere({0, 0, 0}, 1, 3, kRed); }, 32},
        {"sphere 6", [] { Varrow::DrawSphere({0, 0, 0}, 1, 6, kRed); }, 128},
        {"capsule", [] { Varrow::DrawCapsule({0, 0, 0}, 2, 0.5f, Quaternion::identity(), kRed); }, 68},
        {"frustum", [camera] { Varrow::DrawFrustum(camera, kRed); }, 12},
        {"grid", [] { Varrow::DrawGrid({0, 0, 0}, 10, 1, 0); }, 22},
        {"grid without cells", [] { Varrow::DrawGrid({0, 0, 0}, 10, 0, 0); }, 6},
        {"circle 30", [] { Varrow::DrawCircle({0, 1, 0}, 2, 30, kRed, EDrawPlaneAxis::XZ); }, 32},
        {"cylinder", [] { Varrow::DrawCylinder({0, 0, 0}, {0, 0, 4}, 1, 5, kRed); }, 15},
        {"cone", [] { Varrow::DrawCone({0, 0, 0}, {0, 0, 1}, 2, 30, 20, 6, kRed); }, 12},
        {"camera", [camera] { Varrow::DrawCamera(camera, kRed); }, 32 + 12 + 48 + 12},
        {"ray miss", [] { Varrow::DrawRaycastHit({0, 0, 0}, {0, 0, 1}, 10, engine::RaycastHit{}); }, 1},
        {"colliders", [] {
             // The sphere collider sits on a child, so the expected 12 + 128 lines also prove that
             // the walk goes down the hierarchy and not just over the object passed in.
             auto* body = engine::GameObject::Create("Body");
             body->AddComponent<engine::BoxCollider>();
             auto* head = engine::GameObject::Create("Head");
             head->transform()->SetParent(body->transform(), false);
             head->AddComponent<engine::SphereCollider>();
             Varrow::DrawObjectColliders(body, kRed);
         }, 12 + 128},
        {"point, arrow and axes", [] {
             // Three lines each for the point, the arrow (a shaft and two head strokes) and the
             // axes, which adds up to 9.
             Varrow::DrawPoint({0, 0, 0}, 1, kRed);
             Varrow::DrawDirectionalArrow({0, 0, 0}, {0, 3, 0}, 0.5f, kRed);
             Varrow::Draw3DCoordinates({0, 0, 0}, Quaternion::identity(), 1);
         }, 9},
    };
    const Varrow& toolkit = Toolkit();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.draw();
        engine.StepFrame();
        const engine::Mesh& mesh = toolkit.lineMesh();
        EXPECT_EQ(mesh.vertexCount(), 2 * c.lines);
        EXPECT_EQ(static_cast<int>(mesh.colors().size()), 2 * c.lines);
        EXPECT_EQ(mesh.GetIndexCount(0), 2 * c.lines);
        EXPECT_EQ(mesh.GetTopology(0), engine::MeshTopology::Lines);
        // The shapes were queued without a lifetime, so the batch must be empty after the step.
        // Otherwise the next case would count this one's lines as well.
        EXPECT_TRUE(toolkit.batchedLines().empty());
        // Other objects may draw in the same frame, so records are matched by mesh id. Exactly one
        // match shows that the lines are batched and not submitted shape by shape.
        int submitted = 0;
        for (const engine::DrawRecord& draw : engine::Graphics::lastFrameDraws())
            if (draw.meshId == mesh.GetInstanceID()) {
                ++submitted;
                EXPECT_EQ(draw.layer, 1);
                EXPECT_EQ(draw.vertexCount, 2 * c.lines);
            }
        EXPECT_EQ(submitted, 1);
    }
}

// Drawn offscreen, a line takes the pixels it covers and leaves the rest.
TEST_F(VarrowTest, ADrawnLineChangesThePixelsItCovers) {
    // The pixels are read from a real GL context. Where none can be made the test is skipped
    // instead of failing, since the machine and not the drawing would be at fault.
    engine::testing::OffscreenDisplay display(200, 200);
    if (!display.open()) GTEST_SKIP() << "no GL ES 3 context can be made here";
    engine::Camera* camera = MakeMainCamera({0, 0, -10});
    // A solid black background means that a red pixel can only come from the line.
    camera->clearFlags = engine::CameraClearFlags::SolidColor;
    camera->backgroundColor = Color(0, 0, 0, 1);
    // Looks at one column over five rows, from y - 2 to y + 2, so that rounding in the line's
    // placement does not decide the outcome. The red threshold of 100 still accepts a line whose
    // colour is split over two rows.
    auto redNear = [](int x, int y) {
        for (int dy = -2; dy <= 2; ++dy) {
            const engine::Color32 c = engine::Display::ReadPixel(x, y + dy);
            if (c.r > 100 && c.g < 60 && c.b < 60) return true;  // a one-pixel line may halve over two rows
        }
        return false;
    };
    // A frame before the line is drawn shows that the centre is not red to begin with, so the
    // later match must come from the line.
    engine.StepFrame();
    EXPECT_FALSE(redNear(100, 100));
    // The line runs along y = 0, level with the camera, and so crosses the 200 by 200 image at its
    // middle row. Columns 100 and 20 must both show it, while row 150 lies well clear of it.
    Varrow::DrawLine({-20, 0, 0}, {20, 0, 0}, kRed, 1);
    engine.StepFrame();
    EXPECT_TRUE(redNear(100, 100));
    EXPECT_TRUE(redNear(20, 100));
    EXPECT_FALSE(redNear(100, 150));
}

TEST_F(VarrowTest, LinesLiveForTheirScaledLifetimeAndZeroLifetimesDrawOnce) {
    // A fixed frame time turns lifetimes into frame counts: 2.5 s at 60 frames per second is 150
    // frames.
    engine.set_frameTime(1.0f / 60);
    const Varrow& toolkit = Toolkit();
    Varrow::DrawLine({0, 0, 0}, {1, 0, 0}, kRed, 2.5f);
    Varrow::DrawLine({0, 0, 0}, {0, 1, 0}, kRed);
    engine.StepFrame();
    EXPECT_EQ(toolkit.lineMesh().vertexCount(), 4);
    // Starts at 1 because the step above already used up one frame of the lifetime.
    int frames = 1;
    // The limit of 1000 turns a line that never expires into a failed check instead of an endless
    // loop.
    while (!toolkit.batchedLines().empty() && frames < 1000) {
        engine.StepFrame();
        ++frames;
    }
    // One frame of slack allows for rounding when 1/60 is added or subtracted many times over.
    EXPECT_NEAR(frames, 150, 1);

    // Frozen time keeps timed lines, but one-frame, negative and not-a-number lifetimes still free their slots.
    engine::Time::set_timeScale(0);
    Varrow::DrawLine({0, 0, 0}, {1, 0, 0}, kRed, 1);
    Varrow::DrawLine({0, 0, 0}, {1, 0, 0}, kRed, 0);
    Varrow::DrawLine({0, 0, 0}, {1, 0, 0}, kRed, -3);
    // Comparisons with NaN are false, so an expiry test written the wrong way round would keep
    // this line for good.
    Varrow::DrawLine({0, 0, 0}, {1, 0, 0}, kRed, std::numeric_limits<float>::quiet_NaN());
    engine.StepFrame();
    // All four lines are drawn at least once, whatever their lifetime: 4 lines, 8 vertices. A
    // hundred frames later only the one with a lifetime of 1 is left.
    EXPECT_EQ(toolkit.lineMesh().vertexCount(), 8);
    engine.StepFrames(100);
    ASSERT_EQ(toolkit.batchedLines().size(), 1u);
    EXPECT_EQ(toolkit.lineMesh().vertexCount(), 2);

    // Time is still frozen, so the remaining line cannot expire by itself. An empty batch after
    // this can only be the work of the flush.
    Varrow::Instance()->FlushDebugLines();
    engine.StepFrame();
    EXPECT_TRUE(toolkit.batchedLines().empty());
}

TEST_F(VarrowTest, TurnedLinesRotateAboutTheirPivot) {
    const Varrow& toolkit = Toolkit();
    // A quarter turn about y takes the x axis (1, 0, 0) to (0, 0, -1), so from the pivot (2, 0, 0)
    // the first axis must end at (2, 0, -1). Turning about the world origin instead would move the
    // pivot itself to (0, 0, -2).
    Varrow::Draw3DCoordinates({2, 0, 0}, Quaternion::Euler(0, 90, 0), 1);
    // An all-zero rotation is no rotation.
    Varrow::DrawBox({0, 0, 0}, Quaternion(0, 0, 0, 0), {2, 2, 2}, kRed);
    engine.StepFrame();
    const auto& v = toolkit.lineMesh().vertices();
    // Three axes give 6 vertices and the 12 box edges give 24. They keep the order in which they
    // were drawn, so the box starts at index 6.
    ASSERT_EQ(v.size(), 6u + 24u);
    EXPECT_LT(Vector3::Distance(v[0], {2, 0, 0}), 1e-5f);
    EXPECT_LT(Vector3::Distance(v[1], {2, 0, -1}), 1e-5f);
    // An unturned box of size 2 about the origin has its corners at plus or minus 1, which is what
    // each end point must show in x and z.
    for (size_t i = 6; i < v.size(); ++i) {
        EXPECT_NEAR(std::abs(v[i].x), 1, 1e-5f);
        EXPECT_NEAR(std::abs(v[i].z), 1, 1e-5f);
    }
}

TEST_F(VarrowTest, ShapeGeometryHoldsAtTheEdges) {
    const Varrow& toolkit = Toolkit();
    // A long vertical cylinder keeps its ring.
    Varrow::DrawCylinder({0, 0, 0}, {0, 1000, 0}, 1, 8, kRed);
    engine.StepFrame();
    const auto& cylinder = toolkit.lineMesh().vertices();
    ASSERT_EQ(cylinder.size(), 48u);
    // The axis runs along y, so the distance from it is the length of (x, z), and it must equal
    // the radius at both ends. A sideways direction found by crossing the axis with up would be
    // zero here and collapse the ring to a point.
    for (const Vector3& p : cylinder) EXPECT_NEAR(std::hypot(p.x, p.z), 1, 1e-3f);

    // A capsule shorter than its radius still separates its ends by 0.2.
    Varrow::DrawCapsule({0, 0, 0}, 0.1f, 1, Quaternion::identity(), kRed);
    engine.StepFrame();
    const auto& capsule = toolkit.lineMesh().vertices();
    ASSERT_EQ(capsule.size(), 136u);
    // The height is 0.1 and the radius 1. Vertex 32 begins the seventeenth line, and the height
    // difference between it and vertex 0 is the gap between the two ends.
    EXPECT_NEAR(capsule[0].y - capsule[32].y, 0.2f, 1e-5f);

    // A vertical arrow's head strokes coincide, pointing down from the tip.
    Varrow::DrawDirectionalArrow({0, 0, 0}, {0, 2, 0}, 0.5f, kRed);
    engine.StepFrame();
    const auto& arrow = toolkit.lineMesh().vertices();
    ASSERT_EQ(arrow.size(), 6u);
    // The tip is at y = 2 and the head is 0.5 long, so both strokes end at 2 - 0.5 = 1.5. Vertices
    // 0 and 1 are the shaft; 3 and 5 are the far ends of the strokes.
    EXPECT_EQ(arrow[3], Vector3(0, 1.5f, 0));
    EXPECT_EQ(arrow[5], Vector3(0, 1.5f, 0));
}

TEST_F(VarrowTest, DistanceLabelsUseTwoDecimalsWithoutALeadingZero) {
    EXPECT_EQ(varrow::FormatDistance(0.5f), ".50");
    EXPECT_EQ(varrow::FormatDistance(3.14159f), "3.14");
    EXPECT_EQ(varrow::FormatDistance(0), ".00");

    // The label is text that turns towards the camera, and such text is not recorded without a
    // main camera.
    MakeMainCamera({0, 0, -10});
    const Varrow& toolkit = Toolkit();
    Varrow::DrawDistance({0, 0, 0}, {3, 0, 0}, kRed);
    // Checked before any step, because the label and its three lines last for one frame only.
    ASSERT_EQ(toolkit.debugTexts().size(), 1u);
    EXPECT_EQ(toolkit.debugTexts()[0].m_TextString, "3.00");
    EXPECT_EQ(toolkit.batchedLines().size(), 3u);
}

// Checks that text objects are reused between frames and that reuse overwrites everything left
// from the previous text: string, size, anchor, name and placement.
TEST_F(VarrowTest, WorldTextsAreRecycledFromThePool) {
    const Varrow& toolkit = Toolkit();
    for (const char* text : {"a", "b", "c"})
        Varrow::DrawString3D({0, 0, 0}, Quaternion::identity(), text, engine::TextAnchor::MiddleCenter, kRed);
    engine.StepFrame();
    ASSERT_EQ(toolkit.worldTexts().size(), 3u);
    // Kept so that the next frame can be shown to reuse this very object, not merely to have the
    // right number of texts.
    const engine::WorldText* first = toolkit.worldTexts()[0].Get();

    // A zero rotation must not reach the transform as NaN.
    Varrow::DrawString3D({1, 2, 3}, Quaternion(0, 0, 0, 0), "kept", engine::TextAnchor::LowerLeft, kRed, 2);
    engine.StepFrame();
    ASSERT_EQ(toolkit.worldTexts().size(), 1u);
    EXPECT_EQ(toolkit.worldTexts()[0].Get(), first);
    EXPECT_EQ(first->text, "kept");
    // The font size is 48 per unit of text size, so size 2 gives 96.
    EXPECT_EQ(first->fontSize, 96);
    EXPECT_EQ(first->anchor, engine::TextAnchor::LowerLeft);
    EXPECT_EQ(first->gameObject()->name, "3DText-kept");
    const Quaternion rotation = first->transform()->rotation();
    EXPECT_FALSE(std::isnan(rotation.w) || std::isnan(rotation.x));
    EXPECT_EQ(first->transform()->position(), Vector3(1, 2, 3));

    // Nothing was requested for this frame, so no text may stay in use. The second idle step shows
    // that the list also stays empty.
    engine.StepFrame();
    EXPECT_TRUE(toolkit.worldTexts().empty());
    engine.StepFrame();
    EXPECT_EQ(toolkit.worldTexts().size(), 0u);

    // The size is cut to a whole number before it is multiplied by 48: 0.5 becomes 0, 1.9 becomes
    // 1 and gives 48, and 2 gives 96.
    const std::pair<float, int> sizes[] = {{0.5f, 0}, {1.9f, 48}, {2, 96}};
    for (const auto& [size, fontSize] : sizes) {
        Varrow::DrawString3D({0, 0, 0}, Quaternion::identity(), "s", engine::TextAnchor::MiddleCenter, kRed, size);
        engine.StepFrame();
        ASSERT_EQ(toolkit.worldTexts().size(), 1u);
        EXPECT_EQ(toolkit.worldTexts()[0]->fontSize, fontSize) << size;
    }
}

TEST_F(VarrowTest, CameraFacingTextNeedsAMainCamera) {
    const Varrow& toolkit = Toolkit();
    Varrow::DrawString3D({0, 0, 0}, "alone", engine::TextAnchor::MiddleCenter, kRed);
    // No frame has been stepped yet, so an empty list means that the text was refused at the call,
    // not that it expired.
    EXPECT_TRUE(toolkit.debugTexts().empty());
    MakeMainCamera({0, 0, -10});
    Varrow::DrawString3D({0, 0, 0}, "seen", engine::TextAnchor::MiddleCenter, kRed);
    ASSERT_EQ(toolkit.debugTexts().size(), 1u);
    // The camera is at z = -10 and the text at the origin, so the text's forward axis must point
    // along (0, 0, -1), towards the camera.
    const Vector3 facing = toolkit.debugTexts()[0].m_TextRotation * Vector3::forward();
    EXPECT_LT(Vector3::Distance(facing, {0, 0, -1}), 1e-5f);
}

TEST_F(VarrowTest, BillboardsAreListedOnceAndHiddenOnesAreSkipped) {
    const Varrow& toolkit = Toolkit();
    // Built without a size, this billboard starts out hidden. It still takes a place in the list,
    // which is why the list holds two entries while only one quad is drawn.
    auto hidden = std::make_shared<DebugBillboard>(nullptr);
    auto shown = std::make_shared<DebugBillboard>(nullptr, Vector3(1, 0, 0), Vector3(0, 0, 0), 2, 0);
    EXPECT_TRUE(hidden->IsHidden());
    EXPECT_EQ(shown->Height(), 1);
    Varrow::AddBillboardToDrawList(hidden);
    Varrow::AddBillboardToDrawList(shown);
    // Adding the same billboard twice must not list it twice, and removing one that was never
    // added must leave the list as it is. Hence the count of 2 below.
    Varrow::AddBillboardToDrawList(shown);
    Varrow::RemoveBillboardFromList(std::make_shared<DebugBillboard>(nullptr));
    EXPECT_EQ(toolkit.billboards().size(), 2u);

    // Counts the billboard quads of the last frame by mesh name, leaving out whatever else was
    // drawn.
    auto quadDraws = [] {
        int count = 0;
        for (const engine::DrawRecord& draw : engine::Graphics::lastFrameDraws())
            if (draw.meshName == "VarrowQuad") ++count;
        return count;
    };
    engine.StepFrame();
    EXPECT_EQ(quadDraws(), 1);
    // Showing a listed billboard takes effect on the next frame without adding it again.
    hidden->set_IsHidden(false);
    engine.StepFrame();
    EXPECT_EQ(quadDraws(), 2);
    Varrow::RemoveBillboardFromList(hidden);
    engine.StepFrame();
    EXPECT_EQ(quadDraws(), 1);
}

TEST_F(VarrowTest, LogLinesExpireOnRealTimeEvenWhenTimeIsFrozen) {
    const Varrow& toolkit = Toolkit();
    // Without a colour or a lifetime the message is white and gone after one frame.
    Varrow::Log("white");
    Varrow::Log("red", kRed, 1);
    ASSERT_EQ(toolkit.logMessages().size(), 2u);
    EXPECT_EQ(toolkit.logMessages()[0].m_Color, Color(1, 1, 1, 1));
    // Frozen before the first step, so scaled time does not advance at all and both messages can
    // expire only by real time.
    engine::Time::set_timeScale(0);
    engine.StepFrame();
    ASSERT_EQ(toolkit.logMessages().size(), 1u);
    EXPECT_EQ(toolkit.logMessages()[0].m_LogMessageText, "red");
    // Slightly more than the 1 s lifetime, so the result does not hang on the exact frame at which
    // it ends.
    engine.StepSeconds(1.1f);
    EXPECT_TRUE(toolkit.logMessages().empty());
}

TEST_F(VarrowTest, FloatGraphsKeepTheirSampleWindowAndSymmetricLabels) {
    const Varrow& toolkit = Toolkit();
    // The first value under a name creates the graph. Its range is symmetric about zero, so a
    // single 3 gives -3 to 3.
    Varrow::DrawFloatGraph("speed", 3);
    ASSERT_EQ(toolkit.floatGraphs().size(), 1u);
    const DebugFloatGraph& speed = toolkit.floatGraphs()[0];
    EXPECT_EQ(speed.m_FloatValuesList, std::vector<float>{3});
    EXPECT_EQ(speed.m_MinValue, -3);
    EXPECT_EQ(speed.m_MaxValue, 3);
    EXPECT_EQ(speed.m_GraphValueLengh, 3);

    // Of the 25 values the window keeps the newest 20, so 1 to 5 drop out and 6 becomes the
    // oldest.
    for (int i = 1; i <= 25; ++i) Varrow::DrawFloatGraph("Speed", static_cast<float>(i));
    ASSERT_EQ(toolkit.floatGraphs().size(), 2u);  // names are case-sensitive
    const DebugFloatGraph& window = toolkit.floatGraphs()[1];
    ASSERT_EQ(window.m_FloatValuesList.size(), 20u);
    EXPECT_EQ(window.m_FloatValuesList.front(), 6);
    EXPECT_EQ(window.m_FloatValuesList.back(), 25);

    DebugFloatGraph labels("l", 20, 1, true, 2);
    // The value with the largest magnitude sets both limits: after -5 and 2 the range is -5 to 5,
    // not -5 to 2.
    labels.AddValue(-5);
    labels.AddValue(2);
    EXPECT_EQ(labels.m_MinValue, -5);
    EXPECT_EQ(labels.m_MaxValue, 5);

    // Without new values a graph goes after 2 s of scaled time, never while time is frozen.
    engine::Time::set_timeScale(0);
    engine.StepSeconds(5);
    EXPECT_EQ(toolkit.floatGraphs().size(), 2u);
    engine::Time::set_timeScale(1);
    engine.StepSeconds(1);
    // The new value restarts the wait for \"speed\" alone. After 1.5 s more, \"Speed\" has been
    // idle for 2.5 s and goes, while \"speed\" has been idle for only 1.5 s and stays.
    Varrow::DrawFloatGraph("speed", 1);
    engine.StepSeconds(1.5f);
    ASSERT_EQ(toolkit.floatGraphs().size(), 1u);
    EXPECT_EQ(toolkit.floatGraphs()[0].m_UniqueFloatName, "speed");
}

TEST_F(VarrowTest, OnlyANewcomerToolkitGivesWay) {
    Varrow* first = Varrow::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->gameObject()->name, "Varrow");
    // A second toolkit on its own object must remove itself, leaving the first one and the
    // instance untouched. The step gives the removal time to take effect.
    engine::GameObject::Create("Second")->AddComponent<Varrow>();
    engine.StepFrame();
    const auto all = engine::FindObjectsOfType<Varrow>();
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0], first);
    EXPECT_EQ(Varrow::Instance(), first);

    // Forgetting the instance finds the living one again.
    Varrow::set_Instance(nullptr);
    EXPECT_EQ(Varrow::Instance(), first);
}

// Destroys the template at once, without waiting for a frame, so that the very next lookup by name
// no longer finds it.
void DropTemplate(const char* name) { engine::DestroyImmediate(engine::AssetRegistry::GetTemplate(name)); }

TEST_F(VarrowTest, TheToolkitIsACopyOfItsTemplateAndThereIsNoneWithoutIt) {
    Varrow* toolkit = Varrow::Instance();
    ASSERT_NE(toolkit, nullptr);
    EXPECT_EQ(toolkit->gameObject()->name, "Varrow");
    EXPECT_NE(toolkit->gameObject(), engine::AssetRegistry::GetTemplate(VarrowTemplates::kToolkit));
    EXPECT_EQ(Varrow::Instance(), toolkit);

    // The living toolkit must go first, since Instance() would otherwise still return it. The
    // destruction is carried out during the step.
    engine::Destroy(toolkit->gameObject());
    engine.StepFrame();
    DropTemplate(VarrowTemplates::kToolkit);
    EXPECT_EQ(Varrow::Instance(), nullptr);
    EXPECT_FALSE(TavikDebug::IsEnable());
    // With neither a toolkit nor a template, drawing and logging must quietly do nothing; neither
    // call may crash or bring a toolkit into being.
    TavikDebug::DrawLine({0, 0, 0}, {1, 0, 0}, kRed);
    Varrow::Log("nowhere");
    engine.StepFrame();
    EXPECT_EQ(engine::FindObjectOfType<Varrow>(), nullptr);
}

TEST_F(VarrowTest, AMissingPartTemplateTurnsOffOnlyWhatItMakes) {
    // Dropped before the toolkit is first used, so that it never gets the chance to make a text,
    // canvas or debug camera from them.
    for (const char* name : {VarrowTemplates::kWorldText, VarrowTemplates::kCanvas, VarrowTemplates::kDebugCamera})
        DropTemplate(name);
    MakeMainCamera({0, 0, -10});
    Varrow& toolkit = Toolkit();
    Varrow::DrawLine({0, 0, 0}, {1, 0, 0}, kRed);
    Varrow::DrawString3D({0, 0, 0}, Quaternion::identity(), "unseen", engine::TextAnchor::MiddleCenter, kRed);
    Varrow::Log("unseen");
    toolkit.ToggleDebugCamera();
    EXPECT_FALSE(toolkit.DebugCameraIsActive()) << "no camera to switch to";
    // The switch to the debug camera did not happen, so time must not have been frozen for it
    // either.
    EXPECT_EQ(engine::Time::timeScale(), 1);
    engine.StepFrame();
    EXPECT_EQ(toolkit.lineMesh().vertexCount(), 2) << "lines still draw";
    EXPECT_TRUE(toolkit.worldTexts().empty());
    EXPECT_EQ(toolkit.canvas(), nullptr);
    // The records expire all the same.
    EXPECT_TRUE(toolkit.debugTexts().empty());
    EXPECT_TRUE(toolkit.logMessages().empty());
}

TEST_F(VarrowTest, FacadeDrawsInADebugBuildAndDoesNothingOtherwise) {
    // Set before the first drawing call, so that any toolkit found later must have been made by a
    // call that should have done nothing.
    engine::Application::SetDebugBuildForTests(false);
    EXPECT_FALSE(TavikDebug::IsEnable());
    TavikDebug::DrawSphere({0, 0, 0}, 1, 10, kRed);
    TavikDebug::DrawString3D("idle", {0, 0, 0}, Quaternion::identity(), true, kRed);
    TavikDebug::Log("idle");
    TavikDebug::DrawFloatGraph("idle", 1);
    engine.StepFrame();
    // Searches the scene instead of calling Instance(), which would create the toolkit whose
    // absence is being checked.
    EXPECT_EQ(engine::FindObjectOfType<Varrow>(), nullptr);

    engine::Application::SetDebugBuildForTests(true);
    TavikDebug::DrawCircle({0, 0, 0}, 1, 30, kRed, TavikDebug::PlaneAxis::XZ, 0);
    // No main camera: the camera-facing text keeps a usable rotation.
    TavikDebug::DrawString3D("shown", {0, 0, 0}, Quaternion::identity(), true, kRed);
    Varrow* toolkit = engine::FindObjectOfType<Varrow>();
    ASSERT_NE(toolkit, nullptr);
    // The circle is drawn with 32 lines, as in the shape table. No frame has been stepped, so its
    // one-frame lines are still in the batch.
    EXPECT_EQ(toolkit->batchedLines().size(), 32u);
    ASSERT_EQ(toolkit->debugTexts().size(), 1u);
    EXPECT_EQ(toolkit->debugTexts()[0].m_TextRotation, Quaternion::identity());
}

TEST_F(VarrowTest, F9TogglesTheDebugCameraAndFreezesTime) {
    engine::Camera* game = MakeMainCamera({1, 2, 3});
    game->fieldOfView = 42;
    Varrow& toolkit = Toolkit();
    // The cursor starts hidden and locked, the opposite of what the debug camera needs, so both
    // the change and the later restoration can be seen.
    engine::Cursor::set_visible(false);
    engine::Cursor::set_lockState(engine::CursorLockMode::Locked);
    // Press and release fall in separate frames, so each call counts as a new key press and
    // toggles once.
    auto pressF9 = [this] {
        engine.Key(engine::KeyCode::F9, true);
        engine.StepFrame();
        engine.Key(engine::KeyCode::F9, false);
        engine.StepFrame();
    };
    pressF9();
    ASSERT_TRUE(toolkit.DebugCameraIsActive());
    QvxCamera* debugCamera = toolkit.DebugCamera();
    ASSERT_NE(debugCamera, nullptr);
    EXPECT_EQ(engine::Time::timeScale(), 0);
    EXPECT_TRUE(engine::Cursor::visible());
    EXPECT_EQ(engine::Cursor::lockState(), engine::CursorLockMode::None);
    // The debug camera takes over the game camera's position and field of view, while
    // Camera::main() still returns the game camera.
    EXPECT_EQ(debugCamera->transform()->position(), Vector3(1, 2, 3));
    EXPECT_EQ(debugCamera->camera()->fieldOfView, 42);
    EXPECT_EQ(toolkit.MainCamera(), game->gameObject());
    EXPECT_EQ(engine::Camera::main(), game);
    // The game camera's glyph is drawn every frame while the debug camera flies.
    EXPECT_EQ(toolkit.lineMesh().vertexCount(), 2 * (32 + 12 + 48 + 12));

    // Frozen time does not stop the flight; holding E and Q together goes down.
    engine.Key(engine::KeyCode::E, true);
    engine.Key(engine::KeyCode::Q, true);
    engine.StepFrame();
    engine.Key(engine::KeyCode::E, false);
    engine.Key(engine::KeyCode::Q, false);
    // The flight started at y = 2. With E and Q both held it must sink; if the two keys cancelled
    // out, the height would not change.
    EXPECT_LT(debugCamera->transform()->position().y, 2);

    pressF9();
    EXPECT_FALSE(toolkit.DebugCameraIsActive());
    // The debug camera is switched off rather than destroyed, which is why the pointer can still
    // be used here and matches again after the third press.
    EXPECT_FALSE(debugCamera->gameObject()->activeInHierarchy());
    EXPECT_EQ(engine::Time::timeScale(), 0);  // resuming is left to the time controls
    EXPECT_FALSE(engine::Cursor::visible());
    EXPECT_EQ(engine::Cursor::lockState(), engine::CursorLockMode::Locked);
    pressF9();
    EXPECT_TRUE(toolkit.DebugCameraIsActive());
    EXPECT_EQ(toolkit.DebugCamera(), debugCamera);  // made once, then reused
}

// One wheel notch changes the speed by a step that grows with the speed itself, and the result is
// kept between 0.01 and 10.
TEST_F(VarrowTest, TheMouseWheelScalesTheDebugCameraSpeedWithinItsRange) {
    Varrow& toolkit = Toolkit();
    toolkit.ToggleDebugCamera();
    QvxCamera* debugCamera = toolkit.DebugCamera();
    ASSERT_NE(debugCamera, nullptr);
    const struct {
        float start;
        float wheel;
        // At 0.5 a notch adds 2 * 0.02 and gives 0.54; at 5 it adds 10 * 0.02 and gives 5.2. From
        // 9.9 the result stops at 10, and from 0.02 downwards it stops at 0.01.
        float expected;
    } cases[] = {{0.5f, 1, 0.5f + 2 * 0.02f}, {5, 1, 5 + 10 * 0.02f}, {9.9f, 1, 10}, {0.02f, -1, 0.01f}};
    for (const auto& c : cases) {
        // Written directly, so that each row starts from its own speed and not from the previous
        // result.
        debugCamera->m_DebugCameraMovSpeedMultiplier = c.start;
        engine::InputFeed::MouseScroll({0, c.wheel});
        engine.StepFrame();
        EXPECT_NEAR(debugCamera->GetDebugCameraMovSpeedMultiplier(), c.expected, 1e-5f) << c.start;
    }
}

TEST_F(VarrowTest, TheCanvasShowsOneLinePerLogMessageInItsColour) {
    const Varrow& toolkit = Toolkit();
    Varrow::Log("brief", kRed);
    Varrow::Log("kept", Color(0, 1, 0, 1), 1);
    engine.StepFrame();
    QvxCanvas* canvas = toolkit.canvas();
    ASSERT_NE(canvas, nullptr);
    ASSERT_EQ(canvas->logTexts().size(), 2u);
    EXPECT_EQ(canvas->logTexts()[0]->text(), "brief");
    EXPECT_EQ(canvas->logTexts()[0]->color(), kRed);
    // Refers to the object that shows \"brief\" now. Once that message expires, the same object
    // must be rewritten with the text and colour of \"kept\", not destroyed in its place.
    const engine::Text* survivor = canvas->logTexts()[0].Get();
    engine.StepFrame();
    ASSERT_EQ(canvas->logTexts().size(), 1u);
    EXPECT_EQ(canvas->logTexts()[0].Get(), survivor);
    EXPECT_EQ(survivor->text(), "kept");
    EXPECT_EQ(survivor->color(), Color(0, 1, 0, 1));
}

TEST_F(VarrowTest, GraphViewsPlaceTheirPointsFromTheFrameAfterTheyAreMade) {
    const Varrow& toolkit = Toolkit();
    Varrow::DrawFloatGraph("fps", 1);
    engine.StepFrame();
    QvxCanvas* canvas = toolkit.canvas();
    ASSERT_NE(canvas, nullptr);
    ASSERT_EQ(canvas->graphViews().size(), 1u);
    const QvxFloatGraph* view = canvas->graphViews()[0].Get();
    // The frame that makes the view leaves it without points; they are placed from the next frame
    // on.
    EXPECT_TRUE(view->linePoints().empty());

    // Together with the earlier 1 this makes 21 values, so the first one drops out and the window
    // holds 1 to 20.
    for (int i = 1; i <= 20; ++i) Varrow::DrawFloatGraph("fps", static_cast<float>(i));
    engine.StepFrame();
    ASSERT_EQ(view->linePoints().size(), 20u);
    // Values oldest first: the oldest sits on the rightmost point, the newest on the leftmost.
    const DebugFloatGraph& graph = toolkit.floatGraphs()[0];
    // The larger the graph's length, the flatter the curve. With a length of 20 the scale is 50 /
    // 20 = 2.5, which puts the oldest value, 1, at 2.5 and the newest, 20, at 50.
    const float scale = 50 / graph.m_GraphValueLengh;
    EXPECT_FLOAT_EQ(view->linePoints().back()->anchoredPosition().y, graph.m_FloatValuesList.front() * scale);
    EXPECT_FLOAT_EQ(view->linePoints().front()->anchoredPosition().y, 20 * scale);
    // The label's height follows the rightmost point, which holds the oldest value, while its text
    // shows the newest one, 20.
    EXPECT_FLOAT_EQ(view->valueLabel()->GetComponent<engine::RectTransform>()->anchoredPosition().y,
                    view->linePoints().back()->anchoredPosition().y);
    EXPECT_EQ(view->valueLabel()->text(), "20");
}

TEST_F(VarrowTest, TheInfoPanelDescribesTheSurfaceUnderTheCrosshair) {
    MakeMainCamera({0, 0, -10});
    auto* wall = engine::GameObject::Create("Wall");
    wall->AddComponent<engine::BoxCollider>()->size = {10, 10, 1};
    auto* renderer = wall->AddComponent<engine::MeshRenderer>();
    std::vector<std::shared_ptr<engine::Material>> materials;
    for (const char* name : {"brick", "moss", "paint"}) {
        materials.push_back(std::make_shared<engine::Material>(engine::Shader::Find("Unlit/Color")));
        materials.back()->name = name;
    }
    renderer->set_sharedMaterials(materials);

    QvxDebugCameraInfos* panel = FlyDebugCamera();
    ASSERT_NE(panel, nullptr);
    Varrow& toolkit = Toolkit();
    EXPECT_TRUE(panel->rayHitShown());
    EXPECT_TRUE(panel->materialsShown());
    const std::vector<std::string> lines = panel->shownLines();
    const std::vector<std::string> expected = {"Mat (0): brick", "Mat (1): moss", "Mat (2): paint"};
    // Searches for the three lines as an unbroken run, so the order of the materials and their
    // indices are checked too, not just their presence.
    EXPECT_TRUE(std::search(lines.begin(), lines.end(), expected.begin(), expected.end()) != lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "ray hit Object name: \"Wall\""), lines.end());

    // Looking away hides the hit and material sections.
    toolkit.DebugCamera()->transform()->set_rotation(Quaternion::Euler(0, 180, 0));
    engine.StepFrame();
    EXPECT_FALSE(panel->rayHitShown());
    EXPECT_FALSE(panel->materialsShown());

    toolkit.ToggleDebugCamera();
    // The panel is hidden by the toggle itself, without waiting for a frame.
    EXPECT_FALSE(panel->gameObject()->activeSelf());

    // Each row sets a time scale, calls one control and checks the result. The step is 0.1 and the
    // scale stays within 0 and 100, so 99.95 stops at 100 and 0.05 stops at 0. Pause goes to 0
    // from any scale tried, and resume goes to 1.
    const struct {
        float scale;
        void (QvxDebugCameraInfos::*control)();
        float expected;
    } controls[] = {{99.95f, &QvxDebugCameraInfos::SpeedUpTime, 100},
                    {0.05f, &QvxDebugCameraInfos::SlowDownTime, 0},
                    {3, &QvxDebugCameraInfos::PauseTime, 0},
                    {0, &QvxDebugCameraInfos::ResumeTime, 1}};
    for (const auto& c : controls) {
        engine::Time::set_timeScale(c.scale);
        (panel->*c.control)();
        EXPECT_FLOAT_EQ(engine::Time::timeScale(), c.expected) << c.scale;
    }
}

TEST_F(VarrowTest, ThePanelTogglesHideItsSectionsAndItsButtonsDriveTime) {
    MakeMainCamera({0, 0, -10});
    // A bare collider: the hit is described, but there are no materials to list.
    engine::GameObject::Create("Post")->AddComponent<engine::BoxCollider>()->size = {4, 4, 1};
    QvxDebugCameraInfos* panel = FlyDebugCamera();
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(panel->panelToggle(), nullptr);
    ASSERT_NE(panel->detailsToggle(), nullptr);
    EXPECT_TRUE(panel->rayHitShown());
    EXPECT_FALSE(panel->materialsShown());
    const std::vector<std::string> shown = panel->shownLines();
    // Not a mesh collider: no triangle, zero coordinates.
    for (const char* line : {"ray hit triangleIndex: -1", "ray hit barycentricCoordinate: (0.00, 0.00, 0.00)",
                             "ray hit textureCoord: (0.00, 0.00)", "ray hit textureCoord2: (0.00, 0.00)",
                             "ray hit Object name: \"Post\""})
        EXPECT_NE(std::find(shown.begin(), shown.end(), line), shown.end()) << line;

    // Details off: the sections stay hidden even while the crosshair still hits.
    panel->detailsToggle()->set_isOn(false);
    engine.StepFrame();
    EXPECT_FALSE(panel->rayHitShown());
    EXPECT_EQ(panel->shownLines().size(), 2u) << "only the time lines are left";

    // The panel toggle hides the body; turning the details back on shows it again.
    panel->panelToggle()->set_isOn(false);
    EXPECT_TRUE(panel->shownLines().empty());
    panel->detailsToggle()->set_isOn(true);
    // Turning the details on also turns the panel back on, since they could not be seen inside a
    // hidden body.
    EXPECT_TRUE(panel->panelToggle()->isOn());
    // The hit section is filled in again during a frame, so it can be checked only after a step.
    engine.StepFrame();
    EXPECT_TRUE(panel->rayHitShown());

    ASSERT_EQ(panel->timeButtons().size(), 4u);
    // The buttons are pressed in this order and each works on the scale the one before it left:
    // pause gives 0, resume 1, speed up 1.1, and slow down returns to 1.
    const float expected[] = {0, 1, 1.1f, 1};  // pause, resume, speed up, slow down
    for (size_t i = 0; i < 4; ++i) {
        panel->timeButtons()[i]->onClick.Invoke();
        EXPECT_FLOAT_EQ(engine::Time::timeScale(), expected[i]) << panel->timeButtons()[i]->gameObject()->name;
    }
}

TEST_F(VarrowTest, TheInfoPanelPlacesAMeshHitOnItsTriangle) {
    MakeMainCamera({0, 0, -10});
    // One quad facing the camera, split along its diagonal, with texture coordinates 0..1.
    auto quad = std::make_shared<engine::Mesh>("Quad");
    quad->SetVertices({{-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, {1, -1, 0}});
    quad->SetUVs({{0, 0}, {0, 1}, {1, 1}, {1, 0}});
    // Triangle 0 covers the upper left half and triangle 1, with corners 0, 2 and 3, the lower
    // right half.
    quad->SetTriangles({0, 1, 2, 0, 2, 3});
    auto* board = engine::GameObject::Create("Board");
    // The camera looks along x = 0, so moving the board by -0.5 places the hit at local x = 0.5,
    // off the diagonal and clearly inside one triangle.
    board->transform()->set_position({-0.5f, 0, 0});
    board->AddComponent<engine::MeshCollider>()->SetMesh(quad);
    QvxDebugCameraInfos* panel = FlyDebugCamera();
    ASSERT_NE(panel, nullptr);
    // The crosshair hits the board at its local (0.5, 0), inside the second triangle.
    const std::vector<std::string> shown = panel->shownLines();
    // For the point (0.5, 0) the corners (-1, -1), (1, 1) and (1, -1) weigh 0.25, 0.5 and 0.25.
    // The same weights on their texture coordinates (0, 0), (1, 1) and (1, 0) give (0.75, 0.5).
    // The distance is the 10 units from the camera to the board.
    for (const char* line : {"ray hit triangleIndex: 1", "ray hit barycentricCoordinate: (0.25, 0.50, 0.25)",
                             "ray hit textureCoord: (0.75, 0.50)", "ray hit distance: 10"})
        EXPECT_NE(std::find(shown.begin(), shown.end(), line), shown.end()) << line;
}

TEST_F(VarrowTest, ThePathVisualizerDrawsTheAgentsPathUnlessSwitchedOff) {
    MakeMainCamera({0, 20, -20});
    auto* ground = engine::GameObject::Create("Ground");
    ground->transform()->set_position({0, -0.5f, 0});
    // The ground's top lies at y = 0 and spans z from -2 to 2. The wall blocks z from 0 to 2, so
    // the way along z = 1 is closed and the path must bend through the open half.
    ground->AddComponent<engine::BoxCollider>()->size = {20, 1, 4};
    auto* wall = engine::GameObject::Create("Wall");
    wall->transform()->set_position({0, 1, 1});
    wall->AddComponent<engine::BoxCollider>()->size = {1, 2, 2};
    // Built once the ground and the wall are in place, and before the agent asks for a path.
    engine::GameObject::Create("Surface")->AddComponent<engine::NavMeshSurface>()->BuildNavMesh();

    Varrow& toolkit = Toolkit();
    Varrow::DrawSphere({0, 0, 0}, 0.1f, 4, kRed);
    engine.StepFrame();
    // The size of one sphere is measured instead of written down, so the path check below does not
    // depend on how finely spheres are divided.
    const int sphereVertices = toolkit.lineMesh().vertexCount();
    ASSERT_GT(sphereVertices, 0);

    auto* unit = engine::GameObject::Create("Unit");
    unit->transform()->set_position({-8, 0, 1});
    auto* agent = unit->AddComponent<engine::NavMeshAgent>();
    // The agent must stay where it is; if it moved, the path and the remaining distance could
    // change between the drawing and the checks.
    agent->speed = 0;
    unit->AddComponent<AgentPathVisualizerComp>();
    ASSERT_TRUE(agent->SetDestination({8, 0, 1}));
    const auto corners = static_cast<int>(agent->path().corners.size());
    ASSERT_GE(corners, 3) << "the path bends around the wall";
    engine.StepFrame();
    // One sphere per corner and one line between neighbouring corners. With 3 corners that is 3
    // spheres and 2 lines, so 4 vertices on top of the spheres.
    EXPECT_EQ(toolkit.lineMesh().vertexCount(), corners * sphereVertices + 2 * (corners - 1));
    ASSERT_EQ(toolkit.worldTexts().size(), 1u);
    char distance[32];
    std::snprintf(distance, sizeof distance, "%.1f", static_cast<double>(agent->remainingDistance()));
    EXPECT_EQ(toolkit.worldTexts()[0]->text, distance);
    // The distance label floats one unit above the path's last corner.
    EXPECT_EQ(toolkit.worldTexts()[0]->transform()->position(), agent->path().corners.back() + Vector3(0, 1, 0));

    // Switched off, the frame's mesh holds only a sphere drawn by hand.
    toolkit.settings().m_EnableAgentPathVisualization = false;
    // The hand-drawn sphere gives the frame something to build a mesh from, so the count shows
    // this frame and cannot be left over from the last one.
    Varrow::DrawSphere({0, 0, 0}, 0.1f, 4, kRed);
    engine.StepFrame();
    EXPECT_EQ(toolkit.lineMesh().vertexCount(), sphereVertices);
    EXPECT_TRUE(toolkit.worldTexts().empty());
}

}  // namespace
}  // namespace game
