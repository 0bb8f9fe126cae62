/*
 * Follows a soldier through its life: joining a captain, meeting other units, choosing a target,
 * dying and coming back from the pool. Contacts are set up by placing units 0.4 apart and stepping
 * a few frames, while damage and target searches are called directly. A dead soldier is not
 * destroyed but switched off, so the tests read death from the active flag, and a later spawn may
 * return the same object.
 */
#include "BattleTestWorld.h"

#include <gtest/gtest.h>

namespace battletest {
namespace {

TEST(SoldierTest, AKillingHitZeroesHealthAndDiesOnce) {
    BattleWorld world;
    world.CountPlaysOf({"Death", "Hit"});
    game::BotController* captain = world.Captain(1, {0, 0, 0});
    game::SoldierController* soldier = world.Soldier(captain, {1, 0, 0});
    world.engine.StepFrame();
    std::vector<float> healths;
    soldier->OnHealthChanged.Subscribe([&](float h) { healths.push_back(h); });
    engine::Ref<game::SoldierController> ref(soldier);
    soldier->Attackable()->Attack(2.5f, nullptr, {});
    // Health starts at 1, so a hit of 2.5 first reports 1 - 2.5 = -1.5 and then the clamped 0.
    // Subscribers therefore see two changes, the first of them negative.
    EXPECT_EQ(healths, (std::vector<float>{-1.5f, 0}));
    EXPECT_EQ(LogCount(world.engine, "Feedback Death not found."), 1);
    EXPECT_EQ(LogCount(world.engine, "Feedback Hit not found."), 1);
    // A pooled soldier goes back to its pool at once, out of its captain's crowd.
    EXPECT_FALSE(soldier->gameObject()->activeInHierarchy());
    EXPECT_TRUE(captain->soldiers.empty());
    // Death on a soldier that is already dead has to return early: a second feedback would raise
    // the count to 2.
    soldier->Death();
    EXPECT_EQ(LogCount(world.engine, "Feedback Death not found."), 1);
}

TEST(SoldierTest, EnemySoldiersKillEachOtherOnContactButNotCaptains) {
    BattleWorld world;
    game::BotController* one = world.Captain(1, {-20, 0, 0});
    game::BotController* two = world.Captain(2, {20, 0, 0});
    world.engine.StepFrame();
    game::SoldierController* a = world.Soldier(one, {0, 0, 0});
    game::SoldierController* b = world.Soldier(two, {0.4f, 0, 0});
    world.engine.StepFrames(3);
    EXPECT_FALSE(a->gameObject()->activeInHierarchy());
    EXPECT_FALSE(b->gameObject()->activeInHierarchy());

    // The same 0.4 gap as before, but now between a soldier and an enemy captain, and both have to
    // survive it.
    game::SoldierController* c = world.Soldier(one, {30, 0, 5});
    two->transform()->set_position({30.4f, 0, 5});
    two->rigidbody()->set_position({30.4f, 0, 5});
    world.engine.StepFrames(3);
    EXPECT_TRUE(c->gameObject()->activeInHierarchy());
    EXPECT_FALSE(two->isDead);
}

TEST(SoldierTest, NeutralSoldiersJoinWhoeverTouchesThem) {
    BattleWorld world;
    game::PlayerController* player = world.Player({-20, 0, 0});
    world.engine.StepFrame();
    game::SoldierController* mine = world.Soldier(player, {0, 0, 0});
    // Team -1 is neutral and has no captain. The pair around x = 10 touches just as closely as the
    // pair at the origin, but with no side to join both stay neutral.
    game::SoldierController* neutral = world.LooseSoldier(-1, {0.4f, 0, 0});
    game::SoldierController* other = world.LooseSoldier(-1, {10, 0, 0});
    game::SoldierController* otherNeutral = world.LooseSoldier(-1, {10.4f, 0, 0});
    world.engine.StepFrames(3);
    EXPECT_EQ(neutral->team(), 0);
    EXPECT_EQ(neutral->captain.Get(), player);
    EXPECT_TRUE(mine->gameObject()->activeInHierarchy());
    EXPECT_EQ(other->team(), -1);
    EXPECT_EQ(otherNeutral->team(), -1);
}

TEST(SoldierTest, ChoosesAmongTheFrontQuarterOfOneEnemyTeam) {
    BattleWorld world;
    game::BotController* captain = world.Captain(1, {0, 0, -30});
    game::SoldierController* soldier = world.Soldier(captain, {0, 0, 0});
    world.engine.StepFrame();
    std::vector<game::Attackable*> candidates;
    for (int i = 0; i < 12; ++i) {
        // A bare Attackable with a team is enough for the search; no soldier or captain has to
        // stand behind it.
        auto* unit = engine::GameObject::Create("Enemy")->AddComponent<game::Attackable>();
        unit->team = 2;
        candidates.push_back(unit);
    }
    // A zero direction means standing still, which the search requires before it picks anything.
    soldier->Inputs.set_direction(engine::Vector3::zero());
    std::set<game::Attackable*> chosen;
    for (int i = 0; i < 60; ++i) {
        // Cleared each round so that an earlier choice cannot carry over into the next draw.
        soldier->target.Reset();
        soldier->SearchTarget(candidates);
        chosen.insert(soldier->target.Get());
    }
    // A quarter of 12 candidates is 3, so only indices 0 to 2 may come up. The list counts as
    // sorted front first, as the registry's queries return it.
    for (game::Attackable* c : chosen) EXPECT_LT(std::find(candidates.begin(), candidates.end(), c) - candidates.begin(), 3);
    // The pick is random within that quarter; 60 draws that all hit one unit would mean it is not.
    EXPECT_GT(chosen.size(), 1u);
    // A quarter of 7 rounds down to 1, which leaves the front unit as the sole choice.
    candidates.resize(7);
    soldier->target.Reset();
    soldier->SearchTarget(candidates);
    EXPECT_EQ(soldier->target.Get(), candidates.front());
    // A moving soldier takes none.
    soldier->Inputs.set_direction({1, 0, 0});
    // The target of the previous search is still held here, so the search must also drop it and
    // not merely decline to pick a new one.
    soldier->SearchTarget(candidates);
    EXPECT_FALSE(soldier->hasTarget);
    EXPECT_FALSE(soldier->target);
}

TEST(SoldierTest, APooledSoldierComesBackFresh) {
    BattleWorld world;
    game::BotController* captain = world.Captain(1, {0, 0, 0});
    game::SoldierController* soldier = world.Soldier(captain, {1, 0, 0});
    world.engine.StepFrame();
    soldier->Attackable()->Attack(5, nullptr, {});
    ASSERT_FALSE(soldier->gameObject()->activeInHierarchy());
    game::SoldierController* again = world.Soldier(captain, {2, 0, 0});
    // An assert, because the checks below prove a reset only if this is the instance that died.
    ASSERT_EQ(again, soldier) << "the pool hands out the same instance";
    EXPECT_FLOAT_EQ(again->health, world.data->soldierHealth);
    // Everything that death or the earlier life may have changed has to be back at its starting
    // value: health, both layers, physics, flags, state and the place in the registry.
    EXPECT_EQ(engine::LayerMask::LayerToName(again->gameObject()->layer()), "Soldier");
    EXPECT_EQ(engine::LayerMask::LayerToName(again->crowdCollider->gameObject()->layer()), "Crowd");
    EXPECT_FALSE(again->rigidbody()->isKinematic());
    EXPECT_FALSE(again->isDead);
    EXPECT_TRUE(again->HasState("Idle"));
    EXPECT_FALSE(again->Attackable()->isRemoved());
}

TEST(SoldierTest, ASoldierOfACaptainlessTeamDies) {
    BattleWorld world;
    // No captain of team 3 exists in this world. Neutral soldiers live without a captain; a
    // soldier with a real team number does not.
    game::SoldierController* soldier = world.LooseSoldier(3, {0, 0, 0});
    world.engine.StepFrames(3);
    EXPECT_FALSE(soldier->gameObject()->activeInHierarchy());
}

}  // namespace
}  // namespace battletest
