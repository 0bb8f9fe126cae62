/*
 * Checks the scene helpers against small hand-built scenes whose results can be worked out on
 * paper: bounds of objects and lists, camera projection, material colour, animator state,
 * ballistic paths, and screen-space UI layout. Builder functions make colliders, meshes and
 * cameras, while UiWorld adds a fixed screen, a camera and a master canvas for the UI tests. Some
 * helpers read the camera or layer mask from the world's game data, so those tests assign it
 * themselves and also check the result before it is set. Animator and layout changes show up after
 * stepped frames, so the number of steps between a call and its check is part of what is tested.
 */
#include "UtilTestWorld.h"

#include "util/TavikExtensions.h"
#include "util/TavikUtilities.h"

#include "core/Game.h"
#include "core/TavikLayerMask.h"
#include "ui/ScrollBehavior.h"
#include "ui/UICanvas.h"

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/VerticalLayoutGroup.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace TE = game::TavikExtensions;
namespace TU = game::TavikUtilities;
using engine::Bounds;
using engine::Vector3;

namespace {

// Compares axis by axis with an absolute tolerance, so checks on large pixel coordinates pass a
// wider one.
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// The object stays at the origin with unit scale, so the collider's world box is simply center ±
// size / 2.
engine::GameObject* Box(const char* name, Vector3 center, Vector3 size, bool trigger = false) {
    auto* go = engine::GameObject::Create(name);
    auto* collider = go->AddComponent<engine::BoxCollider>();
    collider->center = center;
    collider->size = size;
    collider->isTrigger = trigger;
    return go;
}

// Two opposite corners are enough, since bounds depend on the extreme vertices alone. They must be
// recalculated after the vertices are set, or the renderer would report stale bounds.
engine::MeshRenderer* MeshBox(engine::GameObject* go, Vector3 min, Vector3 max) {
    auto mesh = std::make_shared<engine::Mesh>("Box");
    mesh->SetVertices({min, max});
    mesh->RecalculateBounds();
    go->AddComponent<engine::MeshFilter>()->set_sharedMesh(mesh);
    return go->AddComponent<engine::MeshRenderer>();
}

// The tag marks the camera for lookups by tag; it does not fill gameData->mainCamera, which tests
// assign separately when a helper needs it.
engine::Camera* MainCamera(Vector3 position = {0, 0, 0}) {
    auto* go = engine::GameObject::Create("Main Camera");
    go->set_tag("MainCamera");
    go->transform()->set_position(position);
    return go->AddComponent<engine::Camera>();
}

TEST(BoundsExtensionsTest, ObjectAndUnionBounds) {
    utiltest::UtilWorld world;
    EXPECT_EQ(TE::GetBounds(static_cast<engine::GameObject*>(nullptr)), Bounds{});

    // A trigger collider is not a box; a particle renderer adds nothing.
    auto* go = Box("Unit", {0, 0, 0}, {1, 1, 1}, true);
    MeshBox(go, {2, 0, 0}, {4, 2, 2});
    auto* particles = engine::GameObject::Create("Sparks");
    particles->transform()->SetParent(go->transform());
    // Far outside the mesh box, so counting the particle renderer would stretch the union to 100
    // and be noticed.
    particles->transform()->set_position({100, 100, 100});
    particles->AddComponent<engine::ParticleSystemRenderer>();
    EXPECT_EQ(TE::GetChildrenBounds(go), Bounds::FromMinMax({2, 0, 0}, {4, 2, 2}));
    EXPECT_EQ(TE::GetBounds(go), Bounds::FromMinMax({2, 0, 0}, {4, 2, 2}));

    // A solid collider comes first for GetBounds and joins the union.
    auto* solid = Box("Solid", {0, 0, 0}, {2, 2, 2});
    MeshBox(solid, {3, 3, 3}, {4, 4, 4});
    // The collider alone gives ±1. The union below also takes in the mesh, whose far corner at 4
    // moves the maximum while the minimum stays at -1.
    EXPECT_EQ(TE::GetBounds(solid), Bounds::FromMinMax({-1, -1, -1}, {1, 1, 1}));
    EXPECT_EQ(TE::GetChildrenBounds(solid), Bounds::FromMinMax({-1, -1, -1}, {4, 4, 4}));

    // A missing object in a list adds a zero box at the origin.
    auto* far = Box("Far", {11, 1, 11}, {2, 2, 2});
    const Bounds list = TE::GetChildrenBounds(std::vector<engine::GameObject*>{far, nullptr});
    ExpectNear(list.min(), {0, 0, 0});
    ExpectNear(list.max(), {12, 2, 12});
    EXPECT_EQ(TE::GetChildrenBounds(std::vector<engine::GameObject*>{}), Bounds{});
}

TEST(BoundsExtensionsTest, VisibilityScreenRectAndProjectedPoint) {
    utiltest::UtilWorld world;
    const Bounds ahead({0, 0, 10}, {1, 1, 1});
    // Without a camera the helpers answer with "not visible" and an empty rectangle instead of
    // failing.
    EXPECT_FALSE(TE::IsVisible(ahead)) << "no camera in the game data";
    EXPECT_EQ(TE::GetScreenRect(ahead), engine::Rect::zero());

    engine::Camera* camera = MainCamera();
    world.gameData->mainCamera = camera;
    EXPECT_TRUE(TE::IsVisible(ahead));
    EXPECT_FALSE(TE::IsVisible(Bounds({0, 0, -10}, {1, 1, 1})));

    const engine::Rect rect = TE::GetScreenRect(Bounds({2, 1, 10}, {2, 2, 2}));
    const Vector3 centre = camera->WorldToScreenPoint({2, 1, 10});
    // The rectangle's x and y hold the projected centre of the box, not a corner; callers that
    // want an edge must subtract half the size.
    EXPECT_FLOAT_EQ(rect.x, centre.x);
    EXPECT_FLOAT_EQ(rect.y, centre.y);
    EXPECT_GT(rect.width, 0);

    // 10 behind the camera along its axis projects as 0.1 in front of it.
    // Far off-centre at that depth: compared to a part in 10^5.
    ExpectNear(TE::WorldToScreenPointProjected(camera, {1, 0, -10}), camera->WorldToScreenPoint({1, 0, 0.1f}), 0.2f);
    // A point already in front of the camera is projected as it is.
    ExpectNear(TE::WorldToScreenPointProjected(camera, {1, 0, 5}), camera->WorldToScreenPoint({1, 0, 5}));
}

TEST(ColorExtensionsTest, MaterialForms) {
    utiltest::UtilWorld world;
    engine::Material material(nullptr);
    material.SetColor("_BaseColor", {1, 0, 0, 0.5f});
    // Value is the largest colour channel, here red at 1; alpha plays no part.
    EXPECT_FLOAT_EQ(TE::GetValue(&material), 1);
    // A third of the way round the hue circle is green, so pure red becomes (0, 1, 0) with
    // saturation and value kept.
    TE::SetHue(&material, 1.0f / 3.0f);
    const engine::Color green = material.GetColor("_BaseColor");
    EXPECT_NEAR(green.r, 0, 1e-5f);
    EXPECT_NEAR(green.g, 1, 1e-5f);
    EXPECT_FLOAT_EQ(green.a, 1) << "set forms give alpha 1";
    // Grey has no saturation, so both setters have visible work to do. Naming the property makes
    // them act on _Tint instead of the default _BaseColor.
    material.SetColor("_Tint", {0.5f, 0.5f, 0.5f, 1});
    TE::SetSaturation(&material, 1, "_Tint");
    TE::SetValue(&material, 0.25f, "_Tint");
    EXPECT_FLOAT_EQ(TE::GetSaturation(&material, "_Tint"), 1);
    EXPECT_FLOAT_EQ(TE::GetValue(&material, "_Tint"), 0.25f);
}

// Builds animators that share the same two clips but have a controller each, so clips can be
// compared by pointer across animators. Idle is added first and is the state the animators start
// in.
struct AnimatorPair {
    std::shared_ptr<engine::AnimationClip> idle = std::make_shared<engine::AnimationClip>("Idle", 1.0f, true);
    std::shared_ptr<engine::AnimationClip> run = std::make_shared<engine::AnimationClip>("Run", 2.0f, true);

    std::shared_ptr<engine::AnimatorController> Controller(bool extraParameter) {
        auto controller = std::make_shared<engine::AnimatorController>("Rig");
        controller->AddParameter("Speed", engine::AnimatorControllerParameterType::Float);
        controller->AddParameter("Grounded", engine::AnimatorControllerParameterType::Bool);
        controller->AddParameter("Jump", engine::AnimatorControllerParameterType::Trigger);
        // Raises the parameter count from 3 to 4, which is the mismatch that the state copy must
        // refuse.
        if (extraParameter) controller->AddParameter("Extra", engine::AnimatorControllerParameterType::Int);
        auto& machine = controller->AddLayer("Base Layer").stateMachine;
        machine.AddState("Idle", idle);
        machine.AddState("Run", run);
        return controller;
    }
    engine::Animator* Make(bool extraParameter = false) {
        auto* animator = engine::GameObject::Create("Animated")->AddComponent<engine::Animator>();
        animator->set_runtimeAnimatorController(Controller(extraParameter));
        return animator;
    }
};

TEST(AnimatorExtensionsTest, ClipQueriesAndStateCopy) {
    utiltest::UtilWorld world;
    AnimatorPair pair;
    engine::Animator* source = pair.Make();
    EXPECT_TRUE(TE::HasParameter(source, "Speed"));
    // Parameter names are matched with case.
    EXPECT_FALSE(TE::HasParameter(source, "speed"));
    world.engine.StepFrame();
    EXPECT_EQ(TE::GetCurrentClipName(source), "Idle");
    EXPECT_EQ(TE::GetCurrentClipInfo(source, 0).clip, pair.idle);

    source->Play("Run", 0, 0.25f);
    source->SetFloat("Speed", 3);
    source->SetBool("Grounded", true);
    source->SetTrigger("Jump");
    // Play takes effect when the animator next updates, so the source needs this step before its
    // state is worth copying.
    world.engine.StepFrame();

    engine::Animator* target = pair.Make();
    engine::Animator* mismatched = pair.Make(true);
    world.engine.StepFrame();
    // The refused copy must leave the target wholly untouched: Speed stays 0 here, and the clip is
    // still Idle at the end of the test. A null source is likewise a call without effect.
    TE::CopyAnimatorState(mismatched, source);
    EXPECT_FLOAT_EQ(mismatched->GetFloat("Speed"), 0) << "parameter counts differ: nothing copied";
    TE::CopyAnimatorState(target, nullptr);
    TE::CopyAnimatorState(target, source);
    EXPECT_FLOAT_EQ(target->GetFloat("Speed"), 3);
    EXPECT_TRUE(target->GetBool("Grounded"));
    // No transition uses up Jump, so nothing but the copy could have set it on the target.
    EXPECT_FALSE(target->GetBool("Jump")) << "triggers are not copied";
    world.engine.StepFrame();
    EXPECT_EQ(TE::GetCurrentClipName(target), "Run");
    EXPECT_EQ(TE::GetCurrentClipName(mismatched), "Idle");
}

TEST(AnimatorExtensionsTest, PlayAtRandomTimeNeedsThePlayingClip) {
    utiltest::UtilWorld world;
    AnimatorPair pair;
    engine::Animator* animator = pair.Make();
    world.engine.StepFrame();
    // Run exists in the controller but is not the clip now playing, so the request is ignored and
    // Idle goes on.
    TE::PlayAtRandomTime(animator, "Run");
    world.engine.StepFrame();
    EXPECT_EQ(TE::GetCurrentClipName(animator), "Idle");
    // A fixed seed makes the random start time, and with it the lower bound checked below,
    // repeatable.
    engine::Random::InitState(11);
    TE::PlayAtRandomTime(animator, "Idle");
    world.engine.StepFrame();
    EXPECT_EQ(TE::GetCurrentClipName(animator), "Idle");
    EXPECT_GT(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.02f);
}

TEST(TrajectoryTest, StopsAtTheFirstWalkableContact) {
    utiltest::UtilWorld world;
    // A gravity of 10 keeps the sums easy: after two steps of 0.1 s the drop is 0.5 * 10 * 0.2² =
    // 0.2, so the point is (0.2, 9.8, 0).
    engine::Physics::set_gravity({0, -10, 0});
    game::GameData::Instance();
    // The last argument is the number of steps. The start point comes on top, so 0 steps give one
    // point and 5 steps give six.
    EXPECT_EQ(TU::GetTrajectory({0, 0, 0}, {1, 0, 0}, 1, 0.1f, 1, 0), (std::vector<Vector3>{{0, 0, 0}}));
    const auto free = TU::GetTrajectory({0, 10, 0}, {1, 0, 0}, 1, 0.1f, 1, 5);
    ASSERT_EQ(free.size(), 6u);
    ExpectNear(free[2], {0.2f, 10 - 0.5f * 10 * 0.04f, 0});

    // One unit high and centred on the origin, so its top lies at y = 0.5.
    auto* ground = Box("Ground", {0, 0, 0}, {100, 1, 100});
    ground->set_layer(8);
    world.gameData->walkableLayerMask = engine::AssetRegistry::Create<game::TavikLayerMask>("walkable");
    // The mask holds the bit of layer 8, the layer given to the ground; without it the path would
    // not treat the box as walkable.
    world.gameData->walkableLayerMask->set_value(engine::LayerMask(1 << 8));
    world.engine.StepFrame();
    // From y = 2 the path is at 0.75 after five steps and would be at 0.2 after six, so it meets
    // the top within the sixth step and ends long before the 50 allowed.
    const auto path = TU::GetTrajectory({0, 2, 0}, {1, 0, 0}, 1, 0.1f, 1, 50);
    ASSERT_GT(path.size(), 2u);
    EXPECT_LT(path.size(), 51u);
    EXPECT_NEAR(path.back().y, 0.5f, 1e-3f) << "the contact point on the ground's top";
}

struct UiWorld {
    utiltest::UtilWorld world;
    engine::Canvas* canvas = nullptr;
    engine::Camera* camera = nullptr;

    UiWorld() {
        // The resolution fixes the numbers used in the UI tests: the screen centre is (562.5,
        // 1218). It is set before the canvas exists, and the step at the end lets the canvas take
        // it up.
        engine::Screen::SetResolution(1125, 2436);
        camera = MainCamera({0, 0, -10});
        auto* root = engine::GameObject::Create("Canvas");
        root->AddComponent<game::UICanvas>();
        canvas = root->AddComponent<engine::Canvas>();
        world.engine.StepFrame();
    }
    // With both anchors at one point, sizeDelta is the size itself. Passing false to SetParent
    // keeps the local values instead of recomputing them to hold the world pose.
    engine::RectTransform* Rect(const char* name, engine::Transform* parent, engine::Vector2 size) {
        auto* go = engine::GameObject::Create(name);
        auto* rect = go->AddComponent<engine::RectTransform>();
        go->transform()->SetParent(parent, false);
        rect->set_sizeDelta(size);
        return rect;
    }
};

TEST(ScreenSpaceExtensionsTest, FollowInScreenStaysInside) {
    UiWorld ui;
    EXPECT_EQ(TU::GetMasterCanvas(), ui.canvas);
    engine::RectTransform* parent = ui.Rect("Area", ui.canvas->transform(), {0, 0});
    game::TavikExtensions::SetStretch(parent);
    engine::RectTransform* marker = ui.Rect("Marker", parent->transform(), {100, 50});
    EXPECT_EQ(parent->offsetMin(), engine::Vector2(0, 0));
    EXPECT_EQ(parent->offsetMax(), engine::Vector2(0, 0));

    // The target is far off the left side, so the marker stops where its whole width still fits:
    // half of 100 is x = 50, and a margin of 10 makes it 60. Height is not clamped; y = 0 at the
    // camera's own height maps to 2436 / 2 = 1218.
    TE::FollowInScreen(marker, {-1000, 0, 0});
    EXPECT_NEAR(marker->transform()->position().x, 50, 1e-3f);
    TE::FollowInScreen(marker, {-1000, 0, 0}, 10);
    EXPECT_NEAR(marker->transform()->position().x, 60, 1e-3f);
    EXPECT_NEAR(marker->transform()->position().y, 1218, 1e-2f);

    // Behind the camera is brought in front, so it still projects onto the screen.
    TE::FollowInScreen(marker, {0, 0, -30});
    EXPECT_TRUE(std::isfinite(marker->transform()->position().x));

    const engine::Rect area = TE::GetScreenSpaceRect(marker);
    EXPECT_FLOAT_EQ(area.width, 100);
    // Here x is the left edge, half the width left of the pivot, unlike GetScreenRect, where it is
    // the centre.
    EXPECT_FLOAT_EQ(area.x, marker->transform()->position().x - 50);
    const Bounds box = TE::GetBounds(marker);
    EXPECT_EQ(box.size(), Vector3(100, 50, 0));
}

TEST(ScreenSpaceExtensionsTest, PointAtTurnsTowardTheTarget) {
    UiWorld ui;
    engine::RectTransform* arrow = ui.Rect("Arrow", ui.canvas->transform(), {40, 40});
    // The arrow sits at the screen centre, so a target straight ahead of the camera projects onto
    // the arrow itself and the angle stays 0.
    arrow->transform()->set_position({562.5f, 1218, 0});
    TE::PointAt(arrow, {0, 0, 20});
    EXPECT_EQ(arrow->transform()->rotation(), engine::Quaternion::identity()) << "no game-data camera: nothing";

    ui.world.gameData->mainCamera = ui.camera;
    TE::PointAt(arrow, {0, 0, 20});
    EXPECT_NEAR(arrow->transform()->eulerAngles().z, 0, 1e-3f);
    TE::PointAt(arrow, {5, 0, 0});
    const float z = arrow->transform()->eulerAngles().z;
    // The arrow points up at rest, so turning right is a clockwise quarter turn. Euler angles are
    // reported from 0 to 360, which makes -90 read as 270.
    EXPECT_NEAR(z, 270, 1e-2f) << "to the right: -90";
}

TEST(RectExtensionsTest, OffsetSetters) {
    UiWorld ui;
    engine::RectTransform* rect = ui.Rect("Panel", ui.canvas->transform(), {100, 100});
    // Stretched anchors make the offsets distances from the parent's edges. Right and top insets
    // are stored negated in offsetMax: 20 becomes -20 and 30 becomes -30.
    rect->set_anchorMin({0, 0});
    rect->set_anchorMax({1, 1});
    TE::SetLeft(rect, 10);
    TE::SetRight(rect, 20);
    TE::SetTop(rect, 30);
    TE::SetBottom(rect, 40);
    EXPECT_EQ(rect->offsetMin(), engine::Vector2(10, 40));
    EXPECT_EQ(rect->offsetMax(), engine::Vector2(-20, -30));
}

TEST(UserInterfaceTest, CalculateRectBounds) {
    UiWorld ui;
    engine::RectTransform* root = ui.Rect("Content", ui.canvas->transform(), {10, 10});
    engine::RectTransform* a = ui.Rect("A", root->transform(), {100, 50});
    engine::RectTransform* b = ui.Rect("B", root->transform(), {100, 50});
    // Large enough to swamp the result if it were included; only direct children count.
    ui.Rect("Grandchild", a->transform(), {5000, 5000});
    root->transform()->set_position({150, 150, 0});
    a->transform()->set_position({100, 100, 0});
    b->transform()->set_position({300, 100, 0});
    // False leaves out the root's own rectangle. A spans 50 to 150 and B 250 to 350 in x, both 75
    // to 125 in y, hence centre (200, 100) and size (300, 50). With the root, which reaches from
    // 145 to 155, the minimum stays at (50, 75).
    const Bounds without = TU::CalculateRectBounds(root, false);
    ExpectNear(without.center, {200, 100, 0});
    ExpectNear(without.size(), {300, 50, 0});
    const Bounds with = TU::CalculateRectBounds(root);
    ExpectNear(with.min(), {50, 75, 0});
    EXPECT_EQ(TU::CalculateRectBounds(nullptr), Bounds{});
}

TEST(UserInterfaceTest, NoMasterCanvas) {
    utiltest::UtilWorld world;
    auto* go = engine::GameObject::Create("Rect");
    auto* rect = go->AddComponent<engine::RectTransform>();
    // These bounds are measured through the master canvas, so without one they come back empty
    // rather than in some other space.
    EXPECT_EQ(TU::GetMasterCanvas(), nullptr);
    EXPECT_EQ(TU::CalculateRectBounds(rect), Bounds{});
    EXPECT_EQ(TE::GetBounds(rect), Bounds{});
}

// Replaces the real refresh with a counter, so a test can see how often and in which frame each
// scroll area was told to update.
struct CountingScroll : game::ScrollBehavior {
    int refreshes = 0;
    void Refresh() override { ++refreshes; }
};

TEST(LayoutExtensionsTest, RebuildsThenRefreshesOverTwoFrames) {
    UiWorld ui;
    engine::RectTransform* outer = ui.Rect("Outer", ui.canvas->transform(), {300, 600});
    auto* outerScroll = outer->gameObject()->AddComponent<CountingScroll>();
    engine::RectTransform* root = ui.Rect("List", outer->transform(), {300, 600});
    root->gameObject()->AddComponent<engine::VerticalLayoutGroup>();
    auto* rootScroll = root->gameObject()->AddComponent<CountingScroll>();
    engine::RectTransform* first = ui.Rect("First", root->transform(), {100, 100});
    engine::RectTransform* second = ui.Rect("Second", root->transform(), {100, 100});
    auto* innerScroll = second->gameObject()->AddComponent<CountingScroll>();
    // Both children start at the same place, so any difference in y must come from the layout
    // group.
    first->transform()->set_localPosition({0, 0, 0});
    second->transform()->set_localPosition({0, 0, 0});

    TE::ForceRebuildLayouts(root);
    ui.world.engine.StepFrame();
    EXPECT_NE(first->transform()->localPosition().y, second->transform()->localPosition().y) << "laid out";
    // The first frame lays out and the second refreshes, since scroll areas need the finished
    // sizes.
    EXPECT_EQ(rootScroll->refreshes, 0);
    ui.world.engine.StepFrame();
    EXPECT_EQ(outerScroll->refreshes, 1);
    // The counts fit one walk up from the root and one walk down, each including the root itself:
    // the outer and inner areas are refreshed once, the root twice.
    EXPECT_EQ(rootScroll->refreshes, 2);
    EXPECT_EQ(innerScroll->refreshes, 1);

    TE::ForceRebuildLayouts(root);
    // The root disappears between request and rebuild. The pending work must notice this and stop,
    // so even the outer area, which still exists, gets no further refresh.
    engine::Destroy(root->gameObject());
    ui.world.engine.StepFrames(3);
    EXPECT_EQ(outerScroll->refreshes, 1) << "the root went first";
}

}  // namespace
