/*
 * Lets the unattended player go through two levels of the real game on a small generated map and
 * checks what it records. The fixture chooses the map, loads the boot scene and attaches the
 * player component. The test then steps frames from match to match and settles each one by letting
 * captains fall: first the bots for a win, then the player's own for a loss. The results are read
 * from the component's counts and match lines and from the stored win history.
 */
#include "ContentTestWorld.h"

#include "content/Levels.h"
#include "content/UnattendedPlay.h"

#include "battle/ai/BotInputs.h"
#include "battle/map/MapSpawner.h"
#include "battle/match/GameManager.h"
#include "battle/match/Respawner.h"
#include "battle/units/CaptainController.h"
#include "characters/inputs/JoystickInputs.h"
#include "core/GameData.h"
#include "core/TavikBool.h"

#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/testing/TestEngine.h"

#include <gtest/gtest.h>

namespace content::testing {
namespace {

// The real game on a small generated map, played by the unattended player.
class UnattendedPlayTest : public ::testing::Test {
protected:
    // The map is chosen before the boot scene is loaded, so the first match is already built on
    // it. EXPECT is used because GoogleTest's ASSERT macros return from the function and cannot
    // stand in a constructor.
    UnattendedPlayTest() {
        ResetFrameworkStatics();
        game::RegisterStartupHooks();
        Register();
        data = game::GameData::Instance();
        EXPECT_TRUE(PlayOnSmallMap(engine.dataDir()));
        engine::SceneManager::LoadScene(BootScenePath());
        engine::GameObject* host = engine::GameObject::Create("UnattendedPlay");
        // The host outlives scene changes, so the component keeps its counts from the first level
        // to the second.
        engine::DontDestroyOnLoad(host);
        play = host->AddComponent<UnattendedPlay>();
        play->levelCount = 2;
    }

    // Waits up to 900 frames until the game is playing and the map is built as well; either alone
    // is not enough to look for captains and spawners. It is called again for the second level.
    bool MatchUnderWay() {
        return engine.StepUntil(
            [this] { return data->IsPlaying() && game::TavikBool::ValueOf(data->isLevelGenerated); }, 900);
    }

    engine::testing::TestEngine engine;
    game::GameData* data = nullptr;
    UnattendedPlay* play = nullptr;
};

TEST_F(UnattendedPlayTest, MatchesOnAMapLevelEndByTheirRulesThroughTheRealEndScreens) {
    ASSERT_TRUE(MatchUnderWay());
    // The level scene holds the match: builder, navigation, respawner.
    EXPECT_EQ(engine::FindObjectsOfType<game::MapSpawner>().size(), 1u);
    EXPECT_EQ(engine::FindObjectsOfType<game::Respawner>().size(), 1u);
    ASSERT_EQ(engine::FindObjectsOfType<engine::NavMeshSurface>().size(), 1u);
    // The navigation mesh has to be baked within two frames of the map being reported as built.
    engine.StepFrames(2);
    EXPECT_TRUE(engine::FindObjectsOfType<engine::NavMeshSurface>()[0]->hasNavMeshData())
        << "baked once the level started and its map was built";

    game::CaptainController* player = game::CaptainController::LiveCaptain(0);
    ASSERT_TRUE(player);
    EXPECT_TRUE(player->GetComponentInChildren<game::BotInputs>()) << "the bot driver steers the player";
    for (auto* touch : player->gameObject()->GetComponentsInChildren<game::JoystickInputs>(true)) EXPECT_FALSE(touch->enabled());
    for (int team = 1; team < data->playerCount; ++team) ASSERT_TRUE(game::CaptainController::LiveCaptain(team));

    // Level 1: every bot falls, the player is the last one standing and wins.
    for (game::Respawner* respawner : engine::FindObjectsOfType<game::Respawner>()) respawner->respawnLeft = 0;
    // The respawns were set to zero first, so that a bot that falls stays down. Team 0 is the
    // player; with 2 players the loop reaches team 1 alone.
    for (int team = 1; team < data->playerCount; ++team) game::CaptainController::LiveCaptain(team)->Death();
    ASSERT_TRUE(engine.StepUntil([this] { return play->levelsPlayed() == 1; }, 600));
    EXPECT_EQ(play->Count(UnattendedPlay::Result::Win), 1);

    // Level 2: the player's captain falls without a respawn and the match is lost.
    ASSERT_TRUE(MatchUnderWay());
    // The captain is looked up again because the pointer from level 1 belongs to a finished match.
    game::CaptainController* second = game::CaptainController::LiveCaptain(0);
    ASSERT_TRUE(second);
    second->Death();
    ASSERT_TRUE(engine.StepUntil([this] { return play->levelsPlayed() == 2; }, 600));
    EXPECT_EQ(play->Count(UnattendedPlay::Result::Loss), 1);
    EXPECT_FALSE(play->stopped());

    ASSERT_EQ(play->matchLines().size(), 2u);
    EXPECT_NE(play->matchLines()[0].find("level 1 'Onboarding Tutorial', map 'small.json'"), std::string::npos)
        << play->matchLines()[0];
    EXPECT_NE(play->matchLines()[0].find("captains 1,"), std::string::npos) << play->matchLines()[0];
    EXPECT_NE(play->matchLines()[0].find(", win, "), std::string::npos) << play->matchLines()[0];
    EXPECT_NE(play->matchLines()[1].find(", loss, "), std::string::npos) << play->matchLines()[1];
    // The history grows at its end, with 1 for a win and 0 for a loss, so a win followed by a loss
    // ends in "10".
    const std::string wins = engine::PlayerPrefs::GetString(game::GameManager::WinsSequenceKey);
    EXPECT_EQ(wins.substr(wins.size() - 2), "10");
}

}  // namespace
}  // namespace content::testing
