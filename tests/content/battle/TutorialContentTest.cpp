/*
 * Checks the tutorial in two settings. The fixture builds the first level by hand, with cameras,
 * tutorial content and a generated map with one bot, so that a test can steer the captain and
 * change the speed of time. The later tests boot the running game and look at the same camera and
 * hints through its views and level scene. In both, the hint flags in the game data link the
 * battle to what is shown: the captain's state moves them, and the banners follow them.
 */
#include "../RunningGameTestWorld.h"
#include "battle/BattleTestWorld.h"
#include "battle/map/MapLevelTestUtil.h"

#include "content/battle/TutorialContent.h"
#include "content/Levels.h"
#include "content/characters/CharacterTemplates.h"

#include "battle/match/TutorialHooks.h"
#include "characters/BaseCharacterState.h"
#include "characters/camera/BaseCameraManager.h"
#include "characters/camera/BaseVirtualCamera.h"
#include "core/TavikVector2.h"
#include "ui/views/UIView.h"

#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"

#include <gtest/gtest.h>

#include <limits>

namespace battletest {
namespace {

using engine::Vector3;

// The first level as the game builds it: the camera rig of the main scene, a generated map with
// one bot, and the tutorial's own content.
class TutorialContentTest : public ::testing::Test {
protected:
    // The world is a member, so its engine runs before anything is instantiated here. The cameras
    // come first, then the tutorial content, and the level last, so that the content is in place
    // when the captains appear.
    TutorialContentTest() {
        auto* rig = engine::Instantiate(engine::AssetRegistry::GetTemplate(content::CameraRigTemplateName));
        // Switched on by hand, so the setup does not depend on the active state an instance is
        // created with.
        rig->SetActive(true);
        manager = rig->GetComponent<game::BaseCameraManager>();
        auto* followObject = engine::Instantiate(engine::AssetRegistry::GetTemplate(content::FollowCameraTemplateName));
        // This is the name under which the camera manager of the running game finds the follow
        // camera, as the last test checks. It is set before the object is switched on.
        followObject->name = "Follow Virtual Camera";
        followObject->SetActive(true);
        follow = followObject->GetComponent<game::BaseVirtualCamera>();

        root = content::BuildTutorialContent();
        // Two players are the player's captain and one bot. The count and the level number are set
        // before the map level is built.
        world.data->playerCount = 2;
        world.data->levelNumber->SetValue(1);
        BuildMapLevel(GenerateMapOfSize(21, 5));
    }
    // The time scale is static state of the engine, and one test lowers it to 0.25; without this
    // the tests after it would run slowed down.
    ~TutorialContentTest() override { engine::Time::set_timeScale(1); }

    // Waits for the map first, then for the player's captain, which may come some frames later. If
    // the map is not ready within 200 frames, the second wait is skipped and the result is false.
    bool LevelBuilt() {
        return world.engine.StepUntil([&] { return game::TavikBool::ValueOf(world.data->isLevelGenerated); }, 200) &&
               world.engine.StepUntil([] { return game::CaptainController::LiveCaptain(0) != nullptr; }, 50);
    }
    // Plays the finger on the joystick: a zero direction lifts it, any other one holds it down.
    // Both values are set together so that they do not contradict each other.
    void Steer(engine::Vector2 direction) {
        world.data->touchDown->SetValue(direction != engine::Vector2::zero());
        world.data->touchJoystickDirection->set_value(direction);
    }
    game::BaseVirtualCamera* Active() const { return manager->activeVirtualCamera.Get(); }

    BattleWorld world;
    game::BaseCameraManager* manager = nullptr;
    game::BaseVirtualCamera* follow = nullptr;
    engine::GameObject* root = nullptr;
};

TEST_F(TutorialContentTest, TheOpeningShotShowsTheMapThenHandsOverToTheFollowCameraInRealTime) {
    game::BaseVirtualCamera* opening = manager->GetVirtualCamera(content::ForeshadowingCameraName);
    ASSERT_TRUE(opening);
    EXPECT_EQ(opening->targetType, game::BaseVirtualCamera::TargetType::None);
    EXPECT_GT(opening->Camera()->transform()->position().y, 30) << "high over the islands";
    // The dot product of two unit vectors is the cosine of the angle between them. A value of 0.87
    // means about 30 degrees off straight down, and the tolerance lets through roughly 28 to 31
    // degrees.
    EXPECT_NEAR(Vector3::Dot(opening->Camera()->transform()->forward(), Vector3::down()), 0.87f, 0.01f);
    // The shot waits for the player's captain, which stands on the map being built.
    ASSERT_TRUE(world.engine.StepUntil([] { return game::CaptainController::LiveCaptain(0) != nullptr; }, 200));
    world.engine.StepFrames(3);
    EXPECT_EQ(Active(), opening);
    // A slowed game does not hold the shot longer.
    engine::Time::set_timeScale(0.25f);
    // The shot must still show after 2.8 seconds and be over after 3.1. At a quarter of the speed,
    // 3.1 real seconds are less than 0.8 of game time, so a shot timed by the game's clock would
    // still be on screen.
    world.engine.StepSeconds(2.8f);
    EXPECT_EQ(Active(), opening);
    world.engine.StepSeconds(0.3f);
    EXPECT_EQ(Active(), follow);
}

TEST_F(TutorialContentTest, ThePlayersCaptainOfTheLevelLearnsToStopBeforeATower) {
    ASSERT_TRUE(LevelBuilt());
    game::CaptainController* player = game::CaptainController::LiveCaptain(0);
    engine::Transform* running = player->transform()->Find("States")->Find(content::TutorialHintStateName);
    ASSERT_TRUE(running && running->GetComponent<game::TutorialAbility>()) << "the spawned captain carries the hint";
    EXPECT_FALSE(game::CaptainController::LiveCaptain(1)->GetComponentInChildren<game::TutorialAbility>(true))
        << "the bot does not";

    // Beside the nearest tower it does not own, as after a walk there.
    game::Building* tower = nullptr;
    // Starts at the largest float, so the first tower that qualifies is taken whatever its
    // distance, and later ones replace it if they are nearer.
    float nearest = std::numeric_limits<float>::max();
    for (const auto& ref : world.data->gameInstance->buildings) {
        game::Building* building = ref.Get();
        // Passes over references whose building is gone and towers of team 0, the player's own.
        if (!building || building->team() == 0) continue;
        const float d = Vector3::Distance(building->transform()->position(), player->transform()->position());
        if (d < nearest) nearest = d, tower = building;
    }
    ASSERT_TRUE(tower);
    ASSERT_FALSE(tower->isTakeable);
    // The body and the transform are both moved, so that physics and the scene agree on where the
    // captain stands when the next frame runs.
    player->rigidbody()->set_position(tower->transform()->position() + Vector3(4, 0, 0));
    player->transform()->set_position(tower->transform()->position() + Vector3(4, 0, 0));
    EXPECT_FALSE(game::TavikBool::ValueOf(world.data->showStopToShoot)) << "the level opens with the hints down";
    EXPECT_FALSE(game::TavikBool::ValueOf(world.data->showStopToMerge));
    // Shots fired while the level was being built must not count in what follows.
    world.data->gameInstance->shootCount = 0;

    // The hint belongs to the running state: its flag has to rise while the captain runs beside
    // the tower and fall once it has left that state. The few frames after each change of input
    // give the state time to switch.
    Steer({0, 1});
    world.engine.StepFrames(4);
    EXPECT_EQ(player->GetActiveState()->stateName(), "Running");
    EXPECT_TRUE(game::TavikBool::ValueOf(world.data->showStopToShoot));
    Steer({0, 0});
    world.engine.StepFrames(2);
    EXPECT_NE(player->GetActiveState()->stateName(), "Running");
    EXPECT_FALSE(game::TavikBool::ValueOf(world.data->showStopToShoot)) << "it stood still: the hint goes";
}

TEST_F(TutorialContentTest, LeavingTheLevelTakesTheHintBindingWithIt) {
    // The frame is stepped before the new captain is made, so that the destruction has taken
    // effect by then. A binding that outlived the content would still add the hint to this
    // captain.
    engine::Destroy(root);
    world.engine.StepFrame();
    game::PlayerController* player = world.Player({0, 0, 0});
    world.engine.StepFrames(2);
    EXPECT_FALSE(player->GetComponentInChildren<game::TutorialAbility>(true));
}

}  // namespace
}  // namespace battletest

namespace content::testing {
namespace {

TEST(TutorialViewTest, TheFirstMatchOpensUnderTheTutorialViewWhoseBannersFollowTheHints) {
    RunningGame game;
    ASSERT_TRUE(game.Start());
    ASSERT_TRUE(game::UIView::IsVisible("Tutorial"));
    game::UIView* view = game::UIView::UIViewTable["Tutorial"].Get();
    ASSERT_TRUE(view);
    const std::pair<const char*, engine::Ref<game::TavikBool>> hints[] = {
        {"Stop To Shoot Hint", game.data->showStopToShoot}, {"Stop To Merge Hint", game.data->showStopToMerge}};
    for (const auto& [name, flag] : hints) {
        engine::Transform* holder = view->transform()->Find(name);
        ASSERT_TRUE(holder) << name;
        engine::GameObject* banner = holder->Find("Banner")->gameObject();
        // No frame is stepped between setting the flag and reading the banner, so the banner has
        // to change within the call that sets the value.
        flag->SetValue(true);
        EXPECT_TRUE(banner->activeSelf()) << name;
        flag->SetValue(false);
        EXPECT_FALSE(banner->activeSelf()) << name;
    }
}

}  // namespace
}  // namespace content::testing

namespace content::testing {
namespace {

using engine::Vector3;

// Gives an empty name while there is no camera manager or no active camera, so it can be polled
// from the first frame on, before the cameras are set up.
std::string ActiveCameraName(const game::GameData* data) {
    const game::BaseCameraManager* manager = data->cameraManager.Get();
    const game::BaseVirtualCamera* active = manager ? manager->activeVirtualCamera.Get() : nullptr;
    return active ? active->gameObject()->name : "";
}

// The game's own first level, kept to its opening: a match on a full built-in map is too slow
// under the sanitizers for more (the hooks through the captain's states are played above on a
// small generated map).
TEST(TutorialLevelTest, TheGamesFirstLevelOpensOnTheTutorialShotUnderTheTutorialView) {
    RunningGame game;
    ASSERT_TRUE(game.Start());
    ASSERT_TRUE(game.data->levelCurrentScene);
    EXPECT_EQ(game.data->levelCurrentScene->value().ScenePath(), LevelPaths::Onboarding().front());
    // The match may begin before the tutorial shot takes over, so its camera is waited for instead
    // of being expected at once.
    ASSERT_TRUE(game.engine.StepUntil([&] { return ActiveCameraName(game.data) == ForeshadowingCameraName; }, 300));
    const std::vector<game::TutorialCamera*> shots = engine::FindObjectsOfType<game::TutorialCamera>();
    ASSERT_EQ(shots.size(), 1u);
    // The shot has to live in the level's own scene and not in the main one, so that it goes when
    // the level is unloaded.
    EXPECT_EQ(shots[0]->gameObject()->scene().path(), LevelPaths::Onboarding().front());
    EXPECT_TRUE(game.data->cameraManager->GetVirtualCamera("Follow Virtual Camera")) << "the shot's way back";
    EXPECT_TRUE(game::UIView::IsVisible("Tutorial"));
    EXPECT_FALSE(game::TavikBool::ValueOf(game.data->showStopToShoot)) << "the level opens with the hints down";
    EXPECT_FALSE(game::TavikBool::ValueOf(game.data->showStopToMerge));
}

}  // namespace
}  // namespace content::testing
