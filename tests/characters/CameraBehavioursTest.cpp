/*
 * Runs the behaviours that sit beside a BaseVirtualCamera one at a time, on a small rig in a
 * headless world, and compares the resulting position, angles, spring distance or field of view
 * with hand-worked numbers. A test builds the world first, then the inactive rig, adds and
 * configures behaviours, starts the rig and steps frames. Input arrives in two ways: panning reads
 * touch values written into the game data, while pinching reads touches injected into the engine.
 * Switching the root off and on again serves as the reset.
 */
#include "CaseNames.h"

#include "CharacterTestWorld.h"

#include "characters/camera/BaseCameraFollowRotation.h"
#include "characters/camera/BaseCameraLookAt.h"
#include "characters/camera/BaseCameraPanMovement.h"
#include "characters/camera/BaseCameraPinchZoom.h"
#include "characters/camera/BaseCameraRotateAround.h"
#include "characters/camera/BaseCameraZoom.h"
#include "characters/camera/BaseVirtualCamera.h"

#include "engine/core/Lifetime.h"
#include "engine/core/Time.h"
#include "engine/math/Vector2.h"
#include "engine/render/Camera.h"

#include <gtest/gtest.h>

#include <cmath>

using chartest::CharacterWorld;
using engine::Vector2;
using engine::Vector3;
using TargetType = game::BaseVirtualCamera::TargetType;

namespace {

// A virtual camera (root -> spring -> shake -> camera) with no camera manager, so it stays on and
// its behaviours run every frame; without a manager it sets up no target itself, so a given
// target is set by hand. Built inactive: add behaviours, then Start().
struct VirtualRig {
    VirtualRig(Vector3 position, float springZ, float fov, TargetType targetType = TargetType::None,
               engine::GameObject* target = nullptr) {
        root = engine::GameObject::Create("Virtual");
        // The root stays off until Start, so fields written after Add, such as distanceFactor or
        // zoomValue, are in place before the behaviours begin to run.
        root->SetActive(false);
        root->transform()->set_position(position);
        spring = engine::GameObject::Create("Spring")->transform();
        spring->SetParent(root->transform(), false);
        spring->set_localPosition({0, 0, springZ});
        auto* shake = engine::GameObject::Create("Shake")->transform();
        shake->SetParent(spring, false);
        auto* lensObject = engine::GameObject::Create("Camera");
        lensObject->transform()->SetParent(shake, false);
        lens = lensObject->AddComponent<engine::Camera>();
        lens->fieldOfView = fov;
        virtualCamera = root->AddComponent<game::BaseVirtualCamera>();
        virtualCamera->targetType = targetType;
        // A null target is simply not passed on, so a Manual rig can start without one and receive
        // it later through SetTarget.
        if (target) virtualCamera->SetTarget(target);
    }
    template <class T>
    T* Add() {
        return root->AddComponent<T>();
    }
    void Start() { root->SetActive(true); }
    // A reactivation, as the camera manager does when it switches back to this camera.
    void Reactivate() {
        root->SetActive(false);
        root->SetActive(true);
    }
    Vector3 Position() const { return root->transform()->position(); }
    float Yaw() const { return root->transform()->eulerAngles().y; }

    engine::GameObject* root;
    engine::Transform* spring;
    engine::Camera* lens;
    game::BaseVirtualCamera* virtualCamera;
};

engine::GameObject* Target(Vector3 position, float yaw = 0) {
    auto* target = engine::GameObject::Create("Target");
    target->transform()->set_position(position);
    target->transform()->set_rotation(engine::Quaternion::Euler(0, yaw, 0));
    return target;
}

// Signed difference b - a in degrees, within -180..180.
float DeltaAngle(float a, float b) {
    // fmod keeps the sign of b - a and leaves less than a full turn, so one correction is enough.
    // From 350 to 10: -340, below -180, plus 360 gives 20.
    float d = std::fmod(b - a, 360.0f);
    if (d > 180) d -= 360;
    if (d < -180) d += 360;
    return d;
}

// Pan by touch: the game data's touch values are set as the touch manager would publish them.

struct PanWorld : CharacterWorld {
    // The base world already creates touchDown; the three screen values are needed by the pan
    // tests only, so they are added here and must exist before a test calls Finger or Lift.
    PanWorld() {
        gameData->touchPositionScreen = engine::AssetRegistry::Create<game::TavikVector2>("touchPositionScreen");
        gameData->touchInitialPositionScreen =
            engine::AssetRegistry::Create<game::TavikVector2>("touchInitialPositionScreen");
        gameData->touchDeltaPositionScreen =
            engine::AssetRegistry::Create<game::TavikVector2>("touchDeltaPositionScreen");
    }
    // A finger that began at (100, 100), now at `position`, moved by `delta` since last frame.
    void Finger(Vector2 position, Vector2 delta) {
        gameData->touchDown->set_value(true);
        gameData->touchInitialPositionScreen->set_value({100, 100});
        gameData->touchPositionScreen->set_value(position);
        gameData->touchDeltaPositionScreen->set_value(delta);
    }
    void Lift() {
        gameData->touchDown->set_value(false);
        // The delta is zeroed along with the touch, so movement after a lift comes from the glide
        // and not from a leftover finger delta.
        gameData->touchDeltaPositionScreen->set_value({0, 0});
    }
};

TEST(CameraPanTest, DragWithinTheThresholdNeverPans) {
    PanWorld world;
    VirtualRig rig({0, 10, 0}, -20, 60);
    rig.Add<game::BaseCameraPanMovement>();
    rig.Start();
    // The finger is about 29 pixels from where it began, still short of the drag threshold; the
    // next test pans at 50 pixels. The delta is not zero, so a pan let through by mistake would
    // move the rig.
    world.Finger({129, 101}, {10, 5});
    world.engine.StepFrames(5);
    EXPECT_EQ(rig.Position(), Vector3(0, 10, 0));
}

TEST(CameraPanTest, MovesAgainstTheFingerThenGlidesToAStop) {
    PanWorld world;
    VirtualRig rig({0, 10, 0}, -20, 60);
    rig.Add<game::BaseCameraPanMovement>();
    rig.Start();
    world.engine.StepFrame();
    // 10 pixels right and 5 up: 10 * 0.3 * 0.1 * 0.8 = 0.24 against it on x, 0.12 on z.
    world.Finger({150, 100}, {10, 5});
    world.engine.StepFrame();
    EXPECT_LT(Vector3::Distance(rig.Position(), {-0.24f, 10, -0.12f}), 1e-5f);
    world.Lift();
    float step = 0.24f;
    float x = -0.24f;
    // The speed decays before it is applied, so the first glide frame moves 0.192 and not 0.24.
    // The steps 0.192, 0.1536 and 0.12288 bring x to -0.432, -0.5856 and -0.70848.
    for (int frame = 0; frame < 3; ++frame) {
        step *= 0.8f;
        x -= step;
        world.engine.StepFrame();
        EXPECT_NEAR(rig.Position().x, x, 1e-5f) << "glide frame " << frame;
    }
    // At 0.02 s a frame this is about 100 decays, and 0.8 to the power 100 leaves next to nothing
    // of the 0.24 step. The whole glide adds up to 0.24 / (1 - 0.8) = 1.2, so x ends near -1.2.
    world.engine.StepSeconds(2);
    const Vector3 stopped = rig.Position();
    world.engine.StepFrame();
    EXPECT_LT(Vector3::Distance(rig.Position(), stopped), 1e-6f);
    EXPECT_EQ(stopped.y, 10);
}

TEST(CameraPanTest, SpeedScalesWithTheSpringDistanceAndTheFactor) {
    PanWorld world;
    VirtualRig rig({0, 0, 0}, -20, 60);
    auto* pan = rig.Add<game::BaseCameraPanMovement>();
    pan->distanceFactor = 0.5f;
    rig.Start();
    world.engine.StepFrame();
    rig.spring->set_localPosition({0, 0, -80});  // four times the distance at creation
    world.Finger({150, 100}, {10, 0});
    world.engine.StepFrame();
    // The spring went from 20 to 80 away, a ratio of 4, and the factor halves that: 0.24 * 4 * 0.5
    // = 0.48 against the finger.
    EXPECT_NEAR(rig.Position().x, -0.24f * 4 * 0.5f, 1e-5f);
}

TEST(CameraPanTest, APinchFreezesThePanVelocity) {
    PanWorld world;
    VirtualRig rig({0, 0, 0}, -40, 60);
    rig.Add<game::BaseCameraPanMovement>();
    rig.Add<game::BaseCameraPinchZoom>();
    rig.Start();
    world.engine.StepFrame();
    world.Finger({150, 100}, {10, 0});
    world.engine.StepFrame();
    world.Lift();
    world.engine.TouchDown(0, {100, 100});
    world.engine.TouchDown(1, {200, 100});
    // Frames pass before the position is read, so the pinch has been noticed and the pan has
    // stopped by the time frozenAt is taken.
    world.engine.StepFrames(2);
    const float frozenAt = rig.Position().x;
    world.engine.StepFrames(5);
    EXPECT_EQ(rig.Position().x, frozenAt);
    world.engine.TouchUp(0, {100, 100});
    world.engine.TouchUp(1, {200, 100});
    ASSERT_TRUE(world.engine.StepUntil([&] { return rig.Position().x != frozenAt; }, 5));
    // The glide goes on with what was left before the pinch: no decay while frozen.
    EXPECT_GT(frozenAt - rig.Position().x, 0.24f * std::pow(0.8f, 4.0f));
}

// Pinch to zoom, with touches injected into the engine's touch list.

TEST(CameraPinchTest, SpreadingBringsTheCameraNearerWithinTheRangeAndLiftingForgets) {
    CharacterWorld world;
    VirtualRig rig({0, 0, 0}, -40, 60);
    auto* pinch = rig.Add<game::BaseCameraPinchZoom>();
    rig.Start();
    world.engine.StepFrame();
    world.engine.TouchDown(0, {100, 100});
    world.engine.TouchDown(1, {200, 100});
    world.engine.StepFrame();
    EXPECT_TRUE(pinch->IsPinching());
    // The first frame with two fingers only stores their distance, 100 pixels; there is nothing to
    // compare it with yet, so the zoom does not move.
    EXPECT_FLOAT_EQ(pinch->Zoom(), -40);
    world.engine.TouchMove(1, {300, 100});
    world.engine.StepFrame();
    // The distance grew from 100 to 200 pixels, and 100 pixels at 0.1 a pixel bring the camera 10
    // nearer.
    EXPECT_NEAR(pinch->Zoom(), -30, 1e-4f);
    world.engine.TouchMove(1, {600, 100});
    world.engine.StepFrame();
    // Another 300 pixels would add 30 and reach 0, but the near end of the range holds it at -20.
    EXPECT_FLOAT_EQ(pinch->Zoom(), -20);

    // One finger off: the distance is forgotten, so coming back closer changes nothing at first.
    world.engine.TouchUp(1, {600, 100});
    world.engine.StepFrames(2);  // an ended touch is still listed in the frame it ends
    EXPECT_FALSE(pinch->IsPinching());
    world.engine.TouchDown(1, {120, 100});
    world.engine.StepFrame();
    // The fingers are now 20 pixels apart. Measured against the forgotten 500, that would be 480
    // pixels narrower and would throw the camera out to the far limit of -60.
    EXPECT_FLOAT_EQ(pinch->Zoom(), -20);
    // Narrowing by 10 pixels moves the camera 1 away.
    world.engine.TouchMove(1, {110, 100});
    world.engine.StepFrame();
    EXPECT_NEAR(pinch->Zoom(), -21, 1e-4f);
}

TEST(CameraPinchTest, SwitchedOffItStopsPinchingAndZoomWritesStayInRange) {
    CharacterWorld world;
    VirtualRig rig({0, 0, 0}, -40, 60);
    auto* pinch = rig.Add<game::BaseCameraPinchZoom>();
    rig.Start();
    world.engine.TouchDown(0, {100, 100});
    world.engine.TouchDown(1, {200, 100});
    world.engine.StepFrame();
    ASSERT_TRUE(pinch->IsPinching());
    // Both fingers stay down, so it is the switch alone that ends the pinch. If the 200 pixel
    // spread below still counted, it would bring the zoom from -40 to -20.
    pinch->componentEnabled = false;
    world.engine.TouchMove(1, {400, 100});
    world.engine.StepFrame();
    EXPECT_FALSE(pinch->IsPinching());
    EXPECT_FLOAT_EQ(pinch->Zoom(), -40);

    // Writes through the setter obey the same range as the gesture: -100 is held at -60 and 0 at
    // -20.
    pinch->set_Zoom(-100);
    EXPECT_FLOAT_EQ(pinch->Zoom(), -60);
    pinch->set_Zoom(0);
    EXPECT_FLOAT_EQ(pinch->Zoom(), -20);
}

// The root has no children, so there is no spring to read or move. Both ways of changing the zoom
// are tried, a 100 pixel spread and a direct write, and the reading must stay 0 after them.
TEST(CameraPinchTest, WithoutSpringZoomReadsZeroAndIgnoresWrites) {
    CharacterWorld world;
    auto* root = engine::GameObject::Create("Bare");
    root->SetActive(false);
    root->AddComponent<game::BaseVirtualCamera>()->targetType = TargetType::None;
    auto* pinch = root->AddComponent<game::BaseCameraPinchZoom>();
    root->SetActive(true);
    world.engine.TouchDown(0, {100, 100});
    world.engine.TouchDown(1, {200, 100});
    world.engine.StepFrame();
    world.engine.TouchMove(1, {300, 100});
    world.engine.StepFrame();
    pinch->set_Zoom(-30);
    EXPECT_EQ(pinch->Zoom(), 0);
}

// Turn around.

TEST(CameraRotateAroundTest, RampsUpThenTurnsThirtyDegreesASecondAndRestartsTheRampOnReset) {
    CharacterWorld world;
    VirtualRig rig({3, 4, 5}, -10, 60);
    rig.root->transform()->set_rotation(engine::Quaternion::Euler(0, 40, 0));
    rig.Add<game::BaseCameraRotateAround>();
    rig.Start();
    world.engine.StepSeconds(0.5f);
    const float ramped = DeltaAngle(40, rig.Yaw());
    EXPECT_LT(ramped, -1);
    // Half a second at the full 30 degrees a second would be 15, so a smaller turn shows the ramp.
    // The next second turns the full 30, so the ramp is over by then.
    EXPECT_GT(ramped, -15);  // under full speed for the whole ramp
    const float afterRamp = rig.Yaw();
    world.engine.StepSeconds(1);
    EXPECT_NEAR(DeltaAngle(afterRamp, rig.Yaw()), -30, 0.1f);
    EXPECT_LT(Vector3::Distance(rig.Position(), {3, 4, 5}), 1e-4f);

    // A reset puts the heading back and ramps from 0 again, not from the speed reached.
    rig.Reactivate();
    EXPECT_NEAR(DeltaAngle(40, rig.Yaw()), 0, 1e-3f);
    world.engine.StepFrames(2);
    // Two frames of 0.02 s at full speed would turn 1.2 degrees; staying within 0.6 shows that the
    // speed started from 0 again.
    EXPECT_GT(DeltaAngle(40, rig.Yaw()), -0.6f);
}

// Both runs step the same 1.5 s with the time scale at 0. The independent one must still turn: the
// last second alone is worth 30 degrees, so the bound of 25 leaves a margin. The scale is static,
// so it is put back to 1 before the next world is built.
TEST(CameraRotateAroundTest, IndependentUpdateTurnsWhileTimeIsStopped) {
    for (bool independent : {false, true}) {
        CharacterWorld world;
        VirtualRig rig({0, 0, 0}, -10, 60);
        rig.Add<game::BaseCameraRotateAround>()->isIndependantUpdate = independent;
        engine::Time::set_timeScale(0);
        rig.Start();
        world.engine.StepSeconds(1.5f);
        engine::Time::set_timeScale(1);
        if (independent) {
            EXPECT_LT(DeltaAngle(0, rig.Yaw()), -25);
        } else {
            EXPECT_NEAR(DeltaAngle(0, rig.Yaw()), 0, 1e-4f);
        }
    }
}

TEST(CameraRotateAroundTest, StandsStillWithoutItsTarget) {
    CharacterWorld world;
    // Custom with no customTarget means a target is wanted but absent, which stops the turn. This
    // differs from None in the tests above, where no target is wanted and the camera turns freely.
    VirtualRig rig({0, 0, 0}, -10, 60, TargetType::Custom);
    rig.Add<game::BaseCameraRotateAround>();
    rig.Start();
    world.engine.StepSeconds(1);
    EXPECT_NEAR(DeltaAngle(0, rig.Yaw()), 0, 1e-4f);
}

// Zoom by distance. The camera sits at z -10 (root at the origin, spring -10).

TEST(CameraZoomTest, NarrowsByDistanceThroughTheSmoothingAndStopsAtTheLowerLimit) {
    CharacterWorld world;
    VirtualRig rig({0, 0, 0}, -10, 60, TargetType::Manual, Target({0, 0, 40}));
    auto* zoom = rig.Add<game::BaseCameraZoom>();
    zoom->zoomDistanceValue = 1;
    rig.Start();
    world.engine.StepFrame();
    // Aim 60 - 50 = 10; one step of 0.02 s with smoothing time 0.2: x = 0.2,
    // e = 1 / (1 + 0.2 + 0.0192 + 0.00188), result = 10 + 60 e.
    EXPECT_NEAR(rig.lens->fieldOfView, 10 + 60 / 1.22108f, 1e-2f);
    world.engine.StepSeconds(3);
    // The aim of 10 lies below the lower limit, so the smoothed value comes to rest at 20.
    EXPECT_FLOAT_EQ(rig.lens->fieldOfView, 20);

    rig.Reactivate();
    // The reset restores the starting field of view at once, before another frame is stepped.
    EXPECT_FLOAT_EQ(rig.lens->fieldOfView, 60);
}

TEST(CameraZoomTest, UpperLimitAndStandingStillWithoutTarget) {
    CharacterWorld world;
    // The target stands exactly at the camera, so the distance adds nothing and zoomValue alone
    // decides: 60 - (-80) = 140, held at the upper limit of 100.
    VirtualRig near({0, 0, 0}, -10, 60, TargetType::Manual, Target({0, 0, -10}));
    auto* wide = near.Add<game::BaseCameraZoom>();
    wide->zoomValue = -80;  // aims at 140
    near.Start();
    VirtualRig lost({0, 0, 0}, -10, 60, TargetType::Custom);
    // This rig wants a target and has none, so its zoomValue of 30 must not be applied and the
    // lens stays at 60.
    lost.Add<game::BaseCameraZoom>()->zoomValue = 30;
    lost.Start();
    world.engine.StepSeconds(3);
    EXPECT_FLOAT_EQ(near.lens->fieldOfView, 100);
    EXPECT_FLOAT_EQ(lost.lens->fieldOfView, 60);
}

TEST(CameraZoomTest, MainMenuResetsOnlyWhenAllowed) {
    for (bool allowed : {true, false}) {
        CharacterWorld world;
        VirtualRig rig({0, 0, 0}, -10, 60);
        auto* zoom = rig.Add<game::BaseCameraZoom>();
        zoom->zoomValue = 20;
        zoom->resetOnMainMenu = allowed;
        rig.Start();
        world.engine.StepSeconds(2);
        ASSERT_NEAR(rig.lens->fieldOfView, 40, 0.05f);
        // Switched off before the event, the behaviour must still answer onMainMenu: with
        // resetOnMainMenu set, the lens returns from 40 to 60 as soon as the event is dispatched.
        zoom->componentEnabled = false;
        world.gameData->onMainMenu->Dispatch();
        EXPECT_FLOAT_EQ(rig.lens->fieldOfView, allowed ? 60 : rig.lens->fieldOfView);
        if (!allowed) {
            EXPECT_NEAR(rig.lens->fieldOfView, 40, 0.05f);
        }
    }
}

// Look at. The own camera sits at the world origin (root at the origin, spring 0).

Vector3 Forward(const engine::Camera* lens) {
    return lens->transform()->forward();
}

// One row of the look-at test. expectedForward gives only a direction and need not have unit
// length, as the test normalizes it before comparing.
struct LookCase {
    const char* title;
    bool offsetRelative;
    Vector3 expectedForward;
};

class CameraLookAtTest : public ::testing::TestWithParam<LookCase> {};

TEST_P(CameraLookAtTest, TurnsTheOwnCameraToTheTargetPlusOffset) {
    const LookCase& c = GetParam();
    CharacterWorld world;
    // Target ahead, turned a quarter right: a relative offset ahead of it points to world +X.
    VirtualRig rig({0, 0, 0}, 0, 60, TargetType::Manual, Target({0, 0, 10}, 90));
    auto* look = rig.Add<game::BaseCameraLookAt>();
    // The target is at z 10. Taken in world space the offset gives (0, 0, 20), straight ahead;
    // taken in the target's own space, turned 90 degrees, it gives (10, 0, 10), hence the expected
    // direction (1, 0, 1).
    look->offset = {0, 0, 10};
    look->offsetRelative = c.offsetRelative;
    rig.Start();
    world.engine.StepSeconds(3);
    EXPECT_LT(Vector3::Distance(Forward(rig.lens), c.expectedForward.normalized()), 1e-3f) << c.title;
    EXPECT_EQ(rig.root->transform()->rotation(), engine::Quaternion::identity()) << "only the own camera turns";
}

INSTANTIATE_TEST_SUITE_P(Offsets, CameraLookAtTest,
                         ::testing::Values(LookCase{"world offset", false, {0, 0, 1}},
                                           LookCase{"relative offset", true, {1, 0, 1}}),
                         testing_support::CaseName());

TEST(CameraLookAtResetTest, ResetFacesForwardThenSmoothsBackToTheTarget) {
    CharacterWorld world;
    VirtualRig rig({0, 0, 0}, 0, 60, TargetType::Manual, Target({10, 0, 0}));
    rig.Add<game::BaseCameraLookAt>();
    rig.Start();
    world.engine.StepSeconds(3);
    ASSERT_LT(Vector3::Distance(Forward(rig.lens), {1, 0, 0}), 1e-3f);
    rig.Reactivate();
    // The reset does not jump to the target, which lies 90 degrees to the right; the camera faces
    // straight ahead within its rig first.
    EXPECT_EQ(rig.lens->transform()->localRotation(), engine::Quaternion::identity());
    world.engine.StepFrame();
    const float yaw = rig.lens->transform()->eulerAngles().y;
    EXPECT_GT(yaw, 0.5f);
    // One frame after the reset the turn has begun but is not yet halfway, so the smoothing
    // restarted too and did not carry on at the old aim.
    EXPECT_LT(yaw, 45);
    world.engine.StepSeconds(3);
    EXPECT_LT(Vector3::Distance(Forward(rig.lens), {1, 0, 0}), 1e-3f);
}

// Follow rotation.

struct FollowRotationCase {
    const char* title;
    game::AxisBoolean followAxis;
    float expectedYaw;
};

class CameraFollowRotationTest : public ::testing::TestWithParam<FollowRotationCase> {};

// The camera starts turned 30 degrees from its target and pitched 20; the target then turns 90.
TEST_P(CameraFollowRotationTest, KeepsTheHeadingRelativeToTheTarget) {
    const FollowRotationCase& c = GetParam();
    CharacterWorld world;
    auto* target = Target({0, 0, 0});
    VirtualRig rig({0, 5, -5}, -10, 60, TargetType::Manual, target);
    rig.root->transform()->set_rotation(engine::Quaternion::Euler(20, 30, 0));
    rig.Add<game::BaseCameraFollowRotation>()->followAxis = c.followAxis;
    rig.Start();
    // This frame must come before the target turns: the helper is made in it and keeps the 30
    // degrees between camera and target. With the heading followed, the turn then leads to 90 + 30
    // = 120; without it the yaw stays 30.
    world.engine.StepFrame();
    engine::Transform* helper = target->transform()->Find("Camera Rotation Target");
    ASSERT_NE(helper, nullptr);
    EXPECT_EQ(helper->localPosition(), Vector3::zero());
    target->transform()->set_rotation(engine::Quaternion::Euler(0, 90, 0));
    world.engine.StepFrame();
    // With the heading not followed the yaw is already at its expected 30, so there is no
    // remaining turn to check.
    if (c.followAxis.y) {
        EXPECT_GT(DeltaAngle(rig.Yaw(), c.expectedYaw), 1) << c.title << ": smoothed, not at once";
    }
    world.engine.StepSeconds(3);
    EXPECT_NEAR(DeltaAngle(c.expectedYaw, rig.Yaw()), 0, 0.05f) << c.title;
    EXPECT_NEAR(rig.root->transform()->eulerAngles().x, 20, 0.05f) << c.title;
    // The helper is the target's only child after some three seconds of frames, so later frames
    // reuse it.
    EXPECT_EQ(target->transform()->childCount(), 1) << "created once";
}

INSTANTIATE_TEST_SUITE_P(Axes, CameraFollowRotationTest,
                         ::testing::Values(FollowRotationCase{"all axes", {true, true, true}, 120},
                                           FollowRotationCase{"heading not followed", {true, false, true}, 30}),
                         testing_support::CaseName());

TEST(CameraFollowRotationResetTest, ResetJumpsToTheFollowRotationAndANewTargetGetsANewHelper) {
    CharacterWorld world;
    auto* target = Target({0, 0, 0});
    VirtualRig rig({0, 0, 0}, -10, 60, TargetType::Manual);
    rig.root->transform()->set_rotation(engine::Quaternion::Euler(0, 30, 0));
    rig.Add<game::BaseCameraFollowRotation>();
    rig.Start();
    world.engine.StepSeconds(0.5f);
    EXPECT_NEAR(DeltaAngle(30, rig.Yaw()), 0, 1e-3f) << "no target: stands still";
    rig.virtualCamera->SetTarget(target);
    world.engine.StepFrame();
    target->transform()->set_rotation(engine::Quaternion::Euler(0, 90, 0));
    rig.Reactivate();
    // No frame is stepped after the reactivation, so the reset itself goes straight to 90 + 30 =
    // 120, unlike the look-at reset, which smooths its way back.
    EXPECT_NEAR(DeltaAngle(120, rig.Yaw()), 0, 1e-3f);

    // The helper goes with its target; the next target gets one of its own.
    engine::Destroy(target);
    world.engine.StepFrame();
    // The camera stands at 120 and this target at -90, so the new helper stores 210 between them.
    // The yaw therefore holds at 120 now and moves to 210 once the target turns to 0.
    auto* next = Target({0, 0, 0}, -90);
    rig.virtualCamera->SetTarget(next);
    world.engine.StepFrame();
    ASSERT_NE(next->transform()->Find("Camera Rotation Target"), nullptr);
    world.engine.StepSeconds(3);
    EXPECT_NEAR(DeltaAngle(120, rig.Yaw()), 0, 0.05f) << "keeps the heading it had when the helper was made";
    next->transform()->set_rotation(engine::Quaternion::Euler(0, 0, 0));
    world.engine.StepSeconds(3);
    EXPECT_NEAR(DeltaAngle(210, rig.Yaw()), 0, 0.05f);
}

}  // namespace
