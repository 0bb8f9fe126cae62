/*
 * Loads levels through LevelManager's static calls against small fake scenes, then checks which
 * scenes are open, how often each was built and which events were journalled. The fixture
 * registers the scene builders and lays out the LevelList; tests start a load and step frames
 * until data->isLoadingLevel drops. A load spans frames, so checks on scenes belong after that
 * wait, while checks on the lock come straight after the call.
 */
#include "FlowTestWorld.h"

#include "core/BaseGameManager.h"
#include "core/LevelManager.h"
#include "util/TavikExtensions.h"

#include "engine/core/SceneManager.h"
#include "engine/platform/PlayerPrefs.h"

#include <map>

namespace game::testing {
namespace {

using engine::SceneManager;

std::string Onboarding(int i) { return "Levels/Onboarding/O" + std::to_string(i); }
std::string Looping(int i) { return "Levels/Looping/L" + std::to_string(i); }
std::string Environment(int i) { return "Levels/Environment/E" + std::to_string(i); }

// Three onboarding and four looping levels, three environments, every scene a named root.
class LevelManagerTest : public FlowTestWorld {
protected:
    LevelManagerTest() {
        std::vector<std::string> onboarding, looping, environments;
        for (int i = 1; i <= 3; ++i) onboarding.push_back(Onboarding(i));
        for (int i = 1; i <= 4; ++i) looping.push_back(Looping(i));
        for (int i = 1; i <= 3; ++i) environments.push_back(Environment(i));
        for (const auto* list : {&onboarding, &looping, &environments})
            for (const std::string& path : *list) Register(path);
        levels = MakeLevels(onboarding, looping, environments);
        // Kept equal to loopingLevels, because a LevelList whose two lists differ is reported and
        // has this one replaced when it is added to the registry.
        levels->_initialLoopingLevels = levels->loopingLevels;
    }

    // The lambda copies the path because it outlives this call. It counts every build, which is
    // how a test tells a reloaded scene from one that stayed open.
    void Register(const std::string& path) {
        SceneManager::RegisterScene(path, [this, path](engine::Scene) {
            ++builds[path];
            engine::GameObject::Create("Root of " + path);
        });
    }

    bool Loaded(const std::string& path) const { return SceneManager::GetSceneByPath(path).isLoaded(); }
    bool Loading() const { return data->isLoadingLevel->value(); }
    // A failed ASSERT returns from this helper and not from the calling test, whose own checks
    // still run after a load that hangs for 50 frames.
    void LoadAndWait(int number) {
        data->levelNumber->set_value(number);
        LevelManager::LoadLevel(number);
        ASSERT_TRUE(engine.StepUntil([&] { return !Loading(); }, 50));
        engine.StepFrames(2);  // unloads requested with the load finish
    }
    std::vector<std::string> OpenLevelsAndEnvironments() const {
        std::vector<std::string> open;
        for (engine::Scene scene : SceneManager::GetOpenScenes())
            if (LevelManager::IsLevelScene(scene) || LevelManager::IsEnvironmentScene(scene.path())) open.push_back(scene.path());
        return open;
    }
    int Count(const std::string& entry) const { return static_cast<int>(std::count(journal.begin(), journal.end(), entry)); }

    LevelList* levels = nullptr;
    std::map<std::string, int> builds;
};

// With 3 onboarding and 4 looping levels, a number n above 3 picks looping index (n - 4) % 4: 7
// gives 3, which is L4, while 8 and 12 both give 0, which is L1.
TEST_F(LevelManagerTest, LevelNumbersMapToOnboardingThenLoopingLevels) {
    for (auto [number, path] : std::vector<std::pair<int, std::string>>{
             {1, Onboarding(1)}, {3, Onboarding(3)}, {4, Looping(1)}, {7, Looping(4)}, {8, Looping(1)}, {12, Looping(1)}}) {
        auto scene = LevelManager::GetScene(number);
        ASSERT_TRUE(scene) << number;
        EXPECT_EQ(scene->ScenePath(), path) << number;
    }
    EXPECT_EQ(LevelManager::GetLevelNumber(engine::Scene()), -1);
}

TEST_F(LevelManagerTest, ALevelLoadsWithItsZonesEnvironment) {
    journal.clear();
    LoadAndWait(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"onLevelLoading", "onLevelLoaded"}));
    EXPECT_TRUE(Loaded(Onboarding(1)));
    EXPECT_TRUE(Loaded(Environment(1)));
    EXPECT_EQ(data->levelCurrentScene->value().ScenePath(), Onboarding(1));

    struct Step {
        int number;
        std::string level;
        std::string environment;
        int environmentBuilds;
    };
    // The expected environments fit zones of five levels: 5 is still in the first, 6 opens the
    // second, 11 the third, and 16 wraps to the first. E1 is built again at 16 because it was
    // unloaded at 6, while 5 and 7 reuse the open environment.
    for (const Step& step : {Step{5, Looping(2), Environment(1), 1}, Step{6, Looping(3), Environment(2), 1},
                             Step{7, Looping(4), Environment(2), 1}, Step{11, Looping(4), Environment(3), 1},
                             Step{16, Looping(1), Environment(1), 2}}) {
        LoadAndWait(step.number);
        const std::vector<std::string> open = OpenLevelsAndEnvironments();
        EXPECT_EQ(open.size(), 2u) << step.number;
        EXPECT_TRUE(Loaded(step.level)) << step.number;
        EXPECT_TRUE(Loaded(step.environment)) << step.number;
        EXPECT_EQ(builds[step.environment], step.environmentBuilds) << step.number;
    }
}

TEST_F(LevelManagerTest, TheLockIgnoresASecondLoadAndIsReleasedOnlyWhenBothScenesAreIn) {
    data->levelNumber->set_value(1);
    LevelManager::LoadLevel(1);
    EXPECT_TRUE(Loading());
    // Calls made during a load are dropped, not queued: level 4 would build L1, whose count stays
    // 0.
    LevelManager::LoadLevel(4);
    LevelManager::ReloadLevel();
    int frames = 0;
    while (Loading() && frames < 50) {
        // Checked while the lock is held, so an event raised after one scene arrives but before
        // the other would fail here.
        EXPECT_EQ(Count("onLevelLoaded"), 0);
        engine.StepFrame();
        ++frames;
    }
    EXPECT_TRUE(Loaded(Onboarding(1)) && Loaded(Environment(1)));
    EXPECT_EQ(Count("onLevelLoaded"), 1);
    EXPECT_EQ(builds[Looping(1)], 0);

    // A reload unloads the level and loads it again; the environment stays.
    LevelManager::ReloadLevel();
    ASSERT_TRUE(engine.StepUntil([&] { return !Loading(); }, 50));
    EXPECT_EQ(builds[Onboarding(1)], 2);
    EXPECT_EQ(builds[Environment(1)], 1);
}

TEST_F(LevelManagerTest, AnUnmappableNumberReportsTwiceAndLoadsNothing) {
    journal.clear();
    LevelManager::LoadLevel(0);
    engine.StepFrames(3);
    EXPECT_TRUE(engine.log().Contains(engine::LogLevel::Error, "LevelManager - Level number is negative or zero: 0"));
    EXPECT_TRUE(engine.log().Contains(engine::LogLevel::Error, "LevelManager - Scene name is invalid: "));
    // The event is no proof of an open scene: number 0 raises it twice with nothing loaded, and
    // the lock still ends up free.
    EXPECT_EQ(Count("onLevelLoaded"), 2);
    EXPECT_FALSE(Loading());
    EXPECT_TRUE(OpenLevelsAndEnvironments().empty());
}

TEST_F(LevelManagerTest, ForcedScenesReplaceTheMapping) {
    levels->forcedLevel = SceneReference(Looping(3), "L3");
    levels->forcedEnvironment = SceneReference(Environment(3), "E3");
    LoadAndWait(1);
    EXPECT_TRUE(Loaded(Looping(3)));
    EXPECT_TRUE(Loaded(Environment(3)));
}

TEST_F(LevelManagerTest, TheShuffleFollowsTheStoredSeedAndTheLoop) {
    levels->shuffle = true;
    engine::PlayerPrefs::SetInt("ShuffleSeed", 4242);
    engine::GameObject::Create("GameManager")->AddComponent<BaseGameManager>();
    const std::vector<SceneReference> authored = levels->loopingLevels;
    // Each pass is shuffled from the authored order, not from the previous pass: the seed is 4242
    // * 2 = 8484 for the second and 12726 for the third. The same Shuffle builds the expectation,
    // so the test pins seed and source list, not the permutation itself.
    auto expected = [&](int loops) {
        std::vector<SceneReference> order = authored;
        TavikExtensions::Shuffle(order, authored, 4242 * (loops + 1));
        return order;
    };
    LoadAndWait(4);  // first pass (levels 1 to 4): authored order
    EXPECT_EQ(levels->loopingLevels, authored);
    LoadAndWait(5);  // second pass: seed x 2
    EXPECT_EQ(levels->loopingLevels, expected(1));
    EXPECT_TRUE(Loaded(levels->loopingLevels[1].ScenePath()));
    // Passes are counted from level 1 in steps of 4, so 5 to 8 share the second and 9 starts the
    // third, although the looping list is first entered at level 4.
    LoadAndWait(8);
    EXPECT_EQ(levels->loopingLevels, expected(1)) << "reloading within a pass keeps the order";
    LoadAndWait(9);
    EXPECT_EQ(levels->loopingLevels, expected(2));
}

TEST_F(LevelManagerTest, AnEmptyEnvironmentEntryNeitherUnlocksNorReportsTheLevelEarly) {
    // There is no environment to wait for, yet the level's own load is still running, so the lock
    // and the single event have to wait for it.
    levels->environmentScenes = {SceneReference()};
    data->levelNumber->set_value(1);
    journal.clear();
    LevelManager::LoadLevel(1);
    EXPECT_TRUE(Loading());
    EXPECT_EQ(Count("onLevelLoaded"), 0);
    ASSERT_TRUE(engine.StepUntil([&] { return !Loading(); }, 50));
    EXPECT_TRUE(Loaded(Onboarding(1)));
    EXPECT_EQ(Count("onLevelLoaded"), 1);
}

TEST_F(LevelManagerTest, ASceneTheEngineRefusesEndsTheLoadAsAFailure) {
    levels->onboardingLevels[0] = SceneReference("Levels/Onboarding/Missing", "Missing");
    journal.clear();
    LevelManager::LoadLevel(1);
    ASSERT_TRUE(engine.StepUntil([&] { return !Loading(); }, 10));
    EXPECT_TRUE(engine.log().Contains(engine::LogLevel::Error, "LevelManager - Scene couldn't be loaded: Levels/Onboarding/Missing"));
    // A failed load still raises the event once and frees the lock, but leaves currentScene empty.
    // Level 2 could not load afterwards if the lock were still held.
    EXPECT_EQ(Count("onLevelLoaded"), 1);
    EXPECT_FALSE(LevelManager::currentScene);
    LoadAndWait(2);
    EXPECT_TRUE(Loaded(Onboarding(2)));
}

TEST_F(LevelManagerTest, InitialLoopingLevelsThatDifferAreReportedAndNeverDrawn) {
    auto list = std::make_unique<LevelList>("Broken");
    list->loopingLevels = {Ref(Looping(1)), Ref(Looping(2)), Ref(Looping(3))};
    list->_initialLoopingLevels = {Ref(Looping(1)), Ref("Levels/Looping/Gone")};
    // Adding the asset triggers the comparison, after which the initial list equals loopingLevels.
    // The registry takes ownership, and broken is a plain pointer to the asset.
    LevelList* broken = engine::AssetRegistry::Add(std::move(list));
    EXPECT_TRUE(engine.log().Contains(engine::LogLevel::Warning, "LevelList - Broken"));
    EXPECT_EQ(broken->_initialLoopingLevels, broken->loopingLevels);
    broken->shuffle = true;
    // The first pass keeps the authored order unless this is set, so the check below would prove
    // little without it.
    broken->shuffleFirstLoop = true;
    data->levels = engine::Ref<LevelList>(broken);
    LevelManager::ShuffleLevels();
    for (const SceneReference& level : broken->loopingLevels) EXPECT_NE(level.ScenePath(), "Levels/Looping/Gone");
    EXPECT_EQ(broken->loopingLevels.size(), 3u);
}

TEST_F(LevelManagerTest, TheComponentLoadsAtCreationAndReloadsOnLaterMenus) {
    engine::GameObject::Create("GameManager")->AddComponent<BaseGameManager>();
    engine::GameObject* loader = engine::GameObject::Create("LevelManager");
    loader->AddComponent<LevelManager>();
    EXPECT_TRUE(Loading());
    ASSERT_TRUE(engine.StepUntil([&] { return !Loading(); }, 50));
    EXPECT_EQ(Count("onLevelLoaded"), 1) << "the start-up menu does not ask for a second load";
    EXPECT_EQ(builds[Onboarding(1)], 1);
    BaseGameManager::Instance()->LevelComplete();
    BaseGameManager::Instance()->MainMenu();
    ASSERT_TRUE(engine.StepUntil([&] { return !Loading(); }, 50));
    engine.StepFrames(2);
    EXPECT_TRUE(Loaded(Onboarding(2)));
    EXPECT_FALSE(Loaded(Onboarding(1)));
}

TEST_F(LevelManagerTest, PreviousLevelStopsAtOne) {
    data->levelNumber->set_value(1);
    // The number stays at 1 instead of dropping to 0, which maps to no scene, and the level is
    // loaded all the same.
    LevelManager::PreviousLevel();
    EXPECT_EQ(data->levelNumber->value(), 1);
    ASSERT_TRUE(engine.StepUntil([&] { return !Loading(); }, 50));
    EXPECT_TRUE(Loaded(Onboarding(1)));
}

}  // namespace
}  // namespace game::testing
