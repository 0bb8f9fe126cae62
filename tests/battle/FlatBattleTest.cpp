/*
 * Plays a whole scripted fight between two captains and checks that it ends and that the same seed
 * gives the same fight again. Fight builds its own engine and scene, steers the player and folds
 * the captains' positions and health into a hash frame by frame. Two runs are then compared
 * through their Outcome.
 */
#include "BattleTestWorld.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

namespace battletest {
namespace {

// The defaulted comparison covers every field, so a replay must match in length and path, not just
// in who won.
struct Outcome {
    bool ended = false;
    bool won = false;
    int frames = 0;
    uint64_t hash = 0;
    bool operator==(const Outcome&) const = default;
};

// Hashes the exact bits of the float, so even the smallest drift shows. The multiplication makes
// the order of the values count.
void Mix(uint64_t& hash, float value) {
    uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    hash = (hash ^ bits) * 1099511628211ull;
}

// Two teams on a flat ground, their home towers out of range of each other. The bot stands; the
// script lets both crowds grow for three seconds, then walks the player's captain toward the bot
// until it is in range, and lets them fight it out.
Outcome Fight(int seed) {
    content::testing::ResetFrameworkStatics();
    ResetBattleStatics();
    engine::testing::TestEngine engine;
    game::RegisterStartupHooks();
    content::Register();
    // Seeded before the scene loads, so draws made while it is built repeat too.
    engine::Random::InitState(seed);
    game::GameData* data = game::GameData::Instance();
    data->soldiersMaxCount = 6;
    engine::SceneManager::RegisterScene("Battle/Flat Test", [](engine::Scene) {
        engine::GameObject::Create("GameManager")->AddComponent<game::GameManager>();
        content::FlatBattleSettings settings;
        settings.teams = 2;
        settings.radius = 10;
        content::BuildFlatBattle(settings);
    });
    engine::SceneManager::LoadScene("Battle/Flat Test");
    Outcome outcome;
    const int limit = 60 * 120;
    // At most 7200 frames, two minutes at 60 a second; a fight that runs out leaves ended false.
    for (; outcome.frames < limit; ++outcome.frames) {
        game::CaptainController* player = game::CaptainController::LiveCaptain(0);
        game::CaptainController* bot = game::CaptainController::LiveCaptain(1);
        if (player && bot && outcome.frames > 180) {
            engine::Vector3 toward = bot->transform()->position() - player->transform()->position();
            toward.y = 0;
            // Beyond 8 units the captain walks at full input, and nearer it stands. Height was
            // dropped first, so it adds nothing to the distance.
            player->Inputs.set_direction(toward.magnitude() > 8 ? toward.normalized() : engine::Vector3::zero());
        }
        engine.StepFrame();
        if (data->levelState->value() == game::LevelState::Finished) break;
        for (const auto& ref : data->gameInstance->captains)
            if (const game::CaptainController* c = ref.Get()) {
                Mix(outcome.hash, c->transform()->position().x);
                Mix(outcome.hash, c->transform()->position().z);
                Mix(outcome.hash, c->health);
            }
    }
    outcome.ended = data->levelState->value() == game::LevelState::Finished;
    outcome.won = data->gameInstance->isLevelWon;
    ResetBattleStatics();
    return outcome;
}

TEST(FlatBattleTest, AFightReachesAResultAndASeedReplaysIt) {
    const Outcome first = Fight(7);
    EXPECT_TRUE(first.ended) << "after " << first.frames << " frames";
    const Outcome again = Fight(7);
    EXPECT_EQ(first, again);
}

}  // namespace
}  // namespace battletest
