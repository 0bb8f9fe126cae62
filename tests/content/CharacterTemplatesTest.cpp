#include "characters/CharacterTestWorld.h"

#include "content/characters/CharacterTemplates.h"

#include "characters/camera/BaseCameraFollowPosition.h"
#include "characters/camera/BaseCameraManager.h"
#include "characters/camera/BaseVirtualCamera.h"
#include "characters/inputs/CrowdInputs.h"

#include "engine/core/Lifetime.h"
#include "engine/math/Vector2.h"
#include "engine/render/Camera.h"

#include <gtest/gtest.h>

using chartest::CharacterWorld;
using engine::Vector3;

namespace {

class CharacterTemplatesTest : public ::testing::Test {
protected:
    CharacterTemplatesTest() {
        content::RegisterCharacterTemplates();
        CharacterWorld::Ground({0, -0.5f, 0}, {80, 1, 80});
    }

    static engine::GameObject* Spawn(const std::string& templateName, Vector3 position) {
        engine::GameObject* original = engine::AssetRegistry::GetTemplate(templateName);
        EXPECT_NE(original, nullptr) << templateName;
        if (!original) return nullptr;
        auto* copy = engine::Instantiate(original, position, engine::Quaternion::identity());
        copy->SetActive(true);
        return copy;
    }

    game::CharacterController* Captain(Vector3 position = {0, 0.05f, 0}) {
        auto* captain = Spawn(content::CaptainTemplateName, position)->GetComponent<game::CharacterController>();
        world.gameData->player = captain;
        return captain;
    }

    void Joystick(engine::Vector2 direction) {
        world.gameData->touchDown->set_value(direction.sqrMagnitude() > 0);
        world.gameData->touchJoystickDirection->set_value(direction);
    }

    CharacterWorld world;
};

TEST_F(CharacterTemplatesTest, CaptainLandsAndRunsWhereTheJoystickPoints) {
    game::CharacterController* captain = Captain();
    ASSERT_NE(captain, nullptr);
    ASSERT_TRUE(world.engine.StepUntil([&] { return captain->HasState("Grounded"); }, 50));
    EXPECT_TRUE(captain->HasState("Idle"));
    Joystick({1, 0});
    world.engine.StepSeconds(1);
    EXPECT_NEAR(captain->rigidbody()->velocity().x, captain->speed, 0.1f);  // less the ground friction of a step
    EXPECT_NEAR(captain->transform()->forward().x, 1, 1e-2f);
    EXPECT_NEAR(captain->transform()->position().y, 0, 0.05f);
    Joystick({0, 0});
    world.engine.StepFrames(3);
    EXPECT_NEAR(captain->rigidbody()->velocity().magnitude(), 0, 1e-2f);
}

TEST_F(CharacterTemplatesTest, FollowerKeepsUpWithTheCaptain) {
    game::CharacterController* captain = Captain();
    auto* follower = Spawn(content::FollowerTemplateName, {0, 0.05f, -6})->GetComponent<game::CharacterController>();
    ASSERT_NE(follower, nullptr);
    Joystick({0, 1});
    world.engine.StepSeconds(4);
    const Vector3 lead = captain->transform()->position();
    const Vector3 follow = follower->transform()->position();
    EXPECT_GT(lead.z, 10);
    EXPECT_LT(follow.z, lead.z);
    EXPECT_LT(Vector3::Distance(lead, follow), 4);
    EXPECT_TRUE(follower->GetComponent<game::CrowdInputs>()->TouchDown());
}

TEST_F(CharacterTemplatesTest, RigActivatesTheFollowCameraWhichCarriesTheRigAfterTheCaptain) {
    game::CharacterController* captain = Captain();
    auto* rig = Spawn(content::CameraRigTemplateName, {});
    auto* manager = rig->GetComponent<game::BaseCameraManager>();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(world.gameData->cameraManager.Get(), manager);
    EXPECT_EQ(world.gameData->mainCamera.Get(), manager->Camera());
    EXPECT_EQ(manager->Camera()->gameObject()->tag(), "MainCamera");
    EXPECT_NEAR(manager->Spring()->localPosition().z, -10, 1e-5f);

    auto* followObject = engine::Instantiate(engine::AssetRegistry::GetTemplate(content::FollowCameraTemplateName));
    followObject->name = "Follow Virtual Camera";
    followObject->SetActive(true);
    auto* follow = followObject->GetComponent<game::BaseVirtualCamera>();
    ASSERT_NE(follow, nullptr);
    EXPECT_FALSE(follow->Camera()->enabled()) << "a virtual camera's lens is never rendered";
    EXPECT_EQ(manager->GetVirtualCamera("Follow Virtual Camera"), follow);

    Joystick({1, 0});
    world.engine.StepSeconds(3);
    EXPECT_EQ(manager->activeVirtualCamera.Get(), follow);
    EXPECT_EQ(follow->target.Get(), captain->gameObject());
    const Vector3 expected = captain->transform()->position() + Vector3(0, 10, -6);
    EXPECT_LT(Vector3::Distance(follow->Position(), expected), 1.5f);
    EXPECT_LT(Vector3::Distance(manager->transform()->position(), follow->Position()), 0.2f);
    EXPECT_NEAR(manager->transform()->eulerAngles().x, 50, 0.1f);
}

}  // namespace
