/*
 * Checks two tutorial components by their effect on shared objects: the camera that picks the
 * manager's active virtual camera, and the win hook that raises the frag counters. The camera test
 * runs on stepped time with the game clock stopped; the win test calls Win directly and needs no
 * frame.
 */
#include "battle/match/TutorialHooks.h"
#include "characters/camera/BaseCameraManager.h"
#include "characters/camera/BaseVirtualCamera.h"
#include "core/TavikInt.h"
#include "feedback/CameraRigTestUtil.h"
#include "util/UtilTestWorld.h"

#include "engine/core/Time.h"
#include "engine/render/Camera.h"

#include <gtest/gtest.h>

namespace {

game::BaseVirtualCamera* AddVirtualCamera(const std::string& name) {
    auto* root = feedbacktest::CameraRig(name);
    auto* camera = root->AddComponent<game::BaseVirtualCamera>();
    camera->targetType = game::BaseVirtualCamera::TargetType::None;
    root->SetActive(true);
    return camera;
}

TEST(TutorialHooksTest, TheOpeningShotHandsOverToTheFollowCameraAfterItsDelayInRealTime) {
    utiltest::UtilWorld world;
    auto* managerRoot = feedbacktest::CameraRig("Camera Manager");
    auto* manager = managerRoot->AddComponent<game::BaseCameraManager>();
    managerRoot->SetActive(true);
    auto* follow = AddVirtualCamera("Follow Virtual Camera");
    auto* opening = AddVirtualCamera("Foreshadowing Cam");
    engine::GameObject::Create("Tutorial")->AddComponent<game::TutorialCamera>()->delay = 3;
    // With the time scale at zero, scaled time stands still, so only a delay measured in real time
    // can run out.
    engine::Time::set_timeScale(0);
    world.engine.StepFrames(3);
    EXPECT_EQ(manager->activeVirtualCamera.Get(), opening);
    // Three frames and 2.9 seconds still fall short of the delay of 3; the next 0.2 seconds carry
    // the clock past it.
    world.engine.StepSeconds(2.9f);
    EXPECT_EQ(manager->activeVirtualCamera.Get(), opening);
    world.engine.StepSeconds(0.2f);
    EXPECT_EQ(manager->activeVirtualCamera.Get(), follow);
    // The time scale is static and would otherwise stay at zero for later tests.
    engine::Time::set_timeScale(1);
}

TEST(TutorialHooksTest, WinningTheTutorialCountsAFrag) {
    utiltest::UtilWorld world;
    auto* frags = engine::AssetRegistry::Create<game::TavikInt>("frags");
    auto* total = engine::AssetRegistry::Create<game::TavikInt>("fragsTotal");
    // Starting the total at 4 tells an increment, which gives 5, from a plain copy of the frag
    // count, which would give 1.
    total->SetValue(4);
    world.gameData->frags = frags;
    world.gameData->fragsTotal = total;
    engine::GameObject::Create("Win")->AddComponent<game::WinTutorial>()->Win();
    EXPECT_EQ(frags->value(), 1);
    EXPECT_EQ(total->value(), 5);
}

}  // namespace
