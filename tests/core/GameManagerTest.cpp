/*
 * Drives the base game manager through starting, failing, winning, retrying, skipping and
 * resetting levels, and compares the journal of events and shown views with the expected order.
 * The probe manager notes calls to its overrides and then forwards them, so the real flow still
 * runs. Start builds the scene and the first engine frame runs the start-up flow, after which
 * tests call the manager directly. Take empties the journal between steps and hides the views,
 * without which a view already showing would not be noted again.
 */
#include "FlowTestWorld.h"

#include "core/BaseGameManager.h"
#include "ui/UICanvas.h"

#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/platform/PlayerPrefs.h"

namespace game::testing {
namespace {

using engine::PlayerPrefs;
using MenuType = BaseGameManager::MainMenuType;

// Records the operations the base reaches through their slots.
class ProbeManager : public BaseGameManager {
public:
    // Null until Start has added the component, so calls made during adding are not recorded.
    std::vector<std::string>* calls = nullptr;
    void Home() override {
        if (calls) calls->push_back("Home");
        BaseGameManager::Home();
    }
    void LevelEnd() override {
        if (calls) calls->push_back("LevelEnd");
        BaseGameManager::LevelEnd();
    }
    void SetLoopCount() override {
        if (calls) calls->push_back("SetLoopCount");
        BaseGameManager::SetLoopCount();
    }
};

class GameManagerTest : public FlowTestWorld {
protected:
    // A main scene with screens: a canvas, the four flow views and the manager.
    ProbeManager* Start(bool withCanvas = true) {
        AddViews({"Main", "Game", "EndComplete", "EndFail"});
        // Without a canvas the manager has no screens and goes straight into the level, which one
        // test relies on.
        if (withCanvas) engine::GameObject::Create("Canvas")->AddComponent<UICanvas>();
        manager = engine::GameObject::Create("GameManager")->AddComponent<ProbeManager>();
        manager->calls = &calls;
        return manager;
    }
    void SetScene(const std::string& name) { data->levelCurrentScene->set_value(SceneReference("Levels/Looping/" + name, name)); }
    GameState State() const { return data->gameState->value(); }
    LevelState Level() const { return data->levelState->value(); }
    std::vector<std::string> Take() {
        std::vector<std::string> taken;
        taken.swap(journal);
        HideViews();
        return taken;
    }

    ProbeManager* manager = nullptr;
    std::vector<std::string> calls;
};

using Journal = std::vector<std::string>;

TEST_F(GameManagerTest, StartFailRetryAndCompleteRaiseTheirEventsInOrder) {
    Start();
    std::vector<std::pair<std::string, int>> completions;
    manager->OnLevelCompletion.Subscribe([&](const std::string& scene, int status) { completions.emplace_back(scene, status); });
    SetScene("A");
    journal.clear();
    engine.StepFrame();
    EXPECT_EQ(Take(), (Journal{"onGameStart", "onMainMenu", "view:Main"}));
    EXPECT_EQ(State(), GameState::Menu);
    EXPECT_EQ(Level(), LevelState::Startup);

    manager->StartLevel();
    EXPECT_EQ(Take(), (Journal{"onLevelStart"}));
    EXPECT_EQ(State(), GameState::Playing);
    EXPECT_EQ(Level(), LevelState::Ongoing);
    // The store keeps a status under the scene's name: 0 for started, 2 for completed. The default
    // of -1 tells a stored 0 from a missing key.
    EXPECT_EQ(PlayerPrefs::GetInt("A", -1), 0);

    int numberSeenAtEnd = 0;
    data->onLevelEnd->BindListener(TavikAction::Static([&] { numberSeenAtEnd = data->levelNumber->value(); }));
    manager->LevelFail();
    EXPECT_EQ(Take(), (Journal{"view:EndFail", "onLevelFail", "onLevelEnd"}));
    EXPECT_EQ(State(), GameState::Menu);
    EXPECT_EQ(Level(), LevelState::Finished);
    EXPECT_EQ(data->failCount->value(), 1);
    EXPECT_EQ(data->gameInstance->consecutiveFailCount, 1);

    manager->RetryLevel();
    EXPECT_EQ(Take(), (Journal{"onMainMenu", "view:Main"}));
    EXPECT_EQ(data->levelNumber->value(), 1);

    manager->StartLevel();
    manager->LevelComplete();
    EXPECT_EQ(Take(), (Journal{"onLevelStart", "view:EndComplete", "onLevelComplete", "onLevelEnd"}));
    EXPECT_EQ(numberSeenAtEnd, 1) << "end listeners see the number of the level just won";
    EXPECT_EQ(data->levelNumber->value(), 2);
    EXPECT_EQ(data->winCount->value(), 1);
    // Winning writes the scene's name here; its status of 2 is announced when the next level
    // starts, which is why A comes before B below.
    EXPECT_EQ(PlayerPrefs::GetString("PreviousLevelCompletion"), "A");

    // The next level's start marks A completed, then B started.
    manager->MainMenu();
    SetScene("B");
    completions.clear();
    manager->StartLevel();
    EXPECT_EQ(completions, (std::vector<std::pair<std::string, int>>{{"A", 2}, {"B", 0}}));
    EXPECT_EQ(PlayerPrefs::GetInt("A"), 2);

    Take();
    // Skipping raises no complete or end event, but moves the number from 2 to 3 and leaves B as
    // the scene to mark completed.
    manager->SkipLevel();
    EXPECT_EQ(Take(), (Journal{"onMainMenu", "view:Main"}));
    EXPECT_EQ(data->levelNumber->value(), 3);
    EXPECT_EQ(PlayerPrefs::GetString("PreviousLevelCompletion"), "B");
    EXPECT_EQ(data->gameInstance->consecutiveFailCount, 0);
}

TEST_F(GameManagerTest, OperationsAreReachedThroughTheirSlots) {
    Start();
    engine.StepFrame();
    calls.clear();
    manager->MainMenu();
    manager->StartLevel();
    manager->LevelComplete();
    EXPECT_EQ(calls, (std::vector<std::string>{"Home", "SetLoopCount", "SetLoopCount", "LevelEnd"}));
}

TEST_F(GameManagerTest, AListenerOfTheFailCannotCountTheLevelAsWon) {
    Start();
    engine.StepFrame();
    manager->StartLevel();
    int ends = 0;
    data->onLevelEnd->BindListener(TavikAction::Static([&] { ++ends; }));
    // Calls LevelComplete while LevelFail is still dispatching. The failure was taken first, so
    // the win is ignored and the end is raised once.
    data->onLevelFail->BindListener(TavikAction::Static([&] { manager->LevelComplete(); }));
    manager->LevelFail();
    EXPECT_EQ(data->winCount->value(), 0);
    EXPECT_EQ(data->levelNumber->value(), 1);
    EXPECT_FALSE(data->gameInstance->isLevelWon);
    EXPECT_EQ(ends, 1);
}

TEST_F(GameManagerTest, AnOutcomeIsRecordedOnce) {
    Start();
    engine.StepFrame();
    manager->StartLevel();
    Take();
    // With false the win is recorded but nothing is shown or raised yet. The LevelFail that
    // follows then finishes the level as won, and the third call finds it already finished.
    manager->LevelComplete(false);
    EXPECT_EQ(Take(), Journal{});
    manager->LevelFail();
    EXPECT_EQ(Take(), (Journal{"view:EndComplete", "onLevelComplete", "onLevelEnd"}));
    manager->LevelComplete();
    EXPECT_EQ(Take(), Journal{});
    EXPECT_EQ(data->failCount->value(), 0);
    EXPECT_EQ(data->winCount->value(), 1);
    EXPECT_EQ(data->levelNumber->value(), 2);
    // After a win the number has already moved to 2, so a retry takes it back to 1; after a
    // failure a retry leaves it as it was.
    manager->RetryLevel();
    EXPECT_EQ(data->levelNumber->value(), 1);
}

TEST_F(GameManagerTest, ASkippedMenuStartsTheLevelOnceAndShowsTheGameView) {
    data->skipMainMenuOnRetry = true;
    // Skipped levels are matched by scene, so this path must agree with the one SetScene builds
    // for A.
    data->skipMainMenuLevels = {SceneReference("Levels/Looping/A")};
    Start();
    SetScene("A");
    engine.StepFrame();  // the start-up menu of level A is skipped too
    Take();
    manager->RetryLevel();
    // The menu event and view still occur; the level then starts at once, and a single time.
    EXPECT_EQ(Take(), (Journal{"onMainMenu", "view:Main", "onLevelStart", "view:Game"}));
    EXPECT_EQ(State(), GameState::Playing);
}

TEST_F(GameManagerTest, WithoutScreensTheLevelStartsAtOnce) {
    Start(false);
    engine.StepFrame();
    EXPECT_EQ(State(), GameState::Playing);
    EXPECT_EQ(journal.back(), "onLevelStart");
}

TEST_F(GameManagerTest, TheShuffleSeedIsDrawnOnceAndKept) {
    Start();
    ASSERT_TRUE(PlayerPrefs::HasKey("ShuffleSeed"));
    const int seed = PlayerPrefs::GetInt("ShuffleSeed");
    EXPECT_GE(seed, 0);
    EXPECT_LT(seed, 1000000);
    engine::GameObject::Create("Second")->AddComponent<BaseGameManager>();
    EXPECT_EQ(PlayerPrefs::GetInt("ShuffleSeed"), seed);
}

TEST_F(GameManagerTest, TheLoopCountIgnoresOnboardingLevels) {
    std::vector<std::string> looping;
    for (int i = 1; i <= 10; ++i) looping.push_back("Levels/Looping/L" + std::to_string(i));
    LevelList* levels = MakeLevels({"Levels/Onboarding/O1", "Levels/Onboarding/O2", "Levels/Onboarding/O3"}, looping);
    Start();
    // Loops are (number - 1) / 10 for the ten looping levels: 10 gives 0, 11 gives 1, 21 gives 2.
    // Had the three onboarding levels been counted in, 11 and 13 would give 0.
    for (auto [number, loops] : std::vector<std::pair<int, int>>{{1, 0}, {10, 0}, {11, 1}, {13, 1}, {14, 1}, {20, 1}, {21, 2}}) {
        data->levelNumber->set_value(number);
        manager->SetLoopCount();
        EXPECT_EQ(data->levelsLoopCount->value(), loops) << "level " << number;
        EXPECT_EQ(levels->loopCount, loops);
    }
}

TEST_F(GameManagerTest, LevelDurationGrowsAboutOncePerSecondOfRealTime) {
    Start();
    engine.StepFrame();
    manager->StartLevel();
    std::vector<float> seen;
    data->levelDuration->BindListener(TavikCallback<const float&>::Static([&](const float& v) { seen.push_back(v); }));
    // Half speed separates real from scaled time. Real time reaches 0.8 after two frames and 1.1
    // after the third, so one update goes out carrying the full 1.1; scaled time would stand at
    // 0.55 by then.
    engine::Time::set_timeScale(0.5f);
    engine.StepFrame(0.4f);
    engine.StepFrame(0.4f);
    EXPECT_TRUE(seen.empty());
    engine.StepFrame(0.3f);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_NEAR(seen[0], 1.1f, 1e-5);
}

TEST_F(GameManagerTest, ResetDataEmptiesTheStoreAndReloadsTheVariables) {
    Start();
    engine.StepFrame();
    data->levelNumber->set_value(5);
    PlayerPrefs::SetInt("Something", 1);
    Take();
    manager->ResetData();
    EXPECT_FALSE(PlayerPrefs::HasKey("Something"));
    // The shuffle seed goes with the rest of the store and no new one is drawn by the reset.
    // levelNumber falls back from 5 to its default of 1.
    EXPECT_FALSE(PlayerPrefs::HasKey("ShuffleSeed"));
    EXPECT_EQ(data->levelNumber->value(), 1);
    EXPECT_EQ(Take(), (Journal{"onResetData", "onMainMenu", "view:Main"}));
}

TEST_F(GameManagerTest, AZeroFrameRateTargetIsRefused) {
    // Starts from another rate, so that the 60 below shows the game data's value being applied.
    engine::Application::set_targetFrameRate(30);
    Start();
    EXPECT_EQ(engine::Application::targetFrameRate(), 60);
    data->targetFrameRate->set_value(0);
    EXPECT_TRUE(engine.log().Contains(engine::LogLevel::Warning, "gameData.targetFrameRate.value is not valid!"));
    EXPECT_EQ(engine::Application::targetFrameRate(), 60);
}

}  // namespace
}  // namespace game::testing
