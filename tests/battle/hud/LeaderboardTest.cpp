/*
 * Drives the leaderboard through a simulated HudWorld: captains are spawned, given strengths and
 * stepped through frames, then the ranking and the positions of the rows and bars are read back. A
 * captain's score record holds two moving parts, topRectTransform for the vertical place by rank
 * and parentRectTransform for the horizontal place by share of strength. The ranking changes at
 * once or within a frame, while the positions glide, so most position checks come only after
 * kSettle seconds. The last two tests cover the events that empty and refill the table.
 */
#include "HudTestWorld.h"

#include <gtest/gtest.h>

namespace battletest {
namespace {

using engine::RectTransform;
using engine::Ref;

// Row and bar tweens restart from where they are every physics step, so they close in on their
// targets geometrically: two seconds leave about a millionth of the way.
constexpr float kSettle = 2;
// Tolerance for a settled tween, in the units of the anchored positions. A travel of 1000 units
// leaves about 0.001 after kSettle, well inside 0.01.
constexpr float kNear = 0.01f;

// Gives each test its own HudWorld, since gtest builds a new fixture object per test, and short
// names for the positions the leaderboard computes.
class LeaderboardTest : public ::testing::Test {
protected:
    // The captain must be on the table: EXPECT_TRUE only records a failure and the dereference
    // still follows. Tests that expect a missing entry call ScoreOf themselves.
    const game::Leaderboard::ScoreData& Score(const game::CaptainController* captain) {
        const auto* score = world.leaderboard->ScoreOf(captain);
        EXPECT_TRUE(score);
        return *score;
    }
    // Slot 0 is the highest place. The index is not checked, so it has to stay within the five
    // slots the first test asserts.
    float Slot(int i) const { return world.leaderboard->verticalPositions()[static_cast<size_t>(i)]; }
    // A bar stands at ParkedX() + share * (LeaderX() - ParkedX()), where share is the captain's
    // strength over the leader's: 0 is parked, 1 is the leader's place.
    float ParkedX() const { return world.leaderboard->positionRange.y; }
    float LeaderX() const { return world.leaderboard->positionRange.x; }

    HudWorld world;
};

TEST_F(LeaderboardTest, TheSceneRowsBecomeRankSlots) {
    const auto& slots = world.leaderboard->verticalPositions();
    // ASSERT rather than EXPECT, because the other checks on slots mean nothing with a different
    // count.
    ASSERT_EQ(slots.size(), 5u);
    for (size_t i = 1; i < slots.size(); ++i) EXPECT_LT(slots[i], slots[i - 1]) << "each slot below the last";
    EXPECT_EQ(world.leaderboard->transform()->childCount(), 0) << "the placeholders are gone";
}

// Equal strengths: every bar parks at positionRange.y, and the player leads only when it was
// entered first.
TEST_F(LeaderboardTest, EqualStrengthsParkEveryBarAndEntryOrderDecidesTheLead) {
    // Both entry orders run, so the lead is shown to come from the order and not from the captain
    // being the player or a bot.
    for (const bool playerFirst : {true, false}) {
        SCOPED_TRACE(playerFirst ? "player entered first" : "bot entered first");
        HudWorld local;
        // The two branches have different pointer types, so one is cast to the common base for the
        // conditional to compile.
        game::CaptainController* first = playerFirst ? static_cast<game::CaptainController*>(local.Player({0, 0, -30}))
                                                     : local.Captain(1, {0, 0, 30});
        // Giving the first captain a frame of its own puts it on the table before the second one
        // exists.
        local.engine.StepFrame();
        EXPECT_FALSE(local.leaderboard->IsPlayerFirst()) << "a single ranked captain never leads";
        game::CaptainController* second = playerFirst
                                              ? static_cast<game::CaptainController*>(local.Captain(1, {0, 0, 30}))
                                              : local.Player({0, 0, -30});
        local.engine.StepFrame();
        HudWorld::SetStrength(first, 12);
        HudWorld::SetStrength(second, 12);
        local.engine.StepSeconds(kSettle);
        ASSERT_EQ(local.leaderboard->ranking.size(), 2u);
        // A tie leaves the ranking in entry order, so whoever came first stays in front.
        EXPECT_EQ(local.leaderboard->ranking.front().Get(), first);
        EXPECT_EQ(local.leaderboard->IsPlayerFirst(), playerFirst);
        // A tie is a case of its own: the usual share would be 12 / 12 = 1 and would put both bars
        // at positionRange.x instead.
        for (const game::CaptainController* captain : {first, second}) {
            const auto* score = local.leaderboard->ScoreOf(captain);
            ASSERT_TRUE(score);
            EXPECT_NEAR(HudWorld::AnchoredX(score->parentRectTransform), local.leaderboard->positionRange.y, kNear);
            EXPECT_EQ(score->count->text(), "12");
            EXPECT_EQ(score->username->text(), captain->username);
        }
    }
}

TEST_F(LeaderboardTest, RanksByStrengthEveryPhysicsStepAndBarsFollowTheirShare) {
    game::PlayerController* player = world.Player({0, 0, -30});
    game::BotController* bot = world.Captain(1, {0, 0, 30});
    world.engine.StepFrame();
    HudWorld::SetStrength(player, 10);
    HudWorld::SetStrength(bot, 40);
    world.engine.StepSeconds(kSettle);
    ASSERT_EQ(world.leaderboard->ranking.size(), 2u);
    EXPECT_EQ(world.leaderboard->ranking[0].Get(), bot);
    EXPECT_FALSE(world.leaderboard->IsPlayerFirst());
    EXPECT_NEAR(HudWorld::AnchoredX(Score(bot).parentRectTransform), LeaderX(), kNear);
    // The player's share is 10 / 40 = 0.25, so its bar stands a quarter of the way from parked to
    // the leader's place.
    EXPECT_NEAR(HudWorld::AnchoredX(Score(player).parentRectTransform), ParkedX() + 0.25f * (LeaderX() - ParkedX()),
                kNear);
    EXPECT_NEAR(HudWorld::AnchoredY(Score(bot).topRectTransform), Slot(0), kNear);
    EXPECT_NEAR(HudWorld::AnchoredY(Score(player).topRectTransform), Slot(1), kNear);
    EXPECT_TRUE(Score(player).parentRectTransform->GetComponent<engine::Outline>()->enabled())
        << "the player's row is outlined";
    EXPECT_FALSE(Score(bot).parentRectTransform->GetComponent<engine::Outline>()->enabled());

    // One physics step re-ranks; the rows then glide to their new slots.
    HudWorld::SetStrength(player, 80);
    world.engine.StepFrame();
    EXPECT_EQ(world.leaderboard->ranking[0].Get(), player);
    EXPECT_TRUE(world.leaderboard->IsPlayerFirst());
    EXPECT_EQ(Score(player).topRectTransform->transform()->GetSiblingIndex(), 0) << "draw order follows rank";
    // The two strict bounds together show that the row has left slot 1 and has not jumped straight
    // to slot 0.
    EXPECT_GT(HudWorld::AnchoredY(Score(player).topRectTransform), Slot(1)) << "on its way up";
    EXPECT_LT(HudWorld::AnchoredY(Score(player).topRectTransform), Slot(0));
    world.engine.StepSeconds(kSettle);
    EXPECT_NEAR(HudWorld::AnchoredY(Score(player).topRectTransform), Slot(0), kNear);
    EXPECT_NEAR(HudWorld::AnchoredY(Score(bot).topRectTransform), Slot(1), kNear);
    // The former leader is now measured against the new one: 40 / 80 = 0.5.
    EXPECT_NEAR(HudWorld::AnchoredX(Score(bot).parentRectTransform), ParkedX() + 0.5f * (LeaderX() - ParkedX()), kNear);
}

TEST_F(LeaderboardTest, ADeadCaptainsBarSlidesOutBeforeItsRowGoesAndTheOthersCloseUpAtOnce) {
    game::PlayerController* player = world.Player({0, 0, -40});
    game::BotController* strong = world.Captain(1, {0, 0, 40});
    game::BotController* weak = world.Captain(2, {40, 0, 0});
    world.engine.StepFrame();
    HudWorld::SetStrength(strong, 50);
    HudWorld::SetStrength(weak, 30);
    HudWorld::SetStrength(player, 10);
    world.engine.StepSeconds(kSettle);
    EXPECT_NEAR(HudWorld::AnchoredY(Score(player).topRectTransform), Slot(2), kNear);
    // Both transforms are taken before the death, because the score record that leads to them is
    // gone right after it. A Ref turns false when its object is destroyed, which is what the later
    // checks watch.
    const Ref<RectTransform> row = Score(strong).topRectTransform;
    const Ref<RectTransform> bar = Score(strong).parentRectTransform;

    // No frame is stepped between the death and the next checks, so the entry and the ranking have
    // to change inside this call.
    strong->Death();
    EXPECT_FALSE(world.leaderboard->ScoreOf(strong)) << "the entry goes at once";
    ASSERT_EQ(world.leaderboard->ranking.size(), 2u);
    EXPECT_EQ(world.leaderboard->ranking[0].Get(), weak);
    world.engine.StepFrames(5);
    EXPECT_TRUE(row) << "the row stays while its bar slides out";
    // The bar leaves the leader's place towards greater x, the side it slides out on.
    EXPECT_GT(HudWorld::AnchoredX(bar), LeaderX());
    EXPECT_GT(HudWorld::AnchoredY(Score(player).topRectTransform), Slot(2)) << "the others close up at once";
    world.engine.StepSeconds(0.4f);
    EXPECT_FALSE(row) << "destroyed once the slide completed";
    world.engine.StepSeconds(kSettle);
    // With 50 gone, strengths 30 and 10 take slots 0 and 1.
    EXPECT_NEAR(HudWorld::AnchoredY(Score(weak).topRectTransform), Slot(0), kNear);
    EXPECT_NEAR(HudWorld::AnchoredY(Score(player).topRectTransform), Slot(1), kNear);
}

TEST_F(LeaderboardTest, ARankBeyondTheSlotsKeepsItsRowsPlaceWhileItsBarStillMoves) {
    std::vector<game::CaptainController*> captains;
    for (int team = 1; team <= 6; ++team) captains.push_back(world.Captain(team, {10.0f * team, 0, 40}));
    world.engine.StepFrame();
    // Strengths run 60, 50, 40, 30, 20, 10, so team 6 ranks sixth in a table of five slots.
    for (size_t i = 0; i < captains.size(); ++i)
        HudWorld::SetStrength(captains[i], 60.0f - 10.0f * static_cast<float>(i));
    world.engine.StepSeconds(kSettle);
    const auto& weakest = Score(captains.back());
    const float below = HudWorld::AnchoredY(weakest.topRectTransform);
    EXPECT_LT(below, Slot(4)) << "no sixth slot: the row stays below the table";
    // The bar depends on strength and not on a slot, so it still settles at 10 / 60 of the way.
    EXPECT_NEAR(HudWorld::AnchoredX(weakest.parentRectTransform), ParkedX() + 10.0f / 60 * (LeaderX() - ParkedX()),
                kNear);
    // Stops at five because Slot(5) would read past the end of the slots.
    for (int i = 0; i < 5; ++i)
        EXPECT_NEAR(HudWorld::AnchoredY(Score(captains[static_cast<size_t>(i)]).topRectTransform), Slot(i), kNear);
}

TEST_F(LeaderboardTest, TheMainMenuClearsTheTableAndTheNextLevelStartRegistersTheCaptainsAgain) {
    world.Player({0, 0, -30});
    world.Captain(1, {0, 0, 30});
    world.engine.StepFrame();
    ASSERT_EQ(world.leaderboard->ranking.size(), 2u);
    // The captains stay alive through the menu, so the level start further down has someone to
    // register without any new spawn.
    world.data->onMainMenu->Dispatch();
    world.engine.StepFrame();
    EXPECT_TRUE(world.leaderboard->ranking.empty());
    EXPECT_EQ(world.leaderboard->transform()->childCount(), 0) << "every row destroyed";
    world.data->onLevelStart->Dispatch();
    world.engine.StepFrame();
    EXPECT_EQ(world.leaderboard->ranking.size(), 2u);
    EXPECT_EQ(world.leaderboard->transform()->childCount(), 2);
}

TEST_F(LeaderboardTest, SpawnsWhileTheTableIsHiddenAreLeftForTheNextLevelStart) {
    // Hidden before the spawn, so the spawn finds an inactive table; showing it again must not add
    // the captain by itself.
    world.leaderboard->gameObject()->SetActive(false);
    world.Captain(1, {0, 0, 30});
    world.engine.StepFrame();
    world.leaderboard->gameObject()->SetActive(true);
    world.engine.StepFrame();
    EXPECT_TRUE(world.leaderboard->ranking.empty());
    world.data->onLevelStart->Dispatch();
    // Checked without stepping a frame: registration happens inside the dispatch.
    EXPECT_EQ(world.leaderboard->ranking.size(), 1u);
}

}  // namespace
}  // namespace battletest
