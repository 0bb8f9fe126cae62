#include "../RunningGameTestWorld.h"

#include "content/Levels.h"
#include "content/battle/TutorialContent.h"

#include "battle/buildings/Building.h"
#include "battle/match/CameraZoom.h"
#include "battle/match/GameManager.h"
#include "battle/match/Respawner.h"
#include "battle/match/TutorialHooks.h"
#include "battle/units/CaptainController.h"
#include "characters/camera/BaseCameraManager.h"
#include "characters/camera/BaseVirtualCamera.h"
#include "core/TavikBool.h"
#include "core/TavikInt.h"
#include "core/TavikSceneReference.h"
#include "ui/views/UIView.h"

#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"
#include "engine/platform/PlayerPrefs.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace content::testing {
namespace {

// The game's tutorial level, played on the small map.
class TutorialRulesTest : public ::testing::Test {
protected:
    TutorialRulesTest() { EXPECT_TRUE(PlayOnSmallMap(game.engine.dataDir())); }

    // The tutorial's match, built, with its captains out.
    bool MatchUnderWay() {
        return game.Start() &&
               game.engine.StepUntil([this] { return game::TavikBool::ValueOf(game.data->isLevelGenerated); }, 600) &&
               game.engine.StepUntil(
                   [] { return game::CaptainController::LiveCaptain(0) && game::CaptainController::LiveCaptain(1); },
                   120);
    }
    game::Building* HomeOf(int team) const {
        for (const auto& ref : game.data->gameInstance->buildings)
            if (game::Building* tower = ref.Get(); tower && tower->isHome && tower->team() == team) return tower;
        return nullptr;
    }
    // The wins in the stored history (a fresh store's history is empty).
    long Wins() const {
        const std::string history = engine::PlayerPrefs::GetString(game::GameManager::WinsSequenceKey);
        return std::count(history.begin(), history.end(), '1');
    }
    int Frags() const { return game::TavikInt::ValueOf(game.data->frags); }
    std::string ActiveCamera() const {
        const game::BaseCameraManager* manager = game.data->cameraManager.Get();
        const game::BaseVirtualCamera* active = manager ? manager->activeVirtualCamera.Get() : nullptr;
        return active ? active->gameObject()->name : "";
    }

    RunningGame game;
};

// The first level is the tutorial by its name, and an onboarding level still: its units keep
// their authored health. The follow camera's spring is left alone there, and the level's goal,
// the opponent's home tower taken, wins it at once through WinTutorial: the victory view, the
// kill it credits, one win in the history, and no victory sequence.
TEST_F(TutorialRulesTest, TheTutorialLevelIsWonByTakingTheOpponentsHomeAndKeepsItsCamera) {
    ASSERT_TRUE(MatchUnderWay());
    const std::string scene = game::TavikSceneReference::ValueOf(game.data->levelCurrentScene).SceneName();
    EXPECT_NE(scene.find(TutorialSceneWord), std::string::npos) << scene;
    EXPECT_NE(scene.find("Onboarding"), std::string::npos) << scene;
    ASSERT_EQ(engine::FindObjectsOfType<TutorialGoal>().size(), 1u);
    EXPECT_EQ(game.data->playerCount, 2) << "the level's own size, not the late levels'";

    // The spring stays while the crowd and the merge level grow.
    auto* zoom = engine::FindObjectOfType<game::CameraZoom>(true);
    ASSERT_TRUE(zoom);
    game::CaptainController* player = game::CaptainController::LiveCaptain(0);
    engine::Transform* spring = zoom->transform()->GetChild(0);
    const float before = spring->localPosition().z;
    player->mergeLevel += 60;
    game.engine.StepFrames(10);
    EXPECT_FLOAT_EQ(spring->localPosition().z, before);

    const long winsBefore = Wins();
    game::Building* home = HomeOf(1);
    ASSERT_TRUE(home);
    home->SetTeam(0);
    EXPECT_TRUE(game::UIView::IsVisible("EndComplete"));
    EXPECT_EQ(Frags(), 1) << "the opponent counts as beaten";
    EXPECT_EQ(game::TavikInt::ValueOf(game.data->levelNumber), 2);
    game.engine.StepSeconds(5);
    EXPECT_EQ(Wins(), winsBefore + 1) << "one win, once";
    EXPECT_NE(ActiveCamera(), "Victory") << "no victory sequence in the tutorial";

    // Under any other name the same spring follows the crowd.
    game.data->levelCurrentScene->SetValue(game::SceneReference("Levels/Onboarding/Onboarding 2", "Onboarding 2"));
    zoom->OnFrame();
    EXPECT_NE(spring->localPosition().z, before);
}

// With the last opponent fallen the match's own rule wins; the goal then stays quiet, so the
// win is neither doubled nor credited with a kill nobody made.
TEST_F(TutorialRulesTest, TheGoalLeavesAWonMatchToTheMatchRule) {
    ASSERT_TRUE(MatchUnderWay());
    for (game::Respawner* respawner : engine::FindObjectsOfType<game::Respawner>()) respawner->respawnLeft = 0;
    game::Building* home = HomeOf(1);
    ASSERT_TRUE(home);
    const long winsBefore = Wins();
    game::CaptainController::LiveCaptain(1)->Death();
    home->SetTeam(0);
    EXPECT_FALSE(engine::FindObjectOfType<TutorialGoal>()->Check());
    EXPECT_FALSE(game::UIView::IsVisible("EndComplete"));
    ASSERT_TRUE(game.engine.StepUntil([] { return game::UIView::IsVisible("EndComplete"); }, 300));
    game.engine.StepSeconds(4);
    EXPECT_EQ(Frags(), 0);
    EXPECT_EQ(Wins(), winsBefore + 1) << "one win, once";
}

}  // namespace
}  // namespace content::testing
