/*
 * Runs the sphere, touch and mesh carvers inside a headless engine and checks what they queue on a
 * CarvableArea and how much of its grid disappears. A carver builds its outline and queues a carve
 * on the area, and the area executes it in a later frame. Tests thus read pendingCount right after
 * a carve, and measure GridArea before and after stepping frames. Touch tests feed the carver
 * either by dispatching events directly or through a TouchManager with injected touches. Mesh
 * tests cut a cube with the plane through its object and compare the section with whole blocks.
 */
#include "carving/MeshCarver.h"
#include "carving/SphereCarver.h"
#include "carving/TouchCarver.h"

#include "CarvingWorld.h"
#include "carving/VectorEx.h"
#include "core/GameData.h"
#include "core/TouchManager.h"
#include "core/TavikBool.h"
#include "core/TavikEvent.h"
#include "core/TavikGameState.h"
#include "core/TavikVector2.h"
#include "engine/core/Asset.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

#include <gtest/gtest.h>

#include <cmath>

namespace game::carving_test {
namespace {

// 100000 integer units per world unit, squared.
constexpr double kUnitArea = 1e10;  // one world unit², in integer units²

TEST_F(CarvingWorld, SphereCarverInMoveModeCarvesAgainOnlyAfterMovingFarEnough) {
    CarvableArea* area = MakeUnitSlab();
    area->frameInterval = 1000;  // keep every carve queued, to count them
    engine::GameObject* object = engine::GameObject::Create("Carver");
    object->transform()->set_position({1, 1, 0});
    auto* carver = object->AddComponent<SphereCarver>();
    carver->carveExecution = CarveExecution::Move;
    // In Move mode the first frame carves without any movement, and the next two must add nothing.
    engine.StepFrames(3);
    EXPECT_EQ(area->pendingCount(), 1u) << "standing still carves once";
    EXPECT_EQ(carver->GetVertices().size(), 20u);
    EXPECT_EQ(carver->GetVertices()[0], VectorEx::ToVector2i(engine::Vector2(1.0f, 0.5f)));

    // The explicit carve raises the count to 2. If it also moved the reference to (3, 3), the step
    // to x = 1.04 would count as a long move and carve again.
    carver->Carve(engine::Vector3{3, 3, 0});  // does not move where Move mode measures from
    carver->transform()->set_position({1.04f, 1, 0});
    engine.StepFrames(2);
    EXPECT_EQ(area->pendingCount(), 2u);
    // This is 0.06 from the last carve at x = 1 but only 0.02 from the previous position, so the
    // distance is measured from the last carve in Move mode, not from frame to frame.
    carver->transform()->set_position({1.06f, 1, 0});
    engine.StepFrame();
    EXPECT_EQ(area->pendingCount(), 3u);

    carver->diameter = 0;  // a shape that cannot be built carves nothing
    carver->Carve();
    EXPECT_EQ(area->pendingCount(), 3u);
    EXPECT_TRUE(engine.log().Contains(engine::LogLevel::Error, "diameter must be positive"));
}

// A playing game data with touch values and events, and an orthographic main camera at z = -10.
class TouchCarverTest : public CarvingWorld {
protected:
    // The game data becomes the shared instance before a test creates its carver, and the camera
    // is tagged so that it can be found as the main one.
    TouchCarverTest() {
        data = engine::AssetRegistry::Create<GameData>("GameData");
        data->gameState = engine::AssetRegistry::Create<TavikGameState>("gameState");
        data->touchDown = engine::AssetRegistry::Create<TavikBool>("touchDown");
        data->touchPositionScreen = engine::AssetRegistry::Create<TavikVector2>("touchPositionScreen");
        data->onTouchBegan = engine::AssetRegistry::Create<TavikEvent>("onTouchBegan");
        data->onTouchMoved = engine::AssetRegistry::Create<TavikEvent>("onTouchMoved");
        data->gameState->set_value(GameState::Playing);
        BaseGameData::SetInstance(data);

        engine::GameObject* cameraObject = engine::GameObject::Create("Main Camera");
        cameraObject->set_tag("MainCamera");
        cameraObject->transform()->set_position({0, 0, -10});
        camera = cameraObject->AddComponent<engine::Camera>();
        camera->orthographic = true;
    }
    // The instance is static and would outlive the fixture, so it is cleared for the next test.
    ~TouchCarverTest() override { BaseGameData::SetInstance(nullptr); }

    // The values are set before the event goes out, because the carver handles it inside Dispatch
    // and reads them there. The point makes a round trip from world to screen and back, which is
    // why results are compared with ExpectNear.
    void Touch(engine::Vector2 world, bool began) {
        const engine::Vector3 screen = camera->WorldToScreenPoint(engine::Vector3{world.x, world.y, 0});
        data->touchDown->set_value(true);
        data->touchPositionScreen->set_value(engine::Vector2(screen.x, screen.y));
        (began ? data->onTouchBegan : data->onTouchMoved)->Dispatch();
    }

    static void ExpectNear(engine::Vector2 actual, engine::Vector2 expected) {
        EXPECT_NEAR(actual.x, expected.x, 1e-4f);
        EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    }

    GameData* data = nullptr;
    engine::Camera* camera = nullptr;
};

TEST_F(TouchCarverTest, StrokeCarvesACircleThenACapsuleFromTheLastCarvedPoint) {
    CarvableArea* area = MakeSlab({0, 0, 0.5f}, {4, 4, 1});  // face [-2, 2]² at z = 0
    auto* carver = engine::GameObject::Create("Touch")->AddComponent<TouchCarver>();
    // The area only starts on the next frame, so its grid must exist before it is measured and
    // carved.
    engine.StepFrames(2);
    const double before = GridArea(area->grid());

    Touch(engine::Vector2(0, 0), true);
    EXPECT_EQ(area->pendingCount(), 1u);
    EXPECT_EQ(carver->GetVertices().size(), 20u);
    CarveBounds bounds = carver->GetBounds();
    ExpectNear(bounds.lowerPoint, engine::Vector2(-0.5f, -0.5f));
    ExpectNear(bounds.upperPoint, engine::Vector2(0.5f, 0.5f));

    Touch(engine::Vector2(0.03f, 0), false);  // not farther than the threshold
    EXPECT_EQ(area->pendingCount(), 1u);
    // The phase follows each move event, while the previous point advances only when a carve is
    // queued. Small moves thus add up until they pass the threshold.
    EXPECT_EQ(carver->touchPhase(), engine::TouchPhase::Moved);
    ExpectNear(carver->previousTouchPoint(), engine::Vector2(0, 0));
    // The segment runs from (0, 0) to (0.03, 0), and the radius 0.5 takes its right edge to 0.53.
    bounds = carver->GetBounds();  // the segment from the last carved point, grown by the radius
    ExpectNear(bounds.lowerPoint, engine::Vector2(-0.5f, -0.5f));
    ExpectNear(bounds.upperPoint, engine::Vector2(0.53f, 0.5f));

    Touch(engine::Vector2(1, 0), false);
    EXPECT_EQ(area->pendingCount(), 2u);
    // A moved touch builds a capsule, 20 segments plus 2 points, instead of the circle.
    EXPECT_EQ(carver->GetVertices().size(), 22u);
    ExpectNear(carver->previousTouchPoint(), engine::Vector2(1, 0));

    engine.StepFrames(2);
    EXPECT_EQ(area->pendingCount(), 0u);
    // The circle lies inside the capsule: one capsule of radius 0.5 and length 1 is gone.
    const double removed = (before - GridArea(area->grid())) / kUnitArea;
    // Two half circles of radius 0.5 and a 1 x 1 middle give about 1.785. The 20-sided outline
    // falls some 0.013 short of the true circle, which the tolerance covers.
    EXPECT_NEAR(removed, M_PI * 0.25 + 1.0, 0.02);
    // Each carve adds two draws to the mask, so the circle and the capsule make four.
    EXPECT_EQ(MaskDraws(*area).size(), 4u);
}

TEST_F(TouchCarverTest, InjectedTouchesThroughTheTouchManagerCarveTheStroke) {
    CarvableArea* area = MakeSlab({0, 0, 0.5f}, {4, 4, 1});
    engine::GameObject::Create("TouchManager")->AddComponent<TouchManager>();
    auto* carver = engine::GameObject::Create("Touch")->AddComponent<TouchCarver>();
    engine.StepFrames(2);
    const double before = GridArea(area->grid());
    auto pixels = [&](float x) {
        const engine::Vector3 screen = camera->WorldToScreenPoint(engine::Vector3{x, 0, 0});
        return engine::Vector2(screen.x, screen.y);
    };

    // An injected touch reaches the carver only when a frame runs, so each one is followed by a
    // step.
    engine.TouchDown(0, pixels(-1));
    engine.StepFrame();
    EXPECT_TRUE(TavikBool::ValueOf(data->touchDown));
    ExpectNear(carver->previousTouchPoint(), engine::Vector2(-1, 0));
    engine.TouchMove(0, pixels(0));
    engine.StepFrame();
    engine.TouchMove(0, pixels(1));
    engine.StepFrame();
    EXPECT_EQ(carver->touchPhase(), engine::TouchPhase::Moved);
    ExpectNear(carver->previousTouchPoint(), engine::Vector2(1, 0));
    engine.TouchUp(0, pixels(1));
    // The extra frames deliver the release and let the queue run empty before the area is
    // measured.
    engine.StepFrames(3);
    EXPECT_FALSE(TavikBool::ValueOf(data->touchDown));

    // A circle and two segments from one unit left to one unit right: one capsule of length 2.
    EXPECT_EQ(area->pendingCount(), 0u);
    const double removed = (before - GridArea(area->grid())) / kUnitArea;
    EXPECT_NEAR(removed, M_PI * 0.25 + 2.0, 0.03);
    // The release leaves the last carved point where it was.
    ExpectNear(carver->previousTouchPoint(), engine::Vector2(1, 0));
}

TEST_F(TouchCarverTest, TouchesAreIgnoredWhileNotPlayingOrNotDown) {
    CarvableArea* area = MakeSlab({0, 0, 0.5f}, {4, 4, 1});
    engine::GameObject::Create("Touch")->AddComponent<TouchCarver>();
    engine.StepFrame();

    data->gameState->set_value(GameState::Menu);
    // The touch is down here, so only the game state can stop it.
    Touch(engine::Vector2(0, 0), true);
    data->gameState->set_value(GameState::Playing);
    // Playing again, but with the touch up. The events are dispatched by hand because Touch would
    // set touchDown back to true.
    data->touchDown->set_value(false);
    data->onTouchBegan->Dispatch();
    data->onTouchMoved->Dispatch();
    EXPECT_EQ(area->pendingCount(), 0u);
}

TEST_F(TouchCarverTest, WithoutAMainCameraTouchesWaitForOne) {
    camera->gameObject()->set_tag("Untagged");
    CarvableArea* area = MakeSlab({0, 0, 0.5f}, {4, 4, 1});
    engine::GameObject::Create("Touch")->AddComponent<TouchCarver>();
    // Already logged when the component is added, before a frame has run.
    EXPECT_TRUE(engine.log().Contains(engine::LogLevel::Warning, "TouchCarver: no main camera"));
    engine.StepFrame();
    Touch(engine::Vector2(0, 0), true);
    EXPECT_EQ(area->pendingCount(), 0u);

    camera->gameObject()->set_tag("MainCamera");
    // The same carver picks up the camera once it is tagged. The earlier touch was dropped, not
    // kept for later, so the count is 1.
    Touch(engine::Vector2(0, 0), true);
    EXPECT_EQ(area->pendingCount(), 1u);
}

// A cube object in front of the unit slab, its centre at z = 0.
class MeshCarverTest : public CarvingWorld {
protected:
    // Without a filter the caller can attach its own before the first frame, to set up missing or
    // unusual meshes.
    MeshCarver* MakeCubeCarver(engine::Vector3 position, bool withFilter = true) {
        engine::GameObject* cube = engine::GameObject::Create("Cube");
        cube->transform()->set_position(position);
        if (withFilter) {
            cube->AddComponent<engine::MeshFilter>()->set_sharedMesh(CubeMesh());
            cube->AddComponent<engine::MeshRenderer>();
        }
        return cube->AddComponent<MeshCarver>();
    }
};

TEST_F(MeshCarverTest, CubeCutAtMidHeightCarvesItsSquareSection) {
    CarvableArea* area = MakeUnitSlab();
    MeshCarver* carver = MakeCubeCarver({2.5f, 2.5f, 0});
    engine.StepFrames(2);

    // The plane cuts the four edges along z and the diagonals of the four side faces. Two
    // triangles share each of those, so duplicate crossings must merge to leave 8 points.
    EXPECT_EQ(carver->GetVertices().size(), 8u) << "the corners and the face diagonals' crossings";
    EXPECT_EQ(carver->GetMesh().vertices.size(), 8u);
    EXPECT_TRUE(area->grid().block(2, 2).polygons.empty()) << "the section is exactly block (2, 2)";
    EXPECT_EQ(area->grid().block(1, 2).polygons.size(), 1u);
    // One of the 25 blocks is gone, and each of the other 24 has 8 edge vertices.
    EXPECT_EQ(area->edgeMesh()->vertexCount(), 24 * 8);
    ASSERT_EQ(MaskDraws(*area).size(), 2u);
    EXPECT_EQ(MaskDraws(*area)[0].vertexCount, 8) << "the brush is the whole world-space mesh";
}

TEST_F(MeshCarverTest, ScaleFactorScalesTheSectionOnlyWhileCarving) {
    CarvableArea* area = MakeUnitSlab();
    MeshCarver* carver = MakeCubeCarver({2.5f, 2.5f, 0});
    carver->scaleFactor = 1.5f;
    engine.StepFrame();
    // The object's own scale must be back to one as soon as the carve is queued.
    EXPECT_EQ(carver->transform()->localScale(), engine::Vector3::one());
    // Read between the frame that queues the carve and the one that executes it.
    const double before = GridArea(area->grid());
    engine.StepFrame();
    // The unit section grows to 1.5 x 1.5 = 2.25 square units.
    EXPECT_NEAR((before - GridArea(area->grid())) / kUnitArea, 2.25, 1e-3);
    const CarveBounds bounds = carver->GetBounds();
    // The section reaches 0.75 from its centre, from 1.75 to 3.25. The bounds may be wider but not
    // narrower, or blocks under the outline would be missed.
    EXPECT_LE(bounds.lowerPoint.x, 1.75f);
    EXPECT_GE(bounds.upperPoint.y, 3.25f);
}

TEST_F(MeshCarverTest, ShrinkingScaleFactorStillCarvesEveryBlockUnderTheOutline) {
    CarvableArea* area = MakeUnitSlab();
    // A 2 x 2 section at half scale: the doubly scaled object bounds would cover only [2, 3]².
    MeshCarver* carver = MakeCubeCarver({2.5f, 2.5f, 0});
    carver->transform()->set_localScale({4, 4, 4});
    carver->scaleFactor = 0.5f;
    engine.StepFrame();
    const double before = GridArea(area->grid());
    engine.StepFrame();
    // The side is 4 * 0.5 = 2, so the section covers [1.5, 3.5] on both axes.
    EXPECT_NEAR((before - GridArea(area->grid())) / kUnitArea, 4.0, 1e-3);
    EXPECT_TRUE(area->grid().block(2, 2).polygons.empty());
    // Block (1, 1) spans [1, 2] on both axes and loses its corner from 1.5 up, 0.5 x 0.5 = 0.25.
    // Block (3, 3) loses the opposite corner.
    EXPECT_NEAR(NetArea(area->grid().block(1, 1).polygons) / kUnitArea, 0.75, 1e-4);
    EXPECT_NEAR(NetArea(area->grid().block(3, 3).polygons) / kUnitArea, 0.75, 1e-4);
}

TEST_F(MeshCarverTest, MissingMeshOrSectionCarvesNothing) {
    CarvableArea* area = MakeUnitSlab();
    MakeCubeCarver({2.5f, 2.5f, 0}, false);
    MeshCarver* empty = MakeCubeCarver({1.5f, 1.5f, 0}, false);
    empty->gameObject()->AddComponent<engine::MeshFilter>();
    // A mesh that lies wholly beyond the plane through its object gives no section.
    MeshCarver* beyond = MakeCubeCarver({3.5f, 3.5f, 0}, false);
    auto offset = std::make_shared<engine::Mesh>("Offset");
    // The lowest z is 1 in front of an object at z = 0, so no edge reaches the plane.
    offset->SetVertices({{0, 0, 1}, {0, 1, 1}, {1, 0, 2}});
    offset->SetTriangles({0, 1, 2});
    beyond->gameObject()->AddComponent<engine::MeshFilter>()->set_sharedMesh(offset);
    engine.StepFrame();

    EXPECT_EQ(area->pendingCount(), 0u);
    EXPECT_TRUE(engine.log().Contains(engine::LogLevel::Warning, "MeshCarver: no mesh filter"));
    EXPECT_TRUE(engine.log().Contains(engine::LogLevel::Warning, "MeshCarver: the mesh filter has no mesh"));
    EXPECT_TRUE(engine.log().Contains(engine::LogLevel::Warning, "fewer than three points"));
}

}  // namespace
}  // namespace game::carving_test
