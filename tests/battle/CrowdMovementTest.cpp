#include "BattleTestWorld.h"

#include <gtest/gtest.h>

#include <cmath>

namespace battletest {
namespace {

using engine::Vector3;

struct Turn {
    float westward = 0;   // distance covered after the turn
    int behind = 0;       // followers behind the captain at the end
    int followers = 0;
};

// A player's captain runs east with its crowd for three seconds, then is steered west for four:
// how far west it gets, and where its crowd ends.
Turn TurnAround(int followers) {
    BattleWorld world;
    game::PlayerController* captain = world.Player({0, 0, 0});
    world.engine.StepFrame();
    // The crowd stands packed behind the captain, ten to a row, within rejoining distance.
    for (int i = 0; i < followers; ++i)
        world.Soldier(captain, {-1.5f - 0.9f * static_cast<float>(i / 10), 0, -4.05f + 0.9f * static_cast<float>(i % 10)});
    world.Pack(captain);
    auto steer = [&](Vector3 direction, float seconds) {
        for (float t = 0; t < seconds; t += 1.0f / 60) {
            captain->Inputs.set_direction(direction);
            world.engine.StepFrame();
        }
    };
    steer(Vector3::right(), 3);
    const float turnedAt = captain->transform()->position().x;
    steer(Vector3::left(), 4);
    Turn run;
    const Vector3 end = captain->transform()->position();
    run.westward = turnedAt - end.x;
    for (const auto& ref : captain->soldiers)
        if (const game::SoldierController* soldier = ref.Get()) {
            ++run.followers;
            run.behind += soldier->transform()->position().x > end.x;
        }
    return run;
}

TEST(CrowdMovementTest, ACaptainTurnsThroughItsOwnCrowdWhateverItsSize) {
    const Turn alone = TurnAround(0);
    ASSERT_GT(alone.westward, 15) << "steered west at speed 5 for 4 s";
    for (int followers : {30, 100}) {
        const Turn run = TurnAround(followers);
        EXPECT_GE(run.westward, 0.8f * alone.westward) << followers << " followers; alone " << alone.westward;
        EXPECT_EQ(run.followers, followers) << "nobody lost on the way";
        EXPECT_GE(run.behind, followers * 9 / 10) << followers << " followers end behind their captain";
    }
}

}  // namespace
}  // namespace battletest
