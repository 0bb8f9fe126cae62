/*
 * Checks how a BaseCameraManager moves its own camera rig to the pose of the active virtual
 * camera: at once, by a blend, or by following it from frame to frame. The scene holds a manager
 * and two virtual cameras with different positions, spring distances and fields of view, so a
 * switch shows in all three. Tests switch by name or by pointer and then step frames, since the
 * rig is moved during updates. The last two tests cover behaviours that decide where a virtual
 * camera goes.
 */
#include "CharacterTestWorld.h"

#include "characters/camera/BaseCameraFollowCrowdPosition.h"
#include "characters/camera/BaseCameraFollowPosition.h"
#include "characters/camera/BaseCameraManager.h"
#include "characters/camera/BaseVirtualCamera.h"

#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"

#include <gtest/gtest.h>

using chartest::CharacterWorld;
using engine::Vector3;

namespace {

// root -> spring (z = springZ) -> shake -> camera, built under an inactive root.
engine::GameObject* Rig(const std::string& name, Vector3 position, float springZ, float fov, bool withSpring = true) {
    // The root is returned switched off; the caller adds its components and then activates it, so
    // they start with their fields set.
    auto* root = engine::GameObject::Create(name);
    root->SetActive(false);
    root->transform()->set_position(position);
    engine::Transform* parent = root->transform();
    if (!withSpring) {
        // Without a spring the camera sits on the root itself and springZ is not used. This is the
        // shape that the manager refuses.
        root->AddComponent<engine::Camera>()->fieldOfView = fov;
        return root;
    }
    {
        auto* spring = engine::GameObject::Create("Spring");
        spring->transform()->SetParent(parent, false);
        spring->transform()->set_localPosition({0, 0, springZ});
        auto* shake = engine::GameObject::Create("Shake");
        shake->transform()->SetParent(spring->transform(), false);
        parent = shake->transform();
    }
    auto* lens = engine::GameObject::Create("Camera");
    lens->transform()->SetParent(parent, false);
    lens->AddComponent<engine::Camera>()->fieldOfView = fov;
    return root;
}

struct CameraScene {
    explicit CameraScene(bool withSpring = true) {
        auto* root = Rig("Camera Manager", {0, 0, 0}, -10, 60, withSpring);
        manager = root->AddComponent<game::BaseCameraManager>();
        root->SetActive(true);
        auto* followRoot = Rig("Follow Virtual Camera", {0, 10, 0}, -20, 50);
        follow = followRoot->AddComponent<game::BaseVirtualCamera>();
        // None spares the two cameras a target, so they stay where they were placed and the rig
        // has fixed poses to reach.
        follow->targetType = game::BaseVirtualCamera::TargetType::None;
        followRoot->SetActive(true);
        auto* resultRoot = Rig("Result", {5, 5, 5}, -5, 70);
        result = resultRoot->AddComponent<game::BaseVirtualCamera>();
        result->targetType = game::BaseVirtualCamera::TargetType::None;
        resultRoot->SetActive(true);
        // Subscribed last, so the list holds only changes made by the test. The handler keeps a
        // pointer to this scene, which must therefore stay where it was built.
        manager->OnCameraChange.Subscribe([this](game::BaseVirtualCamera* c) { changes.push_back(c); });
    }
    Vector3 RigPosition() const { return manager->transform()->position(); }
    game::BaseCameraManager* manager;
    game::BaseVirtualCamera* follow;
    game::BaseVirtualCamera* result;
    std::vector<game::BaseVirtualCamera*> changes;
};

TEST(CameraTest, InstantSwitchByShortNameTellsNoListener) {
    CharacterWorld world;
    CameraScene scene;
    world.engine.StepFrame();
    EXPECT_EQ(world.gameData->cameraManager.Get(), scene.manager);
    EXPECT_EQ(world.gameData->mainCamera.Get(), scene.manager->Camera());
    // "Follow" finds the object named "Follow Virtual Camera", while "Result" below matches its
    // name exactly. The true asks for the instant switch, which starts no blend and raises no
    // OnCameraChange.
    scene.manager->SetActiveCamera("Follow", true);
    EXPECT_EQ(scene.manager->activeVirtualCamera.Get(), scene.follow);
    EXPECT_FALSE(scene.manager->isBlending());
    EXPECT_TRUE(scene.changes.empty());
    EXPECT_FALSE(scene.result->gameObject()->activeSelf());
    world.engine.StepFrames(3);
    EXPECT_LT(Vector3::Distance(scene.RigPosition(), {0, 10, 0}), 1e-3f);
    EXPECT_NEAR(scene.manager->Spring()->localPosition().z, -20, 1e-3f);
    EXPECT_NEAR(scene.manager->Camera()->fieldOfView, 50, 1e-2f);
    scene.manager->SetActiveCamera("Nothing");
    // An unknown name leaves the active camera as it was; passing a null camera, as a later test
    // does, clears it.
    EXPECT_EQ(scene.manager->activeVirtualCamera.Get(), scene.follow);
}

TEST(CameraTest, BlendByNameWithTheCameraBlendTweenThenFollowsLate) {
    CharacterWorld world;
    CameraScene scene;
    world.engine.StepFrame();
    scene.manager->SetActiveCamera("Follow", true);
    world.engine.StepFrames(3);
    scene.manager->SetActiveCamera("Result");
    EXPECT_TRUE(scene.manager->isBlending());
    EXPECT_EQ(scene.changes, (std::vector<game::BaseVirtualCamera*>{scene.result}));
    EXPECT_FALSE(scene.follow->gameObject()->activeSelf());
    world.engine.StepSeconds(0.5f);
    EXPECT_TRUE(engine::Tweens::IsTweening(engine::TweenId("CameraBlend")));
    const Vector3 midway = scene.RigPosition();
    EXPECT_GT(Vector3::Distance(midway, {0, 10, 0}), 1.0f);
    // The two poses are about 8.66 apart. Being clear of both ends after half a second shows that
    // the rig is really on its way and has neither waited nor jumped.
    EXPECT_GT(Vector3::Distance(midway, {5, 5, 5}), 0.5f);
    world.engine.StepSeconds(0.6f);
    // 1.1 s after the switch the blend is over, and the position and lens have arrived together.
    EXPECT_FALSE(scene.manager->isBlending());
    EXPECT_LT(Vector3::Distance(scene.RigPosition(), {5, 5, 5}), 1e-3f);
    EXPECT_NEAR(scene.manager->Camera()->fieldOfView, 70, 1e-2f);
    // Outside a blend the rig follows the moving virtual camera in the same frame, one critically
    // damped step with smoothing time 0.005 s: x = 400 * 0.02 = 8, e = 1 / 160, so a step of 1
    // leaves (1 + 8) / 160 to go.
    scene.result->transform()->set_position({6, 5, 5});
    world.engine.StepFrame();
    EXPECT_NEAR(scene.RigPosition().x, 6 - 9.0f / 160, 1e-4f);
}

TEST(CameraTest, DirectorModeAndMissingCameraRules) {
    CharacterWorld world;
    CameraScene scene;
    world.engine.StepFrame();
    scene.manager->directorMode = true;
    // In director mode a plain request is ignored; the last argument set to true gets the same
    // request through.
    scene.manager->SetActiveCamera("Result", false, false);
    EXPECT_FALSE(scene.manager->activeVirtualCamera);
    scene.manager->SetActiveCamera("Result", false, true);
    EXPECT_EQ(scene.manager->activeVirtualCamera.Get(), scene.result);
    scene.manager->SetActiveCamera(static_cast<game::BaseVirtualCamera*>(nullptr), false, true);
    EXPECT_FALSE(scene.manager->activeVirtualCamera);
    EXPECT_FALSE(scene.manager->isBlending());
    // Clearing the active camera leaves the old one's object switched on, whereas a switch to
    // another camera turns the old one off.
    EXPECT_TRUE(scene.result->gameObject()->activeSelf());
}

TEST(CameraTest, RigWithoutSpringIsRefusedWithALogLine) {
    CharacterWorld world;
    CameraScene scene(false);
    world.engine.StepFrame();
    scene.manager->SetActiveCamera("Result");
    // The request is refused as a whole: no active camera, no change notice, only an error in the
    // log. The frames stepped at the end then run the manager in that state.
    EXPECT_FALSE(scene.manager->activeVirtualCamera);
    EXPECT_TRUE(scene.changes.empty());
    EXPECT_TRUE(world.engine.log().Contains(engine::LogLevel::Error, "needs a spring child and a camera"));
    world.engine.StepFrames(2);
}

TEST(CameraTest, DestroyedVirtualCameraLeavesTheRegistry) {
    CharacterWorld world;
    CameraScene scene;
    world.engine.StepFrame();
    engine::Destroy(scene.result->gameObject());
    world.engine.StepFrame();
    EXPECT_EQ(scene.manager->GetVirtualCamera("Result"), nullptr);
    // Two cameras were registered, so one is left; the destroyed one is gone from the list as well
    // as from the lookup by name.
    EXPECT_EQ(scene.manager->virtualCameras.size(), 1u);
}

TEST(CameraTest, FollowPositionCarriesTheRigAfterTheTarget) {
    CharacterWorld world;
    CameraScene scene;
    auto* target = engine::GameObject::Create("Target");
    auto* root = Rig("Chase", {0, 0, 0}, -10, 60);
    auto* chase = root->AddComponent<game::BaseVirtualCamera>();
    chase->targetType = game::BaseVirtualCamera::TargetType::Custom;
    chase->customTarget = target;
    auto* follow = root->AddComponent<game::BaseCameraFollowPosition>();
    follow->offset = {0, 5, -10};
    // The y axis is not followed. Target (3, 7, 4) plus the offset is (3, 12, -6), but the height
    // stays at the rig's own 0, which gives the expected (3, 0, -6).
    follow->followAxis = {true, false, true};
    root->SetActive(true);
    world.engine.StepFrame();
    scene.manager->SetActiveCamera(chase, true);
    target->transform()->set_position({3, 7, 4});
    world.engine.StepSeconds(3);
    EXPECT_LT(Vector3::Distance(chase->Position(), {3, 0, -6}), 0.05f);
    // Two movements are chained here: the virtual camera goes after the target, and the manager's
    // rig goes after the virtual camera.
    EXPECT_LT(Vector3::Distance(scene.RigPosition(), chase->Position()), 0.01f);
}

TEST(CameraTest, CrowdClustersLinkBySteps) {
    CharacterWorld world;
    auto* root = engine::GameObject::Create("Crowd Cam");
    root->SetActive(false);
    auto* crowd = root->AddComponent<game::BaseCameraFollowCrowdPosition>();
    crowd->followType = game::BaseCameraFollowCrowdPosition::FollowType::Cluster;
    // 0 and 2 are 2 apart and link; the gap from 2 to 10 is too wide. The clusters are {0, 2},
    // {10} and {13}, and the leading one has its centre at (0 + 2) / 2 = 1.
    for (float x : {0.0f, 2.0f, 10.0f, 13.0f}) {
        auto* t = engine::GameObject::Create("T");
        t->transform()->set_position({x, 0, 0});
        crowd->targets.emplace_back(t);
    }
    root->SetActive(true);
    // 10 and 13 are exactly 3 apart: separate clusters; the first two-member cluster leads.
    EXPECT_NEAR(crowd->GetTargetPosition().x, 1.0f, 1e-5f);
    ASSERT_EQ(crowd->clusters().size(), 3u);
    EXPECT_EQ(crowd->clusters()[0].size(), 2u);
}

}  // namespace
