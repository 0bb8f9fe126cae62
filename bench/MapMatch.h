#pragma once

// What the match benchmarks share: the game's five-captain match on a built-in map, headless at
// the game's fixed 1/60 s frame, and a count of who is still playing.
#include "content/Content.h"
#include "content/battle/BattleContent.h"
#include "content/battle/BotContent.h"
#include "content/Levels.h"

#include "battle/map/MapSpawner.h"
#include "battle/match/GameManager.h"
#include "battle/units/Attackable.h"
#include "battle/units/CaptainController.h"
#include "battle/units/PlayerController.h"
#include "characters/inputs/CrowdInputs.h"
#include "core/GameData.h"
#include "core/TavikBool.h"
#include "core/TavikInt.h"
#include "core/TavikLevelState.h"
#include "feedback/Feedback.h"
#include "util/ObjectPooler.h"
#include "util/StartupHooks.h"

#include "engine/core/Asset.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/testing/TestEngine.h"

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

namespace bench {

inline constexpr float kMatchFrameTime = 1.0f / 60.0f;
inline constexpr int kMatchCaptains = 5;

inline double Milliseconds(std::chrono::steady_clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

inline void ResetBattleStatics() {
    game::Feedback::ResetForTests();
    game::Attackable::ResetForTests();
    game::CaptainController::ResetForTests();
    game::CrowdInputs::ResetForTests();
}

struct MatchCount {
    int captainsAlive = 0;
    int soldiers = 0;  // following a captain
    bool playerAlive = false;
};

inline MatchCount Count(const game::GameData& data) {
    MatchCount count;
    if (!data.gameInstance) return count;
    for (const auto& ref : data.gameInstance->captains) {
        const game::CaptainController* captain = ref.Get();
        if (!captain || captain->isDead) continue;
        ++count.captainsAlive;
        count.soldiers += static_cast<int>(captain->soldiers.size());
        count.playerAlive |= dynamic_cast<const game::PlayerController*>(captain) != nullptr;
    }
    return count;
}

// A match as the game starts one: the level scene (the level builder over the built-in maps, the
// navigation mesh and its bake manager, the respawner, the follow camera) beside what the main
// scene gives a match, the game manager and the object pool; the player's captain steers as a bot
// would, without the behaviours aimed at its own side. The seed also draws the map.
class Match {
public:
    explicit Match(uint32_t seed) {
        ResetBattleStatics();
        engine::testing::TestEngine::Options options;
        options.frameTime = kMatchFrameTime;
        _engine = std::make_unique<engine::testing::TestEngine>(options);
        engine::Random::InitState(seed);
        game::RegisterStartupHooks();
        content::Register();
        _data = game::GameData::Instance();
        content::DriveThePlayerByBot(_data->playerTemplate.Get());
        _data->playerCount = kMatchCaptains;
        _data->maxRespawnCount = static_cast<int>(_data->maxRespawnCounts.Evaluate(6));
        _data->levelNumber->SetValue(6);
        engine::SceneManager::RegisterScene("Bench/MapMatch", [](engine::Scene) {
            engine::GameObject::Create("GameManager")->AddComponent<game::GameManager>();
            engine::GameObject::Create("ObjectPooler")->AddComponent<game::ObjectPooler>();
            content::BuildLevelScene(content::LevelPaths::Looping().front());
        });
        engine::SceneManager::LoadScene("Bench/MapMatch");
        _engine->StepFrame();
        const game::MapSpawner* spawner = engine::FindObjectOfType<game::MapSpawner>();
        if (const game::MapObject* map = spawner ? spawner->chosenMap() : nullptr) _mapName = map->name;
    }
    ~Match() {
        engine::SceneManager::ClearRegisteredScenesForTests();
        _engine.reset();
        ResetBattleStatics();
    }
    Match(const Match&) = delete;
    Match& operator=(const Match&) = delete;

    // Empty when the level built no map.
    const std::string& mapName() const { return _mapName; }
    void StepFrame() { _engine->StepFrame(); }
    MatchCount Count() const { return bench::Count(*_data); }
    // Once the match rules end it, true for good.
    bool Ended() {
        const game::LevelState state = game::TavikLevelState::ValueOf(_data->levelState);
        _started |= state == game::LevelState::Ongoing;
        return _started && state != game::LevelState::Ongoing;
    }
    bool Won() const { return _data->gameInstance && _data->gameInstance->isLevelWon; }

private:
    std::unique_ptr<engine::testing::TestEngine> _engine;
    game::GameData* _data = nullptr;
    std::string _mapName;
    bool _started = false;
};

}  // namespace bench
