/*
 * Checks that the registered content is complete and that the game starts from it. The fixture
 * clears the static state, registers the hooks and the content and fetches the game data, but
 * loads no scene. The first tests therefore read assets, level curves and the built-in
 * configuration without stepping a frame. The last one loads the boot scene and steps frames while
 * the splash gives way to the main scene and the first level.
 */
#include "ContentTestWorld.h"

#include "content/ConfigResource.h"

#include "core/GameData.h"
#include "core/LevelList.h"
#include "core/RemoteVariablesManager.h"
#include "ui/Splash.h"
#include "ui/views/UIView.h"

#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

#include "engine/core/SceneManager.h"
#include "engine/testing/TestEngine.h"

#include <gtest/gtest.h>

namespace content::testing {
namespace {

using engine::SceneManager;
using Type = game::TavikAsset::TavikVarType;

class StartupTest : public ::testing::Test {
protected:
    // Members are constructed before this body runs, so the engine already exists when the hooks
    // and the content are registered. The game data is fetched last, once the content is there.
    StartupTest() {
        ResetFrameworkStatics();
        game::RegisterStartupHooks();
        Register();
        data = game::GameData::Instance();
    }

    engine::testing::TestEngine engine;
    game::GameData* data = nullptr;
};

TEST_F(StartupTest, TheGameDataHoldsEveryFrameworkAssetWithItsKind) {
    ASSERT_NE(data, nullptr);
    // The qualified call reads the base class's own list of fields and the plain call below reads
    // the derived class's, so both lists are checked. The field name in the message tells which
    // asset is empty.
    for (const game::GameDataAssetField& field : data->BaseGameData::AssetFields()) EXPECT_TRUE(field.asset) << field.fieldName;
    for (const game::GameDataAssetField& field : data->AssetFields()) EXPECT_TRUE(field.asset) << field.fieldName;
    EXPECT_EQ(data->touchJoystickDirection->type, Type::Smart);
    EXPECT_EQ(data->isLoadingLevel->type, Type::Smart);
    EXPECT_EQ(data->levelNumber->type, Type::SmartSaved);
    EXPECT_EQ(data->winCount->type, Type::SmartSaved);
    EXPECT_EQ(data->soundEnabled->type, Type::SmartSaved);
    ASSERT_TRUE(data->levels);
    EXPECT_EQ(data->levels->onboardingLevels.size(), 3u);
    EXPECT_EQ(data->levels->loopingLevels.size(), 3u);
    EXPECT_EQ(data->levels->environmentScenes.size(), 2u);
}

// The first levels are duels without bot respawns, read at whole level numbers as the levels are;
// the crowd of captains and the respawn budget reach their full size at the sixth level and stay.
TEST_F(StartupTest, TheLevelsGrowFromDuelsToFiveCaptains) {
    struct Case {
        int level, players, respawns;
    };
    // Level 5 gives 4 players and 2 respawns, level 6 gives 5 and 3. Level 40 expects 5 and 3
    // again, so the curves have to stay flat past their last step instead of climbing on.
    for (Case c : {Case{1, 2, -1}, Case{2, 2, -1}, Case{3, 2, -1}, Case{4, 3, -1}, Case{5, 4, 2}, Case{6, 5, 3},
                   Case{40, 5, 3}}) {
        const auto level = static_cast<float>(c.level);
        // The cast drops the fraction: a curve value of 3.9 would count as 3 players, so the curve
        // has to reach the whole number at the level itself.
        EXPECT_EQ(static_cast<int>(data->playerCounts.Evaluate(level)), c.players) << c.level;
        EXPECT_EQ(static_cast<int>(data->maxRespawnCounts.Evaluate(level)), c.respawns) << c.level;
    }
}

TEST_F(StartupTest, TheBuiltInConfigurationIsValid) {
    std::string error;
    auto parsed = game::RemoteVariablesManager::ParseConfiguration(std::string(BuiltInConfiguration()), error);
    ASSERT_TRUE(parsed) << error;
    // Each name in the configuration has to belong to a registered asset, so a misspelt or removed
    // variable fails here under its name.
    for (const auto& [name, record] : *parsed) EXPECT_NE(engine::AssetRegistry::Find<game::TavikAsset>(name), nullptr) << name;
}

TEST_F(StartupTest, TheBootSceneHandsOverToTheMainMenuWithTheFirstLevelLoaded) {
    int gameStarts = 0;
    // Bound before the boot scene is loaded, so that no start is missed and a second one would
    // show in the count. A failed ASSERT in here leaves the listener alone, not the test, which
    // goes on to its own checks.
    data->onGameStart->BindListener(game::TavikAction::Static([&] {
        ++gameStarts;
        EXPECT_EQ(SceneManager::GetActiveScene().name(), "Main");
        auto splashes = engine::FindObjectsOfType<game::Splash>();
        ASSERT_EQ(splashes.size(), 1u);
        EXPECT_FLOAT_EQ(splashes[0]->progressBar->rectTransform()->sizeDelta().x, 800) << "the bar is full";
    }));
    SceneManager::LoadScene(BootScenePath());
    // The main scene's load fills at most half of the bar.
    float mainPhaseProgress = 0;
    // The progress is sampled before each step, so the last sample still belongs to the main
    // scene's load. The frame limit ends the loop if that scene does not load.
    while (!SceneManager::GetSceneByPath(MainScenePath()).isLoaded() && engine::Time::frameCount() < 300) {
        for (game::Splash* splash : engine::FindObjectsOfType<game::Splash>())
            mainPhaseProgress = std::max(mainPhaseProgress, splash->loadingProgress());
        engine.StepFrame();
    }
    EXPECT_LE(mainPhaseProgress, 0.5f);
    ASSERT_TRUE(engine.StepUntil([] { return !SceneManager::GetSceneByName("Splash").IsValid(); }, 300));
    engine.StepFrames(2);
    EXPECT_EQ(gameStarts, 1);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Main");
    EXPECT_TRUE(SceneManager::GetSceneByPath("Levels/Onboarding/Onboarding Tutorial").isLoaded());
    EXPECT_TRUE(SceneManager::GetSceneByPath("Levels/Environment/Environment 1").isLoaded());
    EXPECT_FALSE(data->isLoadingLevel->value());
    EXPECT_TRUE(data->hasLoadedRemoteVariables->value());
    EXPECT_FLOAT_EQ(data->shopPriceFactor->value(), 1.5f);
    // Level 1 skips the menu: the first match starts at once under the "Tutorial" view.
    EXPECT_EQ(data->gameState->value(), game::GameState::Playing);
    EXPECT_TRUE(game::UIView::IsVisible("Tutorial"));
    EXPECT_FALSE(engine.log().Contains(engine::LogLevel::Error, "UI view wasn't found"));
    EXPECT_FALSE(engine.log().Contains(engine::LogLevel::Error, "LevelManager - "));
}

}  // namespace
}  // namespace content::testing
