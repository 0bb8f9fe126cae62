/*
 * Checks how shots fly, land, miss and get cut short in a small simulated battle. A test places
 * units and steps the engine, then starts a shot by hand through the fixture or lets a standing
 * captain fire on its own, and steps on until the bullet has had time to land. Results are read
 * from the target's health, from whether its object is still active, and from the log. Bullets are
 * pooled, so a shot is told from a later one on the same object by the bullet's generation.
 */
#include "BattleTestWorld.h"

#include "battle/units/Bullet.h"
#include "battle/units/ShootAbility.h"
#include "util/TavikCoroutiner.h"

#include <gtest/gtest.h>

namespace battletest {
namespace {

// A shooter that neither moves nor picks targets of its own (it "moves" at speed 0), so only the
// shots a test starts fly.
struct Range {
    // Keeps plain pointers into the world, so the world must outlive it. The captain of team 2
    // gives the targets a side to belong to, since soldiers of a team without a captain die; at
    // (40, 40) it stands about 56 units off.
    explicit Range(BattleWorld& world) {
        shooter = world.Captain(1, {0, 0, 0});
        farCaptain = world.Captain(2, {40, 0, 40});
        world.engine.StepFrame();
        shooter->Inputs.set_direction({0, 0, 1});
        shooter->speed = 0;
        gun = shooter->GetCharacterComponent<game::ShootAbility>(true);
    }
    // The target must be set before the coroutine starts. The bullet is already in flight when
    // this returns, but the landing comes only as the engine is stepped.
    void Fire(game::Attackable* at) {
        shooter->target = at;
        game::TavikCoroutiner::Start(game::ShootAbility::Shoot(engine::Ref<game::ShootAbility>(gun)));
    }
    game::BotController* shooter = nullptr;
    game::BotController* farCaptain = nullptr;
    game::ShootAbility* gun = nullptr;
};

// Null when nothing flies. With several bullets in the air the search order would decide, so
// callers fire a single shot first.
game::Bullet* FlyingBullet() {
    for (auto* b : engine::FindObjectsOfType<game::Bullet>(false))
        if (!b->isRemoved()) return b;
    return nullptr;
}

TEST(ShootingTest, AMovedUnitIsMissedButATowerNeverIs) {
    BattleWorld world;
    Range range(world);
    game::SoldierController* target = world.Soldier(range.farCaptain, {0, 0, 8});
    game::Building* tower = world.Tower({-8, 0, 0}, 2, 200);
    world.engine.StepFrame();
    target->crowdInputs()->set_enabled(false);
    range.Fire(target->Attackable());
    // Out of the bullet's way, 3 units to the side of where it was aimed.
    target->rigidbody()->set_position({3, 0, 8});
    // Body and transform are moved together, so physics and scene agree on the new place.
    target->transform()->set_position({3, 0, 8});
    world.engine.StepSeconds(1);
    EXPECT_TRUE(target->gameObject()->activeInHierarchy());
    EXPECT_FLOAT_EQ(target->health, 1);

    range.Fire(tower->Attackable());
    world.engine.StepSeconds(1);
    EXPECT_LT(tower->Health(), 200);
}

TEST(ShootingTest, AStandingCaptainShootsAnEnemyInRange) {
    BattleWorld world;
    world.CountPlaysOf({"Shoot", "Hit"});
    game::BotController* shooter = world.Captain(1, {0, 0, 0});
    game::BotController* farCaptain = world.Captain(2, {40, 0, 40});
    world.engine.StepFrame();
    game::SoldierController* target = world.Soldier(farCaptain, {0, 0, 6});
    world.engine.StepFrame();
    target->crowdInputs()->set_enabled(false);
    engine::Ref<game::SoldierController> ref(target);
    // Nobody calls Fire here: the captain has to find the target and shoot by itself.
    ASSERT_TRUE(world.engine.StepUntil([&] { return !target->gameObject()->activeInHierarchy(); }, 300));
    EXPECT_GE(LogCount(world.engine, "Feedback Shoot not found."), 1) << "it was shot, not lost otherwise";
    EXPECT_GE(LogCount(world.engine, "Feedback Hit not found."), 1);
    (void)shooter;
}

TEST(ShootingTest, AReusedBulletIgnoresTheEarlierShotsLanding) {
    BattleWorld world;
    world.data->bulletSpeed = 2;  // a long flight
    Range range(world);
    game::SoldierController* first = world.Soldier(range.farCaptain, {0, 0, 8});
    game::SoldierController* second = world.Soldier(range.farCaptain, {-8, 0, 0});
    world.engine.StepFrame();
    for (auto* s : {first, second}) s->crowdInputs()->set_enabled(false);
    range.Fire(first->Attackable());
    game::Bullet* bullet = FlyingBullet();
    ASSERT_TRUE(bullet);
    // Initialize raises this number, which is how a waiting shot can tell that its bullet now
    // serves another.
    const uint64_t generation = bullet->generation();
    // The pool hands the same bullet to a new shot while the first still waits for its flight.
    bullet->Initialize(1, range.shooter, range.gun, second->Attackable(), 0);
    EXPECT_GT(bullet->generation(), generation);
    // At speed 2 the 8 units take about 4 s, so the first landing falls within these 6. Initialize
    // was called without Shoot, so no second coroutine is there to remove the bullet.
    world.engine.StepSeconds(6);
    EXPECT_TRUE(first->gameObject()->activeInHierarchy()) << "the first shot's landing was ignored";
    EXPECT_FALSE(bullet->isRemoved()) << "nor did it remove the bullet of the newer shot";
}

TEST(ShootingTest, RemoveEndsTheFlight) {
    BattleWorld world;
    world.data->bulletSpeed = 2;
    Range range(world);
    game::SoldierController* target = world.Soldier(range.farCaptain, {0, 0, 8});
    world.engine.StepFrame();
    target->crowdInputs()->set_enabled(false);
    range.Fire(target->Attackable());
    game::Bullet* bullet = FlyingBullet();
    ASSERT_TRUE(bullet);
    world.engine.StepSeconds(0.2f);
    const engine::Vector3 stoppedAt = bullet->transform()->position();
    bullet->Remove();
    world.engine.StepSeconds(0.5f);
    // Half a second more at speed 2 would have carried it a whole unit, far beyond this tolerance.
    EXPECT_LT((bullet->transform()->position() - stoppedAt).magnitude(), 1e-4f);
    EXPECT_FLOAT_EQ(target->health, 1);
}

}  // namespace
}  // namespace battletest
