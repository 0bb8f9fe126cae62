/*
 * Knocks out two rivals one after the other and reads the level progression after each, expecting
 * 0, 0.5 and 1.
 */
#include "HudTestWorld.h"

#include "core/TavikFloat.h"
#include "ui/hud/MatchProgress.h"

#include <gtest/gtest.h>

namespace battletest {
namespace {

// The level's progress in a match is the share of the rival captains knocked out.
TEST(MatchProgress, FollowsTheShareOfRivalCaptainsKnockedOut) {
    HudWorld world;
    ASSERT_TRUE(world.data->levelProgression);
    // Added before the captains spawn, so it is present for the whole match.
    engine::GameObject::Create("Progress")->AddComponent<game::MatchProgress>();
    world.Player({0, 0, 0});
    game::BotController* first = world.Captain(1, {0, 0, 40});
    game::BotController* second = world.Captain(2, {40, 0, 0});
    world.engine.StepFrames(2);
    ASSERT_TRUE(world.data->IsPlaying());
    EXPECT_FLOAT_EQ(world.data->levelProgression->value(), 0);
    first->Death();
    world.engine.StepFrames(2);
    // The player does not count as a rival: one of two is out, 1 / 2.
    EXPECT_FLOAT_EQ(world.data->levelProgression->value(), 0.5f);
    second->Death();
    world.engine.StepFrames(2);
    EXPECT_FLOAT_EQ(world.data->levelProgression->value(), 1);
    // With no rivals the share would be 0 / 0, so the result is fixed at 0.
    EXPECT_FLOAT_EQ(game::MatchProgress::Share(1, 1), 0) << "a lone captain has no rivals to count";
}

}  // namespace
}  // namespace battletest
