/*
 * Steps the match camera's behaviours frame by frame and reads back their offsets, spring position
 * and fade values. The first fixture holds a virtual camera and an inactive captain: a test adds
 * one behaviour to the inactive root, sets it up, and then calls Start to wake it. The second
 * places a camera at the origin and a player ten units ahead, with walls added on the line between
 * or beyond them. Where a lerp is set to 1, one frame reaches the goal, so exact values can be
 * compared.
 */
#include "battle/match/CameraFollow.h"
#include "battle/match/CameraZoom.h"
#include "battle/match/GlobalHideable.h"
#include "battle/match/Hideable.h"
#include "battle/match/HideableRaycaster.h"
#include "battle/units/Attackable.h"
#include "battle/units/CaptainController.h"
#include "battle/units/SoldierController.h"
#include "characters/camera/BaseVirtualCamera.h"
#include "core/TavikSceneReference.h"
#include "util/UtilTestWorld.h"

#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"

#include <gtest/gtest.h>

namespace {

using engine::Vector3;

// A virtual camera with no camera manager whose target is a captain kept inactive, so that
// only the camera behaviours act on it.
class MatchCameraTest : public ::testing::Test {
protected:
    MatchCameraTest() {
        // A full pack is two soldiers, the unit in which the look-ahead cases below are counted.
        world.gameData->soldiersMaxCount = 2;
        captainObject = engine::GameObject::Create("Captain");
        captainObject->SetActive(false);
        captain = captainObject->AddComponent<game::CaptainController>();
        // The root is inactive while it is put together, so behaviours added by a test do not run
        // before their fields are set.
        root = engine::GameObject::Create("Follow Virtual Camera");
        root->SetActive(false);
        spring = engine::GameObject::Create("Spring")->transform();
        spring->SetParent(root->transform(), false);
        spring->set_localPosition({0, 0, -10});
        virtualCamera = root->AddComponent<game::BaseVirtualCamera>();
        virtualCamera->targetType = game::BaseVirtualCamera::TargetType::Custom;
        virtualCamera->customTarget = captainObject;
    }
    // Has to come after the test has added and configured its behaviours, as activating the root
    // wakes them.
    void Start() {
        root->SetActive(true);
        virtualCamera->SetTarget(captainObject);
    }
    // The soldiers are inactive, so they add to the pack's size without acting themselves.
    void FillPack(int count) {
        for (int i = 0; i < count; ++i) {
            auto* soldier = engine::GameObject::Create("Soldier");
            soldier->SetActive(false);
            captain->soldiersPack.emplace_back(soldier->AddComponent<game::SoldierController>());
        }
    }

    utiltest::UtilWorld world;
    engine::GameObject* captainObject = nullptr;
    game::CaptainController* captain = nullptr;
    engine::GameObject* root = nullptr;
    engine::Transform* spring = nullptr;
    game::BaseVirtualCamera* virtualCamera = nullptr;
};

// The number of soldiers in the pack and the offset along z expected for it.
struct PackCase {
    int pack;
    float ahead;
};

class CameraLookAheadTest : public MatchCameraTest, public ::testing::WithParamInterface<PackCase> {};

TEST_P(CameraLookAheadTest, TheRunningCaptainIsLedByItsPackSize) {
    auto* follow = root->AddComponent<game::CameraFollow>();
    follow->lerp = 1;
    FillPack(GetParam().pack);
    captain->Inputs.set_direction({0, 0, 1});
    Start();
    world.engine.StepFrame();
    EXPECT_NEAR(follow->offset.z, GetParam().ahead, 1e-4f);
    EXPECT_NEAR(follow->offsetFactor, GetParam().ahead, 1e-4f);
}

// The offset starts at 3 and falls by 5 for each full pack of two: 3 - 5 * 2 / 2 = -2, and 3 - 5 *
// 4 / 2 = -7. The last case shows that a pack above the maximum goes on pulling the view back.
INSTANTIATE_TEST_SUITE_P(Packs, CameraLookAheadTest,
                         ::testing::Values(PackCase{0, 3}, PackCase{2, -2}, PackCase{4, -7}));

TEST_F(MatchCameraTest, AStandingCaptainIsFramedHalfWayToItsTargetAndOnlyThen) {
    auto* follow = root->AddComponent<game::CameraFollow>();
    follow->fightLerp = 1;
    follow->lerp = 1;
    auto* enemy = engine::GameObject::Create("Enemy");
    // The captain stands at the origin, so half way to (4, 0, 6) is an offset of (2, 0, 3).
    enemy->transform()->set_position({4, 0, 6});
    captain->target = enemy->AddComponent<game::Attackable>();
    Start();
    world.engine.StepFrame();
    EXPECT_NEAR(follow->offset.x, 2, 1e-4f);
    EXPECT_NEAR(follow->offset.z, 3, 1e-4f);
    // The target is still set, but a captain that moves is no longer framed with it. Running along
    // x gives no offset in x, since the look-ahead lies along z.
    captain->Inputs.set_direction({1, 0, 0});
    world.engine.StepFrame();
    EXPECT_NEAR(follow->offset.x, 0, 1e-4f) << "running keeps the running rule";
}

TEST_F(MatchCameraTest, TheFollowShareScalesWithTheFrameTime) {
    world.engine.set_frameTime(1.0f / 30);
    auto* follow = root->AddComponent<game::CameraFollow>();
    Start();
    world.engine.StepFrame();
    // With no target and an empty pack the goal is 3, and one frame of 1/30 s covers a share of
    // 0.06 of the way, which gives 0.18.
    EXPECT_NEAR(follow->offset.z, 3 * 0.06f, 1e-4f);
}

TEST_F(MatchCameraTest, TheSpringFollowsPackAndHalfTheMergeLevelOutsideTheTutorial) {
    auto* zoom = root->AddComponent<game::CameraZoom>();
    zoom->lerp = 1;
    // The line from (0, 0) to (100, -100) returns its input negated, so the spring's z shows
    // directly what was fed to the curve.
    zoom->springCurve = engine::AnimationCurve::Linear(0, 0, 100, -100);
    FillPack(3);
    captain->mergeLevel = 5;
    Start();
    world.engine.StepFrame();
    // Three soldiers plus half of merge level 5, rounded down to 2, make 5.
    EXPECT_NEAR(spring->localPosition().z, -5, 1e-3f);

    auto* scene = engine::AssetRegistry::Create<game::TavikSceneReference>("levelCurrentScene");
    scene->SetValue(game::SceneReference("Levels/Tutorial", "Tutorial"));
    world.gameData->levelCurrentScene = scene;
    // Outside the tutorial this level would give 3 + 10 = 13 and move the spring to -13; in the
    // tutorial scene it stays at -5.
    captain->mergeLevel = 20;
    world.engine.StepFrame();
    EXPECT_NEAR(spring->localPosition().z, -5, 1e-3f);
}

// The player, the main camera and scenery between them.
class OccluderTest : public ::testing::Test {
protected:
    OccluderTest() {
        // The shader must be registered before the first AddWall, which looks it up by name. Its
        // _Alpha defaults to 1, so walls start fully visible.
        engine::Shader::Register({Shader(), 1, 2000, {{"_Alpha", engine::ShaderPropertyType::Float, {1, 0, 0, 0}}}, "", ""});
        auto* playerObject = engine::GameObject::Create("Player");
        playerObject->SetActive(false);
        world.gameData->player = playerObject->AddComponent<game::CaptainController>();
        playerObject->transform()->set_position({0, 0, 10});
        auto* cameraObject = engine::GameObject::Create("Main Camera");
        cameraObject->set_tag("MainCamera");
        world.gameData->mainCamera = cameraObject->AddComponent<engine::Camera>();
    }
    static const char* Shader() { return game::Hideable::ShaderName; }
    game::Hideable* AddWall(const std::string& name, float z) {
        auto* wall = engine::GameObject::Create(name);
        wall->transform()->set_position({0, 0, z});
        wall->AddComponent<engine::BoxCollider>();
        auto* renderer = wall->AddComponent<engine::MeshRenderer>();
        renderer->set_sharedMaterial(std::make_shared<engine::Material>(engine::Shader::Find(Shader())));
        // Added last, so that the collider, the renderer and its material are in place when the
        // component wakes.
        return wall->AddComponent<game::Hideable>();
    }
    static float AlphaOf(game::Hideable* wall) {
        // Reads the renderer's own material, not the shared one, so each wall's fade is seen
        // separately.
        return wall->GetComponent<engine::MeshRenderer>()->material()->GetFloat("_Alpha");
    }

    utiltest::UtilWorld world;
};

TEST_F(OccluderTest, ScenerySeenOnTheRayFadesOutAndBackInOnceItIsOff) {
    engine::GameObject::Create("Raycaster")->AddComponent<game::HideableRaycaster>();
    game::Hideable* front = AddWall("Front", 5);
    game::Hideable* behind = AddWall("Behind", 15);
    world.engine.StepFrames(15);
    EXPECT_FLOAT_EQ(AlphaOf(front), 0);
    EXPECT_FLOAT_EQ(AlphaOf(behind), 0) << "the ray runs on past the player";
    // Moved 20 units sideways, the front wall leaves the ray and fades back in, while the one
    // behind the player stays on it and stays hidden.
    front->transform()->set_position({20, 0, 5});
    world.engine.StepFrames(25);
    EXPECT_FLOAT_EQ(AlphaOf(front), 1);
    EXPECT_FLOAT_EQ(AlphaOf(behind), 0);
}

TEST_F(OccluderTest, TheSeeThroughCircleShowsWhileSomethingLiesBetween) {
    auto* circle = engine::GameObject::Create("Circle")->AddComponent<game::GlobalHideable>();
    // Every bit set, so walls on any layer count as lying between.
    circle->layerMask = ~0;
    circle->radius = 0.5f;
    // Each refresh starts the fade again from where it is, so it closes in on its end.
    world.engine.StepFrames(30);
    EXPECT_NEAR(circle->currentAlpha(), 0, 0.01f);
    EXPECT_FLOAT_EQ(engine::Shader::GetGlobalFloat("Alpha"), circle->currentAlpha());
    EXPECT_FLOAT_EQ(engine::Shader::GetGlobalFloat("Radius"), 0.5f);
    // The player is straight ahead of the camera, which puts the circle in the middle of the
    // screen's width.
    EXPECT_NEAR(engine::Shader::GetGlobalFloat("CenterX"), 0.5f, 1e-3f);
    // At z = 5 the wall is between the camera at 0 and the player at 10, so the fade turns round
    // and heads for 1.
    AddWall("Front", 5);
    world.engine.StepFrames(30);
    EXPECT_NEAR(engine::Shader::GetGlobalFloat("Alpha"), 1, 0.01f);
}

}  // namespace
