/*
 * Checks how the game data is found, how it looks up managers and what its small helpers report.
 * Creating a data asset stores it as the current instance, and later reads either use the stored
 * pointer or search and store again. Because such reads change static state, the order of
 * expectations inside a test is part of the test. Counts of logged warnings tell a new search from
 * a cached answer.
 */
#include "CoreTestWorld.h"

#include "core/BaseGameData.h"
#include "core/Game.h"
#include "core/GameData.h"

#include "engine/core/Application.h"
#include "engine/core/Lifetime.h"

namespace game::testing {

// The type's name appears in the warnings checked below, so renaming it means changing those
// texts.
class TestManager : public engine::Behaviour {};

namespace {

class GameDataTest : public CoreTestWorld {};

TEST_F(GameDataTest, InstanceIsStoredWhenEnabledAndGameDataIsFilledByItsFirstRead) {
    EXPECT_EQ(BaseGameData::Instance(), nullptr);
    auto* data = engine::AssetRegistry::Create<GameData>("GameData");
    EXPECT_EQ(BaseGameData::FastInstance(), data);
    // Game::Data stays null until GameData::Instance is called below, so these two checks must
    // come first.
    EXPECT_EQ(Game::Data(), nullptr);
    EXPECT_EQ(Game::Instance(), nullptr);
    EXPECT_EQ(GameData::Instance(), data);
    EXPECT_EQ(Game::Data(), data);
    data->gameInstance = std::make_shared<GameData::GameInstance>();
    EXPECT_EQ(Game::Instance(), data->gameInstance.get());
}

TEST_F(GameDataTest, InstanceLooksUpALoadedAssetWhileNoneIsStored) {
    auto* data = engine::AssetRegistry::Create<GameData>("GameData");
    // Empties the stored pointer while the asset stays loaded. FastInstance then returns null,
    // whereas Instance searches and stores what it finds.
    BaseGameData::SetInstance(nullptr);
    EXPECT_EQ(BaseGameData::FastInstance(), nullptr);
    EXPECT_EQ(BaseGameData::Instance(), data);
    EXPECT_EQ(BaseGameData::FastInstance(), data);
}

TEST_F(GameDataTest, IsPlayingAndIsMenuReadTheGameState) {
    auto* data = engine::AssetRegistry::Create<BaseGameData>("Data");
    auto* state = engine::AssetRegistry::Create<TavikGameState>("GameState");
    data->gameState = state;
    // Loading and Loaded count as neither playing nor menu, so the two answers are not opposites.
    for (auto [value, playing, menu] : {std::tuple{GameState::Playing, true, false}, {GameState::Loading, false, false},
                                         {GameState::Loaded, false, false}, {GameState::Menu, false, true}}) {
        state->set_value(value);
        EXPECT_EQ(data->IsPlaying(), playing);
        EXPECT_EQ(data->IsMenu(), menu);
    }
}

TEST_F(GameDataTest, TryGetManagerMessages) {
    auto* data = engine::AssetRegistry::Create<BaseGameData>("Data");
    TestManager* found = nullptr;

    EXPECT_FALSE(data->TryGetManager(found));
    // A miss is not remembered: the second call searches and warns again, which makes two.
    EXPECT_FALSE(data->TryGetManager(found));
    EXPECT_EQ(engine.log().Count(engine::LogLevel::Warning), 2);
    EXPECT_TRUE(engine.log().Contains("There are no TestManager"));

    engine.log().Clear();
    data->IsQuitting = true;
    EXPECT_EQ(data->GetManager<TestManager>(), nullptr);
    EXPECT_EQ(engine.log().Count(engine::LogLevel::Warning), 0);
    data->IsQuitting = false;

    auto* first = engine::GameObject::Create("a")->AddComponent<TestManager>();
    auto* second = engine::GameObject::Create("b")->AddComponent<TestManager>();
    EXPECT_TRUE(data->TryGetManager(found));
    EXPECT_EQ(found, first);
    EXPECT_TRUE(engine.log().Contains(engine::LogLevel::Warning, "There are 2 TestManager"));
    engine.log().Clear();
    // The first find was cached, so the managers are not counted again and no warning follows.
    EXPECT_EQ(data->GetManager<TestManager>(), first);
    EXPECT_EQ(engine.log().Count(engine::LogLevel::Warning), 0);

    // A destroyed cached manager is searched again.
    engine::Destroy(first->gameObject());
    // Destroy takes effect with the frame, so the step is needed before the next lookup.
    engine.StepFrame();
    EXPECT_EQ(data->GetManager<TestManager>(), second);
    EXPECT_EQ(engine.log().Count(engine::LogLevel::Warning), 0);
}

TEST_F(GameDataTest, InactiveManagersAreFoundOnlyWhenAsked) {
    auto* data = engine::AssetRegistry::Create<BaseGameData>("Data");
    auto* go = engine::GameObject::Create("m");
    auto* manager = go->AddComponent<TestManager>();
    go->SetActive(false);
    // Asked without inactive ones first, before a successful find could be cached.
    EXPECT_EQ(data->GetManager<TestManager>(false), nullptr);
    EXPECT_EQ(data->GetManager<TestManager>(true), manager);
}

TEST_F(GameDataTest, WatchList) {
    engine::Application::SetDebugBuildForTests(true);
    auto* data = engine::AssetRegistry::Create<BaseGameData>("Data");
    auto* owner = engine::AssetRegistry::Create<TavikInt>("Owner");
    data->WatchVariable("x", "1", nullptr);
    EXPECT_TRUE(data->watchedVariables.empty());
    data->WatchVariable("x", "1", owner);
    // The same name overwrites its entry, so the list holds one item with the value 2.
    data->WatchVariable("x", "2", owner);
    ASSERT_EQ(data->watchedVariables.size(), 1u);
    EXPECT_EQ(data->watchedVariables["x"].second, "2");
    EXPECT_EQ(data->watchedVariables["x"].first.Get(), owner);
    data->StopWatchVariable("x");
    EXPECT_TRUE(data->watchedVariables.empty());

    engine::Application::SetDebugBuildForTests(false);
    data->WatchVariable("y", "1", owner);
    EXPECT_TRUE(data->watchedVariables.empty());
}

TEST_F(GameDataTest, AssetFieldsListTheReferencedAssets) {
    auto* data = engine::AssetRegistry::Create<GameData>("GameData");
    data->levelNumber = engine::AssetRegistry::Create<TavikInt>("LevelNumber");
    data->crowns = engine::AssetRegistry::Create<TavikInt>("Crowns");
    int present = 0;
    // Entries whose asset is null are passed over, so the count covers the two fields set above.
    for (const auto& field : data->AssetFields())
        if (field.asset) {
            ++present;
            EXPECT_TRUE(field.fieldName == "levelNumber" || field.fieldName == "crowns");
        }
    EXPECT_EQ(present, 2);
}

}  // namespace
}  // namespace game::testing
